/*
 * Supplies the mission's own part of the shared stage states: what is loaded and reported before
 * play, which music the intro gets, and which state comes next. Initialization leads to the intro,
 * and the intro to the first player turn. After a stage transition the mission goes on with
 * another player turn or ends in GameOverState.
 */
#include "game/battle/states/pve/StageStates.h"

#include "game/battle/states/pve/GameOverState.h"
#include "game/battle/states/pve/TurnStates.h"
#include "game/data/Database.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/fx/cinematics/CinematicPlayer.h"
#include "game/fx/effects/VFXCollections.h"
#include "game/maps/data/BaseTileData.h"

namespace glimmets::GameStates::Arena::Pve
{

void GameInitState::PreloadData()
{
    using namespace Reporting;
    const BaseTileData& tile = *Battle().missionData;
    Report("pve_start", {PlayerStatsZRVObject(), MenuZRVObject(), BattleStatsZRVObject(), GuildBattleZRVObject(tile),
                         GuildEventZRVObject(), TeamStatsZRVObject(), PvEZRVObject(tile, PvEZRVObject::EState::start)});
    PrecacheEffects();
    // The group may be absent; then no coin effects are cached and loading carries on.
    if (const auto* coins =
            Database::Instance().GetItem<VFXGlobalDatabaseItem>().GetVfxGroup(VFXTagGlobal::SoftCurrencyDrop))
        coins->PrepareCache();
    if (!tile.IntroCinematic().empty())
        CinematicPlayer::Instance().PreloadSequence(tile.IntroCinematic());
}

void GameInitState::MoveToNextState()
{
    stateMachine.SetState<ArenaIntroState>();
}

void ArenaIntroState::MoveToNextState()
{
    stateMachine.SetState<StartPlayerTurnState>();
}

std::string ArenaIntroState::MusicGroup() const
{
    // Only a boss mission replaces the music; the others keep the choice of the shared intro.
    return Battle().missionData->IsBoss() ? "BossMusic" : Common::ArenaIntroState::MusicGroup();
}

void StageTransitionState::MoveToNextState()
{
    EventManager::NotifyEvent("Tutorial.CheckBattleStage");
    stateMachine.SetState<StartPlayerTurnState>();
}

void StageTransitionState::MoveToGameOverState()
{
    stateMachine.SetState<GameOverState>();
}

} // namespace glimmets::GameStates::Arena::Pve
