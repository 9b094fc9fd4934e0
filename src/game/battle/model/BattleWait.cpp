/*
 * Registers its holder with the running battle and remembers that battle weakly, so a wait neither
 * keeps it alive nor touches it once gone.
 */
#include "game/battle/model/BattleWait.h"

#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

void BattleWait::Hold()
{
    // Gives back an earlier place first, perhaps in another battle.
    Release();
    battle = GameStateManager::ActiveArenaData();
    if (const auto arena = battle.lock())
        arena->gameStateWaitlist.Register(this);
}

void BattleWait::Release()
{
    if (const auto arena = std::exchange(battle, {}).lock())
        arena->gameStateWaitlist.Unregister(this);
}

} // namespace glimmets
