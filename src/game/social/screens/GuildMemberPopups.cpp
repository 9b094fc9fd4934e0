/*
 * Lists the members of the player's guild and manages a single one. The list popup shows the
 * details it has, fetches new ones, then fetches the members if none are cached. The other popup
 * fetches one member before it opens and sends changes of rank, a new leader or a kick. Both lean
 * on the service's MyGuildMemberDetails: clearing it is how either makes the next Refresh ask for
 * the members again.
 */
#include "game/social/screens/GuildMemberPopups.h"

#include "game/social/screens/GuildMemberCard.h"
#include "game/social/screens/PendingMemberPopups.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

using namespace GuildScreens;

REGISTER_MENU(MyGuildMembersPopup, MenuBase, "UI/Menus/Guilds/MyGuildMembersPopup");
REGISTER_MENU(ManageMemberPopup, MenuBase, "UI/Menus/Guilds/ManageMemberPopup");

void MyGuildMembersPopup::Describe(Type<MyGuildMembersPopup>& type)
{
    type.Field("memberScrollView", &MyGuildMembersPopup::scrollView);
    type.Field("membersGrid", &MyGuildMembersPopup::grid);
    type.Field("memberPrefab", &MyGuildMembersPopup::rowPrefab);
    type.Field("leader", &MyGuildMembersPopup::leader);
    type.Field("members", &MyGuildMembersPopup::members);
    type.Field("pending", &MyGuildMembersPopup::pending);
    type.Field("pendingsBtn", &MyGuildMembersPopup::pendingsBtn);
    type.Field("pendingsBtnLabel", &MyGuildMembersPopup::pendingsBtnLabel);
    type.Method("AcceptOrInviteClicked", &MyGuildMembersPopup::AcceptOrInviteClicked);
}

void MyGuildMembersPopup::Show(const MenuContext&)
{
    isStale = false;
    // The pending count moves whenever someone applies or is invited, so the details kept since the guild screen
    // opened may be behind: they are shown at once, and again as the server has them now.
    ShowDetails();
    ClearRows();
    // If the call returns false, Refresh runs directly instead of waiting for the callback.
    if (!Guilds().GetMyGuildDetails({this, &MyGuildMembersPopup::Refresh}, ShowError()))
        Refresh();
}

void MyGuildMembersPopup::OnGainFocus(const MenuContext&)
{
    // Reads and clears the flag in one step, so one visit to the applications or invitations
    // causes one reload.
    if (!std::exchange(isStale, false))
        return;
    Guilds().MyGuildMemberDetails.reset();
    Guilds().GetMyGuildDetails({this, &MyGuildMembersPopup::Refresh}, ShowError());
}

void MyGuildMembersPopup::Refresh()
{
    ShowDetails();
    if (Guilds().MyGuildMemberDetails)
        return ShowMembers();
    ClearRows();
    Guilds().GetMyGuildMembers({this, &MyGuildMembersPopup::ShowMembers}, ShowError());
}

void MyGuildMembersPopup::ShowDetails()
{
    const GlimmetsGuildDetails& details = Require(Guilds().MyGuildDetails, "guild details");
    const bool invites = details.joinPolicy == JoinPolicy::ByInvitation;
    // Only these two policies are treated as having pending members. With Open the count reads
    // "n/a" and the button is hidden; ByInvitation with 3 pending reads "3", and the button says
    // "Invitations".
    const bool hasPendings = invites || details.joinPolicy == JoinPolicy::ByApplication;
    leader->SetText(details.leaderDisplayName);
    members->SetText(std::to_string(details.memberCount));
    pending->SetText(hasPendings ? std::to_string(details.pendingMemberCount) : "n/a");
    pendingsBtn->SetActive(hasPendings);
    pendingsBtnLabel->SetText(invites ? "Invitations" : "Applications");
}

