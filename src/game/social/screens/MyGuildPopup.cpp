/*
 * Shows the settings of the player's guild and edits them one at a time. MyGuildPopup reads the
 * details cached in Guilds(), or requests them first, and its change buttons go through Edit,
 * which hands ChangeGuildInfoPopup a Changing value and the current text. That value picks the
 * controls in Show and the request in OnSaveClicked, so both must agree on which input holds which
 * setting. A successful save leads back to MyGuildPopup through OnChanged. The change handlers
 * need cached details, so their buttons stay disabled until ShowDetails has run.
 */
#include "game/social/screens/MyGuildPopup.h"

#include "game/social/guilds/GuildUtils.h"
#include "game/social/screens/GuildMemberPopups.h"
#include "game/social/screens/RankPermissionsPopup.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

using namespace GuildScreens;

REGISTER_MENU(ChangeGuildInfoPopup, MenuBase, "UI/Menus/Guilds/ChangeGuildInfoPopup");
REGISTER_MENU(MyGuildPopup, MenuBase, "UI/Menus/Guilds/MyGuildPopup");

void ChangeGuildInfoPopup::Describe(Type<ChangeGuildInfoPopup>& type)
{
    type.Field("oneLineInput", &ChangeGuildInfoPopup::oneLineInput);
    type.Field("oneLineLabel", &ChangeGuildInfoPopup::oneLineLabel);
    type.Field("twoLineInput", &ChangeGuildInfoPopup::twoLineInput);
    type.Field("twoLineLabel", &ChangeGuildInfoPopup::twoLineLabel);
    // The text is bound separately from the member, so renaming one does not rename the other, and
    // the compiler does not check the text.
    type.Field("joinPolicygroup", &ChangeGuildInfoPopup::joinPolicygroup);
    type.Field("jpOpen", &ChangeGuildInfoPopup::jpOpen);
    type.Field("jpClosed", &ChangeGuildInfoPopup::jpClosed);
    type.Field("jpByApp", &ChangeGuildInfoPopup::jpByApp);
    type.Field("jpByInv", &ChangeGuildInfoPopup::jpByInv);
    type.Method("OnSaveClicked", &ChangeGuildInfoPopup::OnSaveClicked);
}

void ChangeGuildInfoPopup::Show(const MenuContext&)
{
    // Holds no entry for JP, which has toggles instead of a text prompt. A new text setting needs
    // an entry here, or the lookup below throws std::out_of_range.
    static const std::map<Changing, const char*> prompts{{Changing::Name, "New Name:"},
                                                         {Changing::Desc, "New Description:"},
                                                         {Changing::Lang, "New Language:"},
                                                         {Changing::Nation, "New Nation:"}};
    const auto data = ContextAs<ContextData>();
    const bool isPolicy = data->changing == Changing::JP;
    const bool isLong = data->changing == Changing::Desc;
    // At most one pair is shown: Desc takes the two-line pair, JP takes neither, and the rest take
    // the one-line pair.
    for (const auto& [input, label, isShown] :
         {std::tuple(oneLineInput, oneLineLabel, !isPolicy && !isLong), std::tuple(twoLineInput, twoLineLabel, isLong)})
    {
        input->GetObject().SetActive(isShown);
        label->GetObject().SetActive(isShown);
        // Skipping hidden pairs also keeps JP away from prompts.at(), since both pairs are hidden
        // for it.
        if (!isShown)
            continue;
        label->SetText(prompts.at(data->changing));
        input->SetValue(data->originalValue);
    }

    joinPolicygroup->SetActive(isPolicy);
    using enum JoinPolicy;
    // Compares codes, so at most the toggle of the current policy comes on, provided that the
    // codes differ. If no code matches, all four are off. For the text settings the loop runs too,
    // but its result stays hidden with the group.
    for (const auto& [toggle, policy] :
         {std::pair(jpOpen, Open), {jpClosed, Closed}, {jpByApp, ByApplication}, {jpByInv, ByInvitation}})
        toggle->SetValue(data->originalValue == GuildUtils::JoinPolicyToCode(policy));
}

void ChangeGuildInfoPopup::OnSaveClicked()
{
    // Closing the popup is left to this callback, so after a refused request the popup is still
    // open with the player's input in it.
    const Callback onChanged{this, &ChangeGuildInfoPopup::OnChanged};
    switch (ContextAs<ContextData>()->changing)
    {
    case Changing::Name:
        Guilds().ChangeMyGuildName(oneLineInput->Value(), onChanged, ShowError());
        break;
    case Changing::Desc:
        Guilds().ChangeMyGuildDescription(twoLineInput->Value(), onChanged, ShowError());
        break;
    case Changing::Lang:
        Guilds().ChangeMyGuildLanguage(oneLineInput->Value(), onChanged, ShowError());
        break;
    case Changing::Nation:
        Guilds().ChangeMyGuildNation(oneLineInput->Value(), onChanged, ShowError());
        break;
    case Changing::JP:
        Guilds().ChangeMyGuildJoinPolicy(ChosenPolicy(), onChanged, ShowError());
        break;
    }
}

