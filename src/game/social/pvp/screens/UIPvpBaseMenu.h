// The ladder's front screen: the player's standing above the home, tiers and leaderboard tabs.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/social/pvp/PvpService.h"
#include "game/ui/buttons/UITab.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class UIPvpBaseMenu : public MenuBase
{
public:
    static void Describe(Type<UIPvpBaseMenu>& type);
    static std::string TierName(ETier tier);
    static std::string DivisionName(EDivision division);

    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;

private:
    void Update() override;
    void OnDivisionRank(ETier tier, EDivision division);

    Handle<Label> tierLabel;
    Handle<Label> divisionLabel;
    Handle<Label> rankLabel;
    Handle<UITabbedPanelController> tabController;
};

/// The way in, for the hub.
class UIPvpButton : public Component
{
public:
    static void Describe(Type<UIPvpButton>& type) { type.Method("OpenLadder", &UIPvpButton::OpenLadder); }
    void OpenLadder();
};

} // namespace glimmets
