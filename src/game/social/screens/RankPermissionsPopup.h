#pragma once

#include "engine/widgets/controls/Toggle.h"
#include "game/social/guilds/GuildUtils.h"
#include "game/social/screens/GuildScreens.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

/// Shows and edits what each rank may do. Changes that were not saved are dropped with the rank on show.
class RankPermissionsPopup : public GuildListMenu
{
public:
    static void Describe(Type<RankPermissionsPopup>& type);

    struct ItemContext
    {
        GuildPermission permission = GuildPermission::None;
        bool isGranted = false;
    };
    /// Shared with its row, which writes the player's choice into it.
    using Item = std::shared_ptr<ItemContext>;

    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext&) override { ShowRank(GuildRank::Leader); }

    void OnRankOneClicked() { ShowRank(GuildRank::Leader); }
    void OnRankTwoClicked() { ShowRank(GuildRank::Officer); }
    void OnRankThreeClicked() { ShowRank(GuildRank::Member); }
    void OnSaveClicked();

private:
    void ShowRank(int rank);

    Handle<UIButton> rankBtn1;
    Handle<UIButton> rankBtn2;
    Handle<UIButton> rankBtn3;
    std::optional<std::map<int, int>> permissionsByRank;
    int activeRank = GuildRank::Leader;
    std::vector<Item> items;
};

class RankPermissionsItem : public DynamicContent::Cell<RankPermissionsPopup::Item>
{
public:
    static void Describe(Type<RankPermissionsItem>& type);

    void OnCheckChanged() { item->isGranted = checkbox->Value(); }

private:
    void Show(const RankPermissionsPopup::Item& row) override;

    Handle<Toggle> checkbox;
    Handle<Label> permissionName;
};

} // namespace glimmets
