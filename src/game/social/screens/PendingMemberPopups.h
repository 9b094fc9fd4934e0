// The guild's side of applications and invitations.
#pragma once

#include "engine/widgets/controls/InputField.h"
#include "game/social/screens/GuildScreens.h"

namespace glimmets
{

struct PendingMemberRow
{
    PendingMember member;
    /// Takes the row off its list.
    Callback onRemoved;
};

/// A list of pending members, whose rows remove themselves once they are answered.
class PendingMembersPopup : public GuildListMenu
{
protected:
    /// Empties the list, and answers the callback that fills it again.
    GlimmetsGuildServer::Finished<std::vector<PendingMember>> BeginLoading();

private:
    void ShowPendings(const std::vector<PendingMember>& members);
    void Remove(int playerId);

    std::vector<PendingMemberRow> pendings;
};

class ManageApplicationsPopup : public PendingMembersPopup
{
public:
    static void Describe(Type<ManageApplicationsPopup>& type);

    void Show(const MenuContext& context) override;
};

class ManageApplicationItem : public DynamicContent::Cell<PendingMemberRow>
{
public:
    static void Describe(Type<ManageApplicationItem>& type);

    void OnAcceptClicked();
    void OnRejectClicked();

private:
    void Show(const PendingMemberRow& row) override;

    Handle<Label> displayName;
    Handle<Label> applied;
};

class ManageInvitationsPopop : public PendingMembersPopup
{
public:
    static void Describe(Type<ManageInvitationsPopop>& type);

    void Show(const MenuContext&) override { LoadInvitations(); }
    void OnInviteClicked();

private:
    void LoadInvitations();
};

class ManageInvitationsItem : public DynamicContent::Cell<PendingMemberRow>
{
public:
    static void Describe(Type<ManageInvitationsItem>& type);

    void OnRevokeClicked();

private:
    void Show(const PendingMemberRow& row) override;

    Handle<Label> displayName;
    Handle<Label> invited;
};

/// Invites a player by their id.
class InviteToGuildPopup : public MenuBase
{
public:
    static void Describe(Type<InviteToGuildPopup>& type);

    struct ContextData : MenuContextData
    {
        Callback OnInvited;
    };

    void Show(const MenuContext& context) override;
    void onInviteClicked();

private:
    void OnInvited();

    Handle<Label> guildName;
    Handle<Label> guildDescription;
    Handle<InputField> inviteeId;
};

} // namespace glimmets
