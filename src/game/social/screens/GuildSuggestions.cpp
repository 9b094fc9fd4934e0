/*
 * Lists open guilds for a player who has none, and opens the popups for browsing, invitations and
 * the pending application. The provider fetches its guilds, tells its menu to show them, and then
 * asks whether the player has a guild by now. Joining from a card runs behind the load screen and
 * ends on the guild map. The finder buttons open their popups only after the pending data has
 * arrived.
 */
#include "game/social/screens/GuildSuggestions.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/social/screens/GuildBaseMenu.h"
#include "game/social/screens/JoiningPopups.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets
{
namespace
{

using namespace GuildScreens;

constexpr const char* languageCodeFilter = "en";
constexpr int suggestionsCount = 25;

// When the new guild's details have to be fetched for the report, the move to the map does not
// wait for them.
void OnJoined()
{
    ReportNewGuild("guild_join");
    GoToGuildMap();
}

// Each instance is a plain function without arguments, so it can be passed as the callback of a
// request.
template <class Popup>
void OpenPopup()
{
    MenuManager::Instance().Push<Popup>(false);
}

void OpenApplication()
{
    using LocalizeUtils::GetString;
    // CancelGuildAppPopup reads the application as soon as it is shown, so it must not open
    // without one.
    if (Guilds().MyPendingApplication)
        OpenPopup<CancelGuildAppPopup>();
    else
        GenericDialog::Show(GetString("GUILD_APPLICATION"), GetString("GUILD_NO_APPLICATION"));
}

} // namespace

REGISTER_TYPE(GuildSuggestionsListProvider, GuildListProvider);
REGISTER_TYPE(GuildJoinSuggestionCard);
REGISTER_TYPE(GuildFinderButtons);

void GuildSuggestionsListProvider::Describe(Type<GuildSuggestionsListProvider>& type)
{
    type.Field("guildCellPrefab", &GuildSuggestionsListProvider::guildCellPrefab);
}

void GuildSuggestionsListProvider::Activate(GuildBaseMenu& menu)
{
    // A later activation shows the list already held instead of fetching it again.
    if (initialized)
        return menu.OnProviderDataChanged(*this);
    parentMenu = &menu;
    // Takes the answer of the call, so after a false the next activation asks again.
    initialized = Guilds().GetMyJoinableGuilds(languageCodeFilter, 0, suggestionsCount,
                                               {this, &GuildSuggestionsListProvider::OnReceivedGuilds}, ShowError());
}

void GuildSuggestionsListProvider::OnReceivedGuilds(const std::vector<GlimmetsGuildSummary>& suggestions)
{
    guildContexts = suggestions;
    // The filter runs on the fetched batch, so fewer than suggestionsCount may remain: 25 guilds
    // of which 10 are open give 10 cards.
    std::erase_if(guildContexts, [](const auto& guild) { return guild.joinPolicy != JoinPolicy::Open; });
    parentMenu->OnProviderDataChanged(*this);
    // An application may have been accepted since the login.
    Guilds().GetMyGuildId({this, &GuildSuggestionsListProvider::OnGuildIdChecked}, ShowError());
}

void GuildSuggestionsListProvider::OnGuildIdChecked()
{
    if (Guilds().IsInGuild())
        GoToGuildMap();
}

void GuildJoinSuggestionCard::Describe(Type<GuildJoinSuggestionCard>& type)
{
    type.Field("nameLabel", &GuildJoinSuggestionCard::nameLabel);
    type.Field("descriptionLabel", &GuildJoinSuggestionCard::descriptionLabel);
    type.Field("membersCountLabel", &GuildJoinSuggestionCard::membersCountLabel);
    type.Method("OnJoinOrApplyPressed", &GuildJoinSuggestionCard::OnJoinOrApplyPressed);
}

void GuildJoinSuggestionCard::Show(const GlimmetsGuildSummary& guild)
{
    nameLabel->SetText(guild.name);
    descriptionLabel->SetText(guild.description);
    membersCountLabel->SetText(std::to_string(guild.memberCount));
}

void GuildJoinSuggestionCard::OnJoinOrApplyPressed()
{
    // SendBehindLoadScreen calls the lambda before it returns, so item is still the guild that was
    // pressed.
    SendBehindLoadScreen(
        [this](auto onFinished, auto onError) { return Guilds().JoinGuild(item.id, onFinished, onError); }, OnJoined);
}

void GuildFinderButtons::Describe(Type<GuildFinderButtons>& type)
{
    type.Method("OnBrowseClicked", &GuildFinderButtons::OnBrowseClicked);
    type.Method("OnInvitationsClicked", &GuildFinderButtons::OnInvitationsClicked);
    type.Method("OnApplicationClicked", &GuildFinderButtons::OnApplicationClicked);
}

void GuildFinderButtons::OnBrowseClicked()
{
    // JoinGuildPopup compares its guilds with the pending application, which therefore has to be
    // fetched first.
    Guilds().GetMyPendingGuilds({this, OpenPopup<JoinGuildPopup>}, ShowError());
}

void GuildFinderButtons::OnInvitationsClicked()
{
    // The popup builds its rows from the cached invitations and sends no request for them itself.
    Guilds().GetMyPendingGuilds({this, OpenPopup<MyInvitationsPopup>}, ShowError());
}

void GuildFinderButtons::OnApplicationClicked()
{
    Guilds().GetMyPendingGuilds({this, OpenApplication}, ShowError());
}

} // namespace glimmets
