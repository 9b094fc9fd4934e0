/*
 * Lists a guild's applications and invitations and sends the answers to them. The two list popups
 * load through PendingMembersPopup, which gives each row a callback that takes it off the list.
 * The row items pass that callback to their requests, so a row disappears only after its request
 * has succeeded. InviteToGuildPopup works the other way round: it returns to the invitations and
 * has them loaded afresh, since the new entry is not in the list yet.
 */
#include "game/social/screens/PendingMemberPopups.h"

#include "engine/core/Parse.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets
{

using namespace GuildScreens;

REGISTER_MENU(ManageApplicationsPopup, MenuBase, "UI/Menus/Guilds/ManageApplicationsPopup");
REGISTER_TYPE(ManageApplicationItem);
REGISTER_MENU(ManageInvitationsPopop, MenuBase, "UI/Menus/Guilds/ManageInvitationsPopop");
REGISTER_TYPE(ManageInvitationsItem);
REGISTER_MENU(InviteToGuildPopup, MenuBase, "UI/Menus/Guilds/InviteToGuildPopup");

GlimmetsGuildServer::Finished<std::vector<PendingMember>> PendingMembersPopup::BeginLoading()
{
    ShowPendings({});
    return {this, &PendingMembersPopup::ShowPendings};
}

// Replaces the whole list, so it serves both to empty it and to fill it with an answer.
void PendingMembersPopup::ShowPendings(const std::vector<PendingMember>& members)
{
    pendings.clear();
    // The callback captures the id by value and not a position, because positions shift as rows
    // are removed. With ids 4, 7 and 9, removing 7 moves 9 from index 2 to 1, and its callback
    // still finds it.
    for (const PendingMember& member : members)
        pendings.push_back({member, {this, [this, id = member.playerId] { Remove(id); }}});
    ShowRows(pendings);
}

// Changes only the local list and redraws it, without a new request. An id that is no longer
// listed removes nothing.
void PendingMembersPopup::Remove(int playerId)
{
    std::erase_if(pendings, [playerId](const PendingMemberRow& row) { return row.member.playerId == playerId; });
    ShowRows(pendings);
}

void ManageApplicationsPopup::Describe(Type<ManageApplicationsPopup>& type)
{
    // The controls are members inherited from the list menu, and each popup binds them under names
    // of its own.
    type.Field("applicationsScrollView", &ManageApplicationsPopup::scrollView);
    type.Field("applicationsGrid", &ManageApplicationsPopup::grid);
    type.Field("applicationPrefab", &ManageApplicationsPopup::rowPrefab);
}

void ManageApplicationsPopup::Show(const MenuContext&)
{
    // BeginLoading runs while the arguments are evaluated, so the old rows are gone before the
    // request starts. If it fails, the list stays empty.
    Guilds().GetApplicationsToMyGuild(BeginLoading(), ShowError());
}

void ManageApplicationItem::Describe(Type<ManageApplicationItem>& type)
{
    type.Field("displayName", &ManageApplicationItem::displayName);
    type.Field("applied", &ManageApplicationItem::applied);
    type.Method("OnAcceptClicked", &ManageApplicationItem::OnAcceptClicked);
    type.Method("OnRejectClicked", &ManageApplicationItem::OnRejectClicked);
}

void ManageApplicationItem::Show(const PendingMemberRow& row)
{
    displayName->SetText(row.member.displayName);
    applied->SetText(DateText(row.member.addedAt));
}

void ManageApplicationItem::OnAcceptClicked()
{
    // Copies the name and the callback, so that the answer does not depend on what this cell's
    // item holds by then.
    const auto onAccepted = [name = item.member.displayName, onRemoved = item.onRemoved] {
        using LocalizeUtils::GetString;
        // The list is redrawn before the dialog opens. The name used after it is the lambda's own
        // copy and outlives the row.
        onRemoved();
        GenericDialog::Show(GetString("GUILD_ACCEPTED_TITLE"), GetString("GUILD_ACCEPTED", name));
    };
    Guilds().AcceptApplicationToMyGuild(item.member.playerId, onAccepted, ShowError());
}

void ManageApplicationItem::OnRejectClicked()
{
    // Rejecting shows no dialog, so the row's callback can be passed on as it is.
    Guilds().RejectApplicationToMyGuild(item.member.playerId, item.onRemoved, ShowError());
}

void ManageInvitationsPopop::Describe(Type<ManageInvitationsPopop>& type)
{
    type.Field("invitatsionsScrollView", &ManageInvitationsPopop::scrollView);
    type.Field("invitationsGrid", &ManageInvitationsPopop::grid);
    type.Field("invitationsPrefab", &ManageInvitationsPopop::rowPrefab);
    type.Method("OnInviteClicked", &ManageInvitationsPopop::OnInviteClicked);
}

// Used on showing the popup and again after a successful invitation.
void ManageInvitationsPopop::LoadInvitations()
{
    Guilds().GetInvitationsToMyGuild(BeginLoading(), ShowError());
}

void ManageInvitationsPopop::OnInviteClicked()
{
    const auto context = std::make_shared<InviteToGuildPopup::ContextData>();
    // Lets the invite popup trigger a reload without knowing how this list loads.
    context->OnInvited = {this, &ManageInvitationsPopop::LoadInvitations};
    MenuManager::Instance().Push<InviteToGuildPopup>(context, false);
}

void ManageInvitationsItem::Describe(Type<ManageInvitationsItem>& type)
{
    type.Field("displayName", &ManageInvitationsItem::displayName);
    type.Field("invited", &ManageInvitationsItem::invited);
    type.Method("OnRevokeClicked", &ManageInvitationsItem::OnRevokeClicked);
}

void ManageInvitationsItem::Show(const PendingMemberRow& row)
{
    displayName->SetText(row.member.displayName);
    invited->SetText(DateText(row.member.addedAt));
}

void ManageInvitationsItem::OnRevokeClicked()
{
    Guilds().RevokeMyGuildInvitation(item.member.playerId, item.onRemoved, ShowError());
}

void InviteToGuildPopup::Describe(Type<InviteToGuildPopup>& type)
{
    type.Field("guildName", &InviteToGuildPopup::guildName);
    type.Field("guildDescription", &InviteToGuildPopup::guildDescription);
    type.Field("inviteeId", &InviteToGuildPopup::inviteeId);
    type.Method("onInviteClicked", &InviteToGuildPopup::onInviteClicked);
}

void InviteToGuildPopup::Show(const MenuContext&)
{
    // Relies on details that were loaded earlier, as this popup does not request them.
    const GlimmetsGuildDetails& details = Require(Guilds().MyGuildDetails, "guild details");
    guildName->SetText(details.name);
    guildDescription->SetText(details.description);
    // Clears the id left from an earlier showing, so that it is not sent again by mistake.
    inviteeId->SetValue("");
}

void InviteToGuildPopup::onInviteClicked()
{
    // Sends a request only if the input parses as an integer: "123" invites player 123, while
    // "abc" sends nothing.
    if (const std::optional<int> playerId = TryParseInt(inviteeId->Value()))
        Guilds().InviteToMyGuild(*playerId, {this, &InviteToGuildPopup::OnInvited}, ShowError());
}

void InviteToGuildPopup::OnInvited()
{
    // Copied before the pop, because afterwards this popup's context should no longer be relied
    // on.
    const Callback onInvited = ContextAs<ContextData>()->OnInvited;
    ReportGuild("guild_invite");
    MenuManager::Instance().PopUntil<ManageInvitationsPopop>();
    // Runs last, so that the reload starts with the invitations popup back in front.
    onInvited();
}

} // namespace glimmets
