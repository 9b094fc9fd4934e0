/*
 * Switches automatic play on and off for a battle and hands out the permission for it as a reward.
 * The permission is fixed when a controller is built; the developer's switch is shared by all
 * controllers and does not change it.
 */
#include "game/battle/rules/AutoPlayController.h"

#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/battle/rules/GameRules.h"
#include "game/data/Database.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/maps/data/BaseTileData.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/UnlockPassivePlayReward.h"

namespace glimmets
{

void AutoPlayController::ToggleAutoPlay()
{
    // Flipped before the event, so a listener that asks the controller sees the new mode.
    isInAutoPlayMode = !isInAutoPlayMode;
    OnAutoPlayModeChange(isInAutoPlayMode);
}

void AutoPlayController::TryAwardPassivePlay(BaseTileData& missionData)
{
    Database& database = Database::Instance();
    const std::string& name = database.GetItem<GlimmetCombatSettings>().passivePlay.passivePlayUnlockRulesetName;
    // The reward takes shared ownership of the tile, so the tile must already be held by a
    // shared_ptr.
    if (missionData.ShouldUnlockPassivePlay(database.GetItem<GameRulesDatabaseItem>().GetRuleSetByName(name)))
        Game::user()->AddPendingReward(
            std::make_shared<UnlockPassivePlayReward>(missionData.shared_from_this(), ERewardSource::UnlockBattleMode));
}

#if GLIMMETS_DEVELOPER
// Called with false it just reports the switch; with true it flips it first and reports the new
// value.
bool AutoPlayController::CheatUnlockPassivePlayButtonClicked(bool change)
{
    if (change)
        *isDebugAutoPlayEnabled = !*isDebugAutoPlayEnabled;
    return *isDebugAutoPlayEnabled;
}
#endif

CHEAT_VALUE("Test Modes/Auto Battle", AutoPlayController::CheatUnlockPassivePlayButtonClicked);

} // namespace glimmets
