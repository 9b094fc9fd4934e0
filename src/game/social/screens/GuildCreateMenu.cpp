/*
 * Founds a guild from one of two screens. In GuildCreateMenu, the policy cards write their ticks
 * into the shared displayedPolicies, and the button sends the name, the description and the policy
 * that SelectedPolicy reads from there. Update keeps the button and the character counter in step
 * with the input fields. CreateGuildPopup, opened by a cheat, keeps its policy in a member and
 * takes the nation and language from the player too.
 */
#include "game/social/screens/GuildCreateMenu.h"

#include "engine/core/Strings.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/social/guilds/GuildUtils.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets
{
namespace
{

using namespace GuildScreens;

constexpr int maxDescriptionCharCount = 128;

struct PolicyChoices
{
    // Open is the sole choice that can be tapped, and it starts selected. The other two leave
    // Available false, so SetContext turns their touch areas off.
    std::array<GuildJoinPolicyCard::ContextData, 3> choices{
        {{JoinPolicy::Open, true, true}, {JoinPolicy::Closed}, {JoinPolicy::ByApplication}}};
};

// The cards hold pointers into this array, so it must outlive their use of it and not be replaced
// while they are on show.
RunState<PolicyChoices> displayedPolicies;

// Takes the first ticked choice in the order of the array, so if Closed and ByApplication were
// both ticked, Closed would win. With none ticked the guild is Open.
JoinPolicy SelectedPolicy()
{
    for (const auto& choice : displayedPolicies->choices)
        if (choice.Selected)
            return choice.Policy;
    return JoinPolicy::Open;
}

void OnCreateSuccess()
{
    using LocalizeUtils::GetString;
    ReportNewGuild("guild_create");
    GenericDialog::Show(GetString("GUILD_CREATE_HEADER"), GetString("GUILD_CREATE_SUCCESS"), {}, GoToGuildMap);
}

} // namespace

CHEAT("Guilds/Create", CreateGuildPopup::CheatCreateGuild);

REGISTER_TYPE(GuildJoinPolicyCard);
REGISTER_MENU(GuildCreateMenu, MenuBase, "UI/Menus/Guilds/GuildCreateMenu");
REGISTER_MENU(CreateGuildPopup, MenuBase, "UI/Menus/Guilds/CreateGuildPopup");

void GuildJoinPolicyCard::Describe(Type<GuildJoinPolicyCard>& type)
{
    type.Field("checkbox", &GuildJoinPolicyCard::checkbox);
    type.Field("checkCollider", &GuildJoinPolicyCard::checkCollider);
    type.Field("policyName", &GuildJoinPolicyCard::policyName);
    type.Method("OnCheckChanged", &GuildJoinPolicyCard::OnCheckChanged);
}

void GuildJoinPolicyCard::SetContext(ContextData& policy)
{
    // Set before SetValue: should that call OnCheckChanged, the value goes to the new policy and
    // not to the one shown before.
    context = &policy;
    policyName->SetText(GuildUtils::JoinPolicyToDisplayString(policy.Policy));
    checkbox->SetValue(policy.Selected);
    checkCollider->SetEnabled(policy.Available);
}

void GuildJoinPolicyCard::OnCheckChanged()
{
    if (context)
        context->Selected = checkbox->Value();
}

void GuildCreateMenu::Describe(Type<GuildCreateMenu>& type)
{
    type.Field("joinButton", &GuildCreateMenu::joinButton);
    type.Field("nameInput", &GuildCreateMenu::nameInput);
    type.Field("descriptionInput", &GuildCreateMenu::descriptionInput);
    type.Field("descriptionCharCount", &GuildCreateMenu::descriptionCharCount);
    type.Field("joinPolicyCards", &GuildCreateMenu::joinPolicyCards);
    type.Method("OnJoinButtonClick", &GuildCreateMenu::OnJoinButtonClick);
}

void GuildCreateMenu::Show(const MenuContext&)
{
    RedrawJoinPolicies();
    UpdateJoinButton();
}

void GuildCreateMenu::Update()
{
    UpdateJoinButton();
    UpdateCharCounts();
}

void GuildCreateMenu::RedrawJoinPolicies()
{
    auto& choices = displayedPolicies->choices;
    for (size_t i = 0; i < joinPolicyCards.size(); ++i)
    {
        // Cards without a choice are hidden: of five cards, the last two would go.
        joinPolicyCards[i]->GetObject().SetActive(i < choices.size());
        if (i < choices.size())
            joinPolicyCards[i]->SetContext(choices[i]);
    }
}

void GuildCreateMenu::UpdateJoinButton()
{
    // Runs at each Update, so the button is touched only when its state has to change.
    if (const bool hasName = !nameInput->Value().empty(); hasName != joinButton->IsEnabled())
        joinButton->SetIsEnabled(hasName);
}

void GuildCreateMenu::UpdateCharCounts()
{
    const int count = Strings::Utf16Length(descriptionInput->Value());
    // The label is rewritten only when the count changes. The last count starts at -1, so an empty
    // description still gets its "0/128".
    if (std::exchange(lastDescCharCount, count) != count)
        descriptionCharCount->SetText(Format("{0}/{1}", count, maxDescriptionCharCount));
}

void GuildCreateMenu::OnJoinButtonClick()
{
    // The inputs and the policy are read when SendBehindLoadScreen calls this, not when the lambda
    // is made.
    const auto create = [this](auto onFinished, auto onError) {
        return Guilds().CreateGuild(nameInput->Value(), descriptionInput->Value(), "", "en", SelectedPolicy(),
                                    onFinished, onError);
    };
    SendBehindLoadScreen(create, OnCreateSuccess);
}

void CreateGuildPopup::Describe(Type<CreateGuildPopup>& type)
{
    type.Field("nameInput", &CreateGuildPopup::nameInput);
    type.Field("descriptionInput", &CreateGuildPopup::descriptionInput);
    type.Field("nationInput", &CreateGuildPopup::nationInput);
    type.Field("languageInput", &CreateGuildPopup::languageInput);
    type.Method("JoinPolicyClicked", &CreateGuildPopup::JoinPolicyClicked);
    type.Method("OnCreateClicked", &CreateGuildPopup::OnCreateClicked);
}

void CreateGuildPopup::CheatCreateGuild()
{
    CheatMenu::CloseIfOpen();
    MenuManager::Instance().Push<CreateGuildPopup>();
}

void CreateGuildPopup::JoinPolicyClicked()
{
    static constexpr std::pair<const char*, JoinPolicy> markers[]{
        {"Open", JoinPolicy::Open}, {"ByApp", JoinPolicy::ByApplication}, {"ByInv", JoinPolicy::ByInvitation}};
    const Handle<Toggle> toggle = Toggle::Current();
    const auto marker =
        std::ranges::find_if(markers, [&](const auto& each) { return Strings::Contains(toggle->Name(), each.first); });
    // A toggle that is being switched off, or whose name holds no marker, leaves the policy as it
    // was. A toggle named "ToggleByApp" would give ByApplication.
    if (toggle->Value() && marker != std::end(markers))
        joinPolicy = marker->second;
}

void CreateGuildPopup::OnCreateClicked()
{
    Guilds().CreateGuild(nameInput->Value(), descriptionInput->Value(), nationInput->Value(), languageInput->Value(),
                         joinPolicy, {this, &CreateGuildPopup::OnNavigationBack}, ShowError());
}

} // namespace glimmets
