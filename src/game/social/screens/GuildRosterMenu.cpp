/*
 * Shows the player's guild and ranks its members by event points, with buttons to edit the
 * description, leave, disband or open the settings. Show blanks the screen and starts LoadDetails,
 * which leads to ShowGuildDetails once the details are cached. From there the scores and the
 * members are requested separately, and TryShowMembers fills the list when it has both. Leaving
 * and disbanding pass through a confirmation first.
 */
#include "game/social/screens/GuildRosterMenu.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/screens/MyGuildPopup.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets
{
namespace
{

using namespace GuildScreens;
using LocalizeUtils::GetString;

// A lower number is a higher rank: up to this one a member gets the officer's buttons, above it
// the ordinary member's.
constexpr int officerLastRank = GuildRank::Officer;

// The empty callback belongs to NO, so declining runs nothing.
void Confirm(const char* titleKey, const char* messageKey, Callback onYes)
{
    GenericDialog::Show(GetString(titleKey), GetString(messageKey), GetString("NO"), {}, GetString("YES"),
                        std::move(onYes));
}

void DoLeave()
{
    // The lambda must return what LeaveGuild answers, because SendBehindLoadScreen raises the load
    // screen only for a request that was queued. ReturnToLandingPage runs on success alone.
    SendBehindLoadScreen(
        [](auto onFinished, auto onError) { return Guilds().LeaveGuild(Guilds().MyGuildId, onFinished, onError); },
        ReturnToLandingPage);
}

void DoDisband()
{
    SendBehindLoadScreen([](auto onFinished, auto onError) { return Guilds().DestroyMyGuild(onFinished, onError); },
                         ReturnToLandingPage);
}

} // namespace

REGISTER_MENU(GuildRosterMenu, MenuBase, "UI/Menus/Guilds/GuildRosterMenu");

void GuildRosterMenu::Describe(Type<GuildRosterMenu>& type)
{
    type.Field("memberScrollView", &GuildRosterMenu::scrollView);
    type.Field("membersGrid", &GuildRosterMenu::grid);
    type.Field("memberCardPrefab", &GuildRosterMenu::rowPrefab);
    type.Field("guildNameLabel", &GuildRosterMenu::guildNameLabel);
    type.Field("descriptionLabel", &GuildRosterMenu::descriptionLabel);
    type.Field("descriptionInput", &GuildRosterMenu::descriptionInput);
    type.Field("membersCountLabel", &GuildRosterMenu::membersCountLabel);
    type.Field("officerGroup", &GuildRosterMenu::officerGroup);
    type.Field("memberGroup", &GuildRosterMenu::memberGroup);
    type.Method("OnDescriptionEdited", &GuildRosterMenu::OnDescriptionEdited);
    type.Method("OnLeaveClicked", &GuildRosterMenu::OnLeaveClicked);
    type.Method("OnDisbandClicked", &GuildRosterMenu::OnDisbandClicked);
    type.Method("OnShowGuildSettings", &GuildRosterMenu::OnShowGuildSettings);
}

// The member list decides who gets a row: a member without a score is listed with 0 points, and a
// score whose player is not among the members is ignored.
std::vector<GuildMemberRow> GuildRosterMenu::ConsolidateLeaderboard(const std::vector<GuildMember>& members,
                                                                    const Scores& scores)
{
    std::vector<GuildMemberRow> rows;
    for (const GuildMember& member : members)
    {
        const auto score = std::ranges::find(scores, member->playerId, &GuildSpecificLeaderboardEntry::userID);
        rows.push_back({.points = score == scores.end() ? 0 : score->points, .details = member});
    }
    // The sort is stable, so members with equal points keep their order from the member list.
    std::ranges::stable_sort(rows, std::greater(), &GuildMemberRow::points);
    // A tie copies the rank above it, and the next lower score takes its position in the list:
    // points 50, 30, 30, 0 give ranks 1, 2, 2, 4.
    for (int i = 0; i < std::ssize(rows); ++i)
        rows[i].rank = i > 0 && rows[i].points == rows[i - 1].points ? rows[i - 1].rank : i + 1;
    return rows;
}

void GuildRosterMenu::Show(const MenuContext&)
{
    // Neither group of buttons may show before the player's own rank is known.
    officerGroup->SetActive(false);
    memberGroup->SetActive(false);
    for (const Handle<Label>& label : {guildNameLabel, descriptionLabel, membersCountLabel})
        label->SetText("");
    currentDescription.clear();
    descriptionInput->SetEnabled(false);
    // Without this, TryShowMembers could rank the members by the scores of an earlier visit.
    scores.reset();
    ClearRows();
    StartRoutine(LoadDetails());
}

Routine GuildRosterMenu::LoadDetails()
{
    // The hub would drop a request made while another blocks the input.
    while (NetworkManager::Instance()->IsUIDesired())
        co_await NextFrame();
    // Cached details are shown without a request; OnShowGuildSettings empties them to force a new
    // one.
    if (Guilds().MyGuildDetails)
        ShowGuildDetails();
    else
        Guilds().GetMyGuildDetails({this, &GuildRosterMenu::ShowGuildDetails}, ShowError());
}

void GuildRosterMenu::ShowGuildDetails()
{
    const GlimmetsGuildDetails& details = Guilds().MyGuildDetails.value();
    guildNameLabel->SetText(details.name);
    // The stored copy and the input start out equal, so OnDescriptionEdited sends nothing until
    // the text really differs.
    descriptionLabel->SetText(currentDescription = details.description);
    descriptionInput->SetValue(details.description);
    // A first figure from the details; TryShowMembers replaces it with the size of the member
    // list.
    membersCountLabel->SetText(GetString("GUILD_MEMBERS_COUNT", details.memberCount, Guilds().MaxGuildMembersCount));

    // Between events the previous one still supplies the points. With no event at all, empty
    // scores let the list appear, with everyone at 0 points and sharing rank 1.
    if (const GuildEventPtr event = GuildEventManager::Instance().GetCurrentOrPreviousEvent())
        NetworkManager::leaderboardService()->RetrieveGuildSpecificLeaderboardData(
            event->EventID(), Guilds().MyGuildId, {this, &GuildRosterMenu::OnReceivedLeaderboardData});
    else
        scores.emplace();
    Guilds().GetMyGuildMembers({this, &GuildRosterMenu::TryShowMembers}, ShowError());
}

void GuildRosterMenu::OnReceivedLeaderboardData(const LeaderboardService::GuildRanking& ranking)
{
    if (!ranking)
        return;
    scores = ranking->scores;
    TryShowMembers();
}

void GuildRosterMenu::TryShowMembers()
{
    // The answers for scores and members may come in either order and both end here, so a call
    // that comes too early leaves the screen as it is.
    const GuildMember me = Guilds().GetMyDetails();
    if (!me || !scores)
        return;
    const std::vector<GuildMember>& members = *Guilds().MyGuildMemberDetails;
    ShowRows(ConsolidateLeaderboard(members, *scores));
    membersCountLabel->SetText(GetString("GUILD_MEMBERS_COUNT", members.size(), Guilds().MaxGuildMembersCount));
    descriptionInput->SetEnabled(true);
    officerGroup->SetActive(me->rank <= officerLastRank);
    memberGroup->SetActive(me->rank > officerLastRank);
}

void GuildRosterMenu::OnDescriptionEdited()
{
    // The stored text changes only after the server accepts the new one, so an edit that was
    // refused still counts as a change and can be sent again.
    if (descriptionInput->Value() == currentDescription)
        return;
    const auto onChanged = [this] {
        ReportGuild("guild_alter");
        currentDescription = descriptionInput->Value();
    };
    Guilds().ChangeMyGuildDescription(descriptionInput->Value(), {this, onChanged}, ShowError());
}

void GuildRosterMenu::OnLeaveClicked()
{
    Confirm("GUILD_LEAVE_CONFIRM_TITLE", "GUILD_LEAVE_CONFIRM", DoLeave);
}

void GuildRosterMenu::OnDisbandClicked()
{
    Confirm("GUILD_DISBAND_CONFIRM_TITLE", "GUILD_DISBAND_CONFIRM", DoDisband);
}

void GuildRosterMenu::OnShowGuildSettings()
{
    // Other members may have changed them, and new applications may have come.
    Guilds().MyGuildDetails.reset();
    MenuManager::Instance().Push<MyGuildPopup>();
}

} // namespace glimmets
