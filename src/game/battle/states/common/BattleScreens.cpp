#include "game/battle/states/common/BattleScreens.h"

#include "game/battle/loading/BattleLoader.h"
#include "game/battle/model/ArenaData.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

MenuManager& Menus()
{
    return MenuManager::Instance();
}

} // namespace

void BattleScreens::OpenHud(const std::shared_ptr<ArenaData>&)
{
    // TODO(wire): RemoveFirst<BattleStartMenu>(false), on a boss tile RemoveFirst<BossBattleInfoPopup>(false), then
    // push ArenaHUDMenu as a screen
}

void BattleScreens::OpenArenaMenu(const std::shared_ptr<ArenaData>&)
{
    // TODO(wire): push ArenaMenu as a popup
}

bool BattleScreens::IsPreparing()
{
    return Menus().Transition().IsMenuPreparing();
}

Handle<Tracked> BattleScreens::AssetBucket()
{
    // TODO(wire): the first ArenaMenu
    return Menus();
}

void BattleScreens::Close(bool)
{
    // TODO(wire): remove ActiveAbilityPanel, ArenaMenu and ArenaHUDMenu
}

void BattleScreens::ShowObjectives()
{
    // TODO(wire): ArenaHUDMenu::DisplayPauseButtonObjectives
}

void BattleScreens::ShowIntro(const ArenaData&)
{
    // TODO(wire): UIArenaRoundCounter::SetMode, ArenaHUDMenu::ShowIntro
}

void BattleScreens::ShowPlayerTurn()
{
    // TODO(wire): ArenaHUDMenu::ShowPlayerTurn
}

void BattleScreens::ShowEnemyTurn()
{
    // TODO(wire): ArenaHUDMenu::ShowEnemyTurn
}

void BattleScreens::ShowWave()
{
    // TODO(wire): UIArenaRoundCounter::SetWaveCount
}

void BattleBanner::Show(const std::string&, const Options&)
{
    // TODO(wire): push ArenaMessagePopup, and remember it once it is shown
    hasAppeared = true;
}

void BattleBanner::ShowStageIntro(int stageIndex)
{
    Show(LocalizeUtils::GetString("ARENA_MSG_STAGE_INTRO", stageIndex + 1), {.isLocalized = true});
}

void BattleBanner::Forget()
{
    popup = nullptr;
    hasAppeared = false;
}

bool BattleBanner::IsAnimating() const
{
    // TODO(wire): ArenaMessagePopup::IsMessageAnimating
    return false;
}

} // namespace glimmets