// Reads the toggles in a fixed order and takes the first that is on. Closed is the fallback and
// jpClosed is never read: with all toggles off the answer is Closed, and with both jpOpen and
// jpByInv on it is Open.
JoinPolicy ChangeGuildInfoPopup::ChosenPolicy() const
{
    if (jpOpen->Value())
        return JoinPolicy::Open;
    if (jpByApp->Value())
        return JoinPolicy::ByApplication;
    return jpByInv->Value() ? JoinPolicy::ByInvitation : JoinPolicy::Closed;
}

void ChangeGuildInfoPopup::OnChanged()
{
    MenuManager::Instance().PopUntil<MyGuildPopup>();
}

void MyGuildPopup::Describe(Type<MyGuildPopup>& type)
{
    type.Field("guildName", &MyGuildPopup::guildName);
    type.Field("description", &MyGuildPopup::description);
    type.Field("language", &MyGuildPopup::language);
    type.Field("nation", &MyGuildPopup::nation);
    type.Field("joinPolicy", &MyGuildPopup::joinPolicy);
    type.Field("membersBtn", &MyGuildPopup::membersBtn);
    type.Field("changeNameBtn", &MyGuildPopup::changeNameBtn);
    type.Field("changeDescriptionBtn", &MyGuildPopup::changeDescriptionBtn);
    type.Field("changeLangBtn", &MyGuildPopup::changeLangBtn);
    type.Field("changeNationBtn", &MyGuildPopup::changeNationBtn);
    type.Field("changeJoinPolicyBtn", &MyGuildPopup::changeJoinPolicyBtn);
    type.Field("disbandBtn", &MyGuildPopup::disbandBtn);
    type.Method("OnMembersClicked", &MyGuildPopup::OnMembersClicked);
    type.Method("OnPermissionsClicked", &MyGuildPopup::OnPermissionsClicked);
    type.Method("OnDisbandClicked", &MyGuildPopup::OnDisbandClicked);
    type.Method("OnChangeNameClicked", &MyGuildPopup::OnChangeNameClicked);
    type.Method("OnChangeDescriptionClicked", &MyGuildPopup::OnChangeDescriptionClicked);
    type.Method("OnChangeLanguageClicked", &MyGuildPopup::OnChangeLanguageClicked);
    type.Method("OnChangeNationClicked", &MyGuildPopup::OnChangeNationClicked);
    type.Method("OnChangeJoinPolicyClicked", &MyGuildPopup::OnChangeJoinPolicyClicked);
}

void MyGuildPopup::Show(const MenuContext&)
{
    // With cached details the popup fills at once and sends no request.
    if (Guilds().MyGuildDetails)
        return ShowDetails();
    guildName->SetText("Requesting...");
    for (const Handle<Label>& label : {description, language, nation, joinPolicy})
        label->SetText("");
    // Until the answer comes there is nothing to edit, and the change handlers would ask Details()
    // for data that is not there. Only ShowDetails enables the buttons again, so they stay
    // disabled if the request fails.
    EnableButtons(false);
    Guilds().GetMyGuildDetails({this, &MyGuildPopup::ShowDetails}, ShowError());
}

// Looks the details up anew on each call, so callers see the current cache and need not hold on to
// a reference. They must be loaded by then.
const GlimmetsGuildDetails& MyGuildPopup::Details()
{
    return Require(Guilds().MyGuildDetails, "guild details");
}

// Serves both as the direct path for cached details and as the callback of the request, so it
// takes no argument and reads the cache.
void MyGuildPopup::ShowDetails()
{
    guildName->SetText(Details().name);
    description->SetText(Details().description);
    language->SetText(Details().language);
    nation->SetText(Details().nation);
    joinPolicy->SetText(GuildUtils::JoinPolicyToDisplayString(Details().joinPolicy));
    EnableButtons(true);
}

void MyGuildPopup::EnableButtons(bool enabled) const
{
    for (const Handle<UIButton>& button : {membersBtn, changeNameBtn, changeDescriptionBtn, changeLangBtn,
                                           changeNationBtn, changeJoinPolicyBtn, disbandBtn})
        button->SetIsEnabled(enabled);
}

void MyGuildPopup::OnMembersClicked()
{
    // Drops the cached members before the push, so that the members popup does not open on data
    // from an earlier visit.
    Guilds().MyGuildMemberDetails.reset();
    MenuManager::Instance().Push<MyGuildMembersPopup>(false);
}

void MyGuildPopup::OnPermissionsClicked()
{
    MenuManager::Instance().Push<RankPermissionsPopup>(false);
}

void MyGuildPopup::OnDisbandClicked()
{
    // The player leaves for the landing page only as the result of a successful request.
    Guilds().DestroyMyGuild(ReturnToLandingPage, ShowError());
}

void MyGuildPopup::OnChangeJoinPolicyClicked()
{
    // Passes the code and not the display string shown in this popup, because
    // ChangeGuildInfoPopup::Show finds the toggle to set by comparing codes.
    Edit(Changing::JP, GuildUtils::JoinPolicyToCode(Details().joinPolicy));
}

void MyGuildPopup::Edit(Changing changing, const std::string& value)
{
    // The context stores its own copy of the text, so the reference into the cached details is not
    // needed after this call.
    MenuManager::Instance().Push<ChangeGuildInfoPopup>(
        std::make_shared<ChangeGuildInfoPopup::ContextData>(changing, value));
}

} // namespace glimmets
