// Managing the members of the player's guild.
#pragma once

#include "game/social/screens/GuildScreens.h"

namespace glimmets
{

/// The members, and the way to those who are still pending.
class MyGuildMembersPopup : public GuildListMenu
{
public:
    static void Describe(Type<MyGuildMembersPopup>& type);

    void Show(const MenuContext& context) override;
    void OnGainFocus(const MenuContext& context) override;
    void AcceptOrInviteClicked();

private:
    void Refresh();
    void ShowDetails();
    void ShowMembers();

    Handle<Label> leader;
    Handle<Label> members;
    Handle<Label> pending;
    Handle<SceneObject> pendingsBtn;
    Handle<Label> pendingsBtnLabel;
    /// The popup of the pending may have admitted members.
    bool isStale = false;
};

/// Promotes, demotes, kicks or crowns one member.
class ManageMemberPopup : public MenuBase
{
public:
    static void Describe(Type<ManageMemberPopup>& type);

    struct Context : MenuContextData
    {
        Context(int guildId, int myGuildMembersIndex) : GuildId(guildId), MyGuildMembersIndex(myGuildMembersIndex) {}

        int GuildId;
        int MyGuildMembersIndex;
    };

    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;
    void OnNavigationBack() override;
    float GetSecondsUntilTokenClean() const override { return -1; }

    void onPromoteClicked() { ChangeRank(-1, "guild_promote"); }
    void onDemoteClicked() { ChangeRank(1, "guild_demote"); }
    void onKickClicked();
    void onMakeLeaderClicked();

private:
    void ChangeRank(int change, const char* eventName);
    /// A callback that reports the event and shows the member's new rank.
    Callback RankChanged(const char* eventName);

    Handle<Label> memberName;
    Handle<Label> joined;
    Handle<Label> rank;
    /// The very record in the cached list, which the replies update.
    GuildMember details;
};

} // namespace glimmets