void MyGuildMembersPopup::ShowMembers()
{
    std::vector<GuildMemberRow> memberRows;
    for (const GuildMember& member : Guilds().MyGuildMemberDetails.value())
        memberRows.push_back({.details = member});
    // The list's own size replaces the count from the details, so the number agrees with the rows
    // shown.
    members->SetText(std::to_string(memberRows.size()));
    ShowRows(memberRows);
}

void MyGuildMembersPopup::AcceptOrInviteClicked()
{
    const JoinPolicy policy = Require(Guilds().MyGuildDetails, "guild details").joinPolicy;
    if (policy == JoinPolicy::ByInvitation)
        MenuManager::Instance().Push<ManageInvitationsPopop>(false);
    else if (policy == JoinPolicy::ByApplication)
        MenuManager::Instance().Push<ManageApplicationsPopup>(false);
    isStale = true;
}

void ManageMemberPopup::Describe(Type<ManageMemberPopup>& type)
{
    type.Field("memberName", &ManageMemberPopup::memberName);
    type.Field("joined", &ManageMemberPopup::joined);
    type.Field("rank", &ManageMemberPopup::rank);
    type.Method("onPromoteClicked", &ManageMemberPopup::onPromoteClicked);
    type.Method("onDemoteClicked", &ManageMemberPopup::onDemoteClicked);
    type.Method("onKickClicked", &ManageMemberPopup::onKickClicked);
    type.Method("onMakeLeaderClicked", &ManageMemberPopup::onMakeLeaderClicked);
}

Routine ManageMemberPopup::OnPrepare(MenuContext, Callback doAbort)
{
    const auto context = ContextAs<Context>();
    // The index must have been taken from this same list, as GuildMemberCard does.
    const GuildMember cached = Require(Guilds().MyGuildMemberDetails, "guild members").at(context->MyGuildMembersIndex);
    // Null marks that no reply has come, and the wait below ends when onReceived sets it. It has
    // to be cleared before the request, or a prompt reply would be lost.
    details = nullptr;
    const auto onReceived = [this, cached](const GlimmetsMemberDetails& reply) { *(details = cached) = reply; };
    if (!Guilds().GetMemberDetails(context->GuildId, cached->playerId, {this, onReceived}, AbortAndShowError(doAbort)))
        doAbort();
    co_await Until([this] { return details != nullptr; });
}

void ManageMemberPopup::Show(const MenuContext&)
{
    memberName->SetText(details->displayName);
    joined->SetText(DateText(details->joinedAt));
    rank->SetText(std::to_string(details->rank));
}

void ManageMemberPopup::OnNavigationBack()
{
    // Ranks may have changed here, so the cached list is dropped and the next Refresh fetches it.
    Guilds().MyGuildMemberDetails.reset();
    MenuBase::OnNavigationBack();
}

// Makes the callback for a successful change of rank or leader. It reads details->rank when it
// runs, not when it is made.
Callback ManageMemberPopup::RankChanged(const char* eventName)
{
    return {this, [this, eventName] {
                ReportGuild(eventName);
                rank->SetText(std::to_string(details->rank));
            }};
}

void ManageMemberPopup::ChangeRank(int change, const char* eventName)
{
    // The call takes the new rank itself, not the step: rank 2 with a change of 1 sends 3.
    Guilds().ChangeMemberRank(Guilds().MyGuildId, details->playerId, static_cast<std::uint8_t>(details->rank + change),
                              RankChanged(eventName), ShowError());
}

void ManageMemberPopup::onKickClicked()
{
    // Passed as the success callback, so the event is reported and the popup closed only after the
    // kick goes through.
    const auto onKicked = [this] {
        ReportGuild("guild_kick");
        MenuManager::Instance().Close(*this);
    };
    Guilds().KickMember(Guilds().MyGuildId, details->playerId, {this, onKicked}, ShowError());
}

void ManageMemberPopup::onMakeLeaderClicked()
{
    Guilds().ChangeLeader(Guilds().MyGuildId, details->playerId, RankChanged("guild_role_alter"), ShowError());
}

} // namespace glimmets
