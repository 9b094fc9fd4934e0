// The player's side of joining, applying and being invited.
#pragma once

#include "engine/widgets/controls/InputField.h"
#include "game/social/screens/GuildScreens.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

/// The invitations that the guild client has cached.
class MyInvitationsPopup : public GuildListMenu
{
public:
    static void Describe(Type<MyInvitationsPopup>& type);

    struct ItemContext
    {
        PendingGuild invitation;
        Callback onAccepted;
        Callback onDeclined;
    };

    void Show(const MenuContext& context) override;

private:
    void RefreshList();
    void OnDeclined();

    /// Tells the id by which others can invite the player.
    Handle<Label> playerIdLabel;
};

class MyInvitationItem : public DynamicContent::Cell<MyInvitationsPopup::ItemContext>
{
public:
    static void Describe(Type<MyInvitationItem>& type);

    void OnAcceptClicked();
    void OnDeclineClicked();

private:
    void Show(const MyInvitationsPopup::ItemContext& row) override;

    Handle<Label> guildName;
    Handle<Label> invited;
};

/// The guilds of one language, a page at a time.
class JoinGuildPopup : public GuildListMenu
{
public:
    static void Describe(Type<JoinGuildPopup>& type);

    void Show(const MenuContext& context) override;

    void OnRefreshClicked();
    void OnPrevClicked() { ShowPage(currentPage - 1); }
    void OnNextClicked() { ShowPage(currentPage + 1); }

private:
    static constexpr int pageSize = 8;

    void ShowPage(int page);
    void OnGotGuilds(const std::vector<GlimmetsGuildSummary>& guilds);

    Handle<InputField> language;
    Handle<UIButton> prevBtn;
    Handle<UIButton> nextBtn;
    int currentPage = 0;
};

class JoinGuildItem : public DynamicContent::Cell<GlimmetsGuildSummary>
{
public:
    static void Describe(Type<JoinGuildItem>& type);

    void OnJoinOrApplyClicked();

private:
    void Show(const GlimmetsGuildSummary& guild) override;

    Handle<Label> displayName;
    Handle<Label> nation;
    Handle<Label> memberCount;
    Handle<SceneObject> joinOrApplyBtn;
    Handle<Label> joinOrApply;
    Handle<Label> unavailable;
};

/// The guild that the player has applied to, and the way to withdraw.
class CancelGuildAppPopup : public MenuBase
{
public:
    static void Describe(Type<CancelGuildAppPopup>& type);

    void Show(const MenuContext& context) override;
    void OnYesClicked();

private:
    void ShowDetails(const GlimmetsGuildDetails& details);

    Handle<Label> guildName;
    Handle<Label> description;
    Handle<Label> leader;
    Handle<Label> memberCount;
    Handle<UIButton> yesBtn;
};

} // namespace glimmets
