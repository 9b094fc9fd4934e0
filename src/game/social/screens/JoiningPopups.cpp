/*
 * Runs the popups through which a player accepts or declines invitations, browses guilds to join
 * or apply to, and withdraws an application. Invitations and the application are read from the
 * guild server's cache, so they must be fetched before a popup opens; the pages of guilds and the
 * details of the applied guild are requested here. Accepting, joining and cancelling return to the
 * landing page on success, applying does so after a dialog, and declining stays in the list.
 * Refusals go to ShowError.
 */
#include "game/social/screens/JoiningPopups.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets
{
namespace
{

using namespace GuildScreens;

/// Why the player cannot join or apply; absent when they can.
OptionalText Obstacle(const GlimmetsGuildSummary& guild)
{
    // Policies that shut everyone out are tested first, so a pending application matters only for
    // guilds that take applications.
    const std::optional<PendingGuild>& application = Guilds().MyPendingApplication;
    if (guild.joinPolicy == JoinPolicy::Closed)
        return "Closed";
    if (guild.joinPolicy == JoinPolicy::ByInvitation)
        return "Invite\nOnly";
    // With an application at guild 7, guild 7 reads "Application\nPending" and others that take
    // applications read "Applied\nElsewhere", while an open guild can still be joined.
    if (guild.joinPolicy == JoinPolicy::ByApplication && application)
        return application->guildId == guild.id ? "Application\nPending" : "Applied\nElsewhere";
    return std::nullopt;
}

// The lambda keeps the bare pointer, so eventName must outlive the request, as the string literals
// passed here do.
Callback ReportAndReturn(const char* eventName)
{
    return [eventName] {
        ReportGuild(eventName);
        ReturnToLandingPage();
    };
}

/// Nothing else that the player sees changes until the leader answers.
Callback ReportAndTellApplied(const std::string& guildName)
{
    // The name is captured by value, because the callback runs after the caller's reference may
    // have ended.
    return [guildName] {
        using LocalizeUtils::GetString;
        ReportGuild("guild_application");
        // The return is the callback of the dialog's button, so the player can read the message
        // before the screens close.
        GenericDialog::Show(GetString("GUILD_APPLICATION"), GetString("GUILD_APPLIED", guildName), {},
                            ReturnToLandingPage);
    };
}

// Meant for code that runs only while an application is pending, as CancelGuildAppPopup does.
const PendingGuild& Application()
{
    return Require(Guilds().MyPendingApplication, "guild application");
}

} // namespace

REGISTER_MENU(MyInvitationsPopup, MenuBase, "UI/Menus/Guilds/MyInvitationsPopup");
REGISTER_TYPE(MyInvitationItem);
REGISTER_MENU(JoinGuildPopup, MenuBase, "UI/Menus/Guilds/JoinGuildPopup");
REGISTER_TYPE(JoinGuildItem);
REGISTER_MENU(CancelGuildAppPopup, MenuBase, "UI/Menus/Guilds/CancelGuildAppPopup");

void MyInvitationsPopup::Describe(Type<MyInvitationsPopup>& type)
{
    type.Field("invitationsScrollView", &MyInvitationsPopup::scrollView);
    type.Field("invitationsGrid", &MyInvitationsPopup::grid);
    type.Field("invitationPrefab", &MyInvitationsPopup::rowPrefab);
    type.Field("playerIdLabel", &MyInvitationsPopup::playerIdLabel);
}

void MyInvitationsPopup::Show(const MenuContext&)
{
    playerIdLabel->SetText(LocalizeUtils::GetString("GUILD_MY_PLAYER_ID", NetworkManager::DataServer()->UserId()));
    RefreshList();
}

// Rebuilds the whole list from the cache. Each row carries its own callbacks, so an item needs no
// link back to the popup; without cached invitations the list is simply empty.
void MyInvitationsPopup::RefreshList()
{
    std::vector<ItemContext> itemContexts;
    if (const auto& invitations = Guilds().MyPendingInvitations)
        for (const auto& [guildId, invitation] : *invitations)
            itemContexts.push_back(
                {invitation, ReportAndReturn("guild_invite_accept"), {this, &MyInvitationsPopup::OnDeclined}});
    ShowRows(itemContexts);
}

// The declined row goes away because the list is built anew, which relies on the invitation having
// left the cache by the time this runs.
void MyInvitationsPopup::OnDeclined()
{
    ReportGuild("guild_invite_reject");
    RefreshList();
}

void MyInvitationItem::Describe(Type<MyInvitationItem>& type)
{
    type.Field("guildName", &MyInvitationItem::guildName);
    type.Field("invited", &MyInvitationItem::invited);
    type.Method("OnAcceptClicked", &MyInvitationItem::OnAcceptClicked);
    type.Method("OnDeclineClicked", &MyInvitationItem::OnDeclineClicked);
}

void MyInvitationItem::Show(const MyInvitationsPopup::ItemContext& row)
{
    guildName->SetText(row.invitation.guildName);
    invited->SetText(DateText(row.invitation.whenAdded));
}

void MyInvitationItem::OnAcceptClicked()
{
    Guilds().AcceptInvitation(item.invitation.guildId, item.onAccepted, ShowError());
}

void MyInvitationItem::OnDeclineClicked()
{
    Guilds().DeclineInvitation(item.invitation.guildId, item.onDeclined, ShowError());
}

void JoinGuildPopup::Describe(Type<JoinGuildPopup>& type)
{
    type.Field("guildsScrollView", &JoinGuildPopup::scrollView);
    type.Field("guildsGrid", &JoinGuildPopup::grid);
    type.Field("guildsPrefab", &JoinGuildPopup::rowPrefab);
    type.Field("language", &JoinGuildPopup::language);
    type.Field("prevBtn", &JoinGuildPopup::prevBtn);
    type.Field("nextBtn", &JoinGuildPopup::nextBtn);
    type.Method("OnRefreshClicked", &JoinGuildPopup::OnRefreshClicked);
    type.Method("OnPrevClicked", &JoinGuildPopup::OnPrevClicked);
    type.Method("OnNextClicked", &JoinGuildPopup::OnNextClicked);
}

void JoinGuildPopup::Show(const MenuContext&)
{
    // Must come before the refresh, since ShowPage reads the language from this control.
    language->SetValue("en");
    OnRefreshClicked();
}

// Goes back to the first page, because a position among the guilds of one language means nothing
// in those of another.
void JoinGuildPopup::OnRefreshClicked()
{
    // ShowPage sets only the previous button; this one stays off until OnGotGuilds knows whether
    // the page was full.
    nextBtn->SetIsEnabled(false);
    ShowPage(0);
}

void JoinGuildPopup::ShowPage(int page)
{
    // Takes the old page away while the new one is on its way.
    ClearRows();
    currentPage = page;
    prevBtn->SetIsEnabled(page > 0);
    // The second argument counts guilds, not pages: if pageSize were 20, page 2 would start at 40.
    Guilds().GetMyJoinableGuilds(language->Value(), page * pageSize, pageSize, {this, &JoinGuildPopup::OnGotGuilds},
                                 ShowError());
}

void JoinGuildPopup::OnGotGuilds(const std::vector<GlimmetsGuildSummary>& guilds)
{
    // A full page is taken as a sign that more may follow. If pageSize were 20, 19 guilds would
    // end the list, while exactly 20 would enable the button even when the next page is empty.
    nextBtn->SetIsEnabled(std::ssize(guilds) >= pageSize);
    ShowRows(guilds);
}

void JoinGuildItem::Describe(Type<JoinGuildItem>& type)
{
    type.Field("displayName", &JoinGuildItem::displayName);
    type.Field("nation", &JoinGuildItem::nation);
    type.Field("memberCount", &JoinGuildItem::memberCount);
    type.Field("joinOrApplyBtn", &JoinGuildItem::joinOrApplyBtn);
    type.Field("joinOrApply", &JoinGuildItem::joinOrApply);
    type.Field("unavailable", &JoinGuildItem::unavailable);
    type.Method("OnJoinOrApplyClicked", &JoinGuildItem::OnJoinOrApplyClicked);
}

void JoinGuildItem::Show(const GlimmetsGuildSummary& guild)
{
    displayName->SetText(guild.name);
    nation->SetText(guild.nation);
    memberCount->SetText(std::to_string(guild.memberCount));
    // The button and the unavailable label exclude each other, and both are set on each call, so
    // nothing stays from a guild shown here before.
    const OptionalText obstacle = Obstacle(guild);
    joinOrApplyBtn->SetActive(!obstacle);
    // Guilds that are closed or by invitation also get "Apply", but their button is hidden.
    joinOrApply->SetText(guild.joinPolicy == JoinPolicy::Open ? "Join" : "Apply");
    unavailable->GetObject().SetActive(obstacle.has_value());
    unavailable->SetText(obstacle.value_or(""));
}

void JoinGuildItem::OnJoinOrApplyClicked()
{
    // The other policies do nothing here, in line with Obstacle, which hides their button.
    if (item.joinPolicy == JoinPolicy::ByApplication)
        Guilds().ApplyToGuild(item.id, item.name, ReportAndTellApplied(item.name), ShowError());
    else if (item.joinPolicy == JoinPolicy::Open)
        Guilds().JoinGuild(item.id, ReportAndReturn("guild_join"), ShowError());
}

void CancelGuildAppPopup::Describe(Type<CancelGuildAppPopup>& type)
{
    type.Field("guildName", &CancelGuildAppPopup::guildName);
    type.Field("description", &CancelGuildAppPopup::description);
    type.Field("leader", &CancelGuildAppPopup::leader);
    type.Field("memberCount", &CancelGuildAppPopup::memberCount);
    type.Field("yesBtn", &CancelGuildAppPopup::yesBtn);
    type.Method("OnYesClicked", &CancelGuildAppPopup::OnYesClicked);
}

void CancelGuildAppPopup::Show(const MenuContext&)
{
    // The application itself holds the name, so it can be shown at once; the other labels stay
    // blank until the details arrive.
    guildName->SetText(Application().guildName);
    for (const Handle<Label>& label : {description, leader, memberCount})
        label->SetText("");
    // Cancelling becomes possible only in ShowDetails, so the player sees which guild it concerns
    // first. If the details cannot be fetched, the button stays off.
    yesBtn->SetIsEnabled(false);
    Guilds().GetGuildDetails(Application().guildId, {this, &CancelGuildAppPopup::ShowDetails}, ShowError());
}

void CancelGuildAppPopup::ShowDetails(const GlimmetsGuildDetails& details)
{
    description->SetText(details.description);
    leader->SetText(details.leaderDisplayName);
    memberCount->SetText(std::to_string(details.memberCount));
    yesBtn->SetIsEnabled(true);
}

void CancelGuildAppPopup::OnYesClicked()
{
    // The application is read again at the click, so it must still be cached then.
    Guilds().CancelApplication(Application().guildId, ReturnToLandingPage, ShowError());
}

} // namespace glimmets
