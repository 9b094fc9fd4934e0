/*
 * Ends a battle as a chain of substates that OnUpdate moves along: MustWait tells whether the
 * current one may be passed, and DoStep does its work. A subclass supplies the rewards and the
 * save, and may replace the server call; it answers through syncComplete and OnSaveComplete. The
 * save starts before the post-battle screens open and is awaited only after the arena is cleared.
 */
#include "game/battle/states/common/GameOverState.h"

#include "game/actors/creation/ActorManager.h"
#include "game/actors/model/ActorModelCache.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/cameras/ArenaCameraManager.h"
#include "game/battle/cameras/ArenaCameraTransitioner.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaEntityManager.h"
#include "game/battle/states/common/BattleScreens.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/fx/audio/SoundManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/RewardFactory.h"

namespace glimmets::GameStates::Arena::Common
{

void GameOverState::OnEnter()
{
    Progress().DetermineBattleResult();
    Broadcast<ActorEvents::GameOver>(GameOverPayload(Progress().battleResult));
    BattleScreens::HidePauseButton();
    SoundManager::Instance().MusicPlayer().Play("IntroMusic");
    timeInState = 0;
    currentSubstate = EGameOverSubstate::ServerSync;
}

void GameOverState::OnUpdate()
{
    timeInState += Time::DeltaTime();
    // The substate moves on before its step runs, so a step sees its successor as current.
    // ServerSync, for example, runs with WaitForSync already set; an answer that comes at once
    // lets the next frame pass. WaitForExit holds for good, so the increment never leaves the
    // enum.
    if (!MustWait())
        DoStep(std::exchange(currentSubstate, EGameOverSubstate(static_cast<int>(currentSubstate) + 1)));
}

bool GameOverState::MustWait() const
{
    switch (currentSubstate)
    {
    case EGameOverSubstate::ServerSync:
    case EGameOverSubstate::SaveResult:
        // The hub drops what it is given while a request that the player waits for is pending.
        return NetworkManager::Instance()->IsUIDesired();
    case EGameOverSubstate::WaitForSync:
        return !syncComplete;
    case EGameOverSubstate::Wait:
        // Counted from OnEnter and not from the start of this substate: if the sync took 1 second,
        // about half a second is left to wait. A player who surrendered does not wait at all.
        return timeInState <= MenuDelay && !Progress().userSurrendered;
    case EGameOverSubstate::WaitForSave:
        return !saveComplete;
    case EGameOverSubstate::WaitForExit:
        return true;
    default:
        return false;
    }
}

void GameOverState::DoStep(EGameOverSubstate step)
{
    switch (step)
    {
    case EGameOverSubstate::ServerSync:
        return SyncWithServer();
    case EGameOverSubstate::CollectRewards:
        return SettleRewards();
    case EGameOverSubstate::SaveResult:
        // Cleared before the save is asked for, since a save that finishes within the call would
        // otherwise have its answer wiped out.
        saveComplete = false;
        return SaveBattleResult(Progress().battleResult);
    case EGameOverSubstate::DisplayPostBattle:
        return DisplayPostBattle();
    case EGameOverSubstate::CleanUp:
        return CleanUp();
    default:
        return;
    }
}

void GameOverState::SettleRewards()
{
    using enum ERewardSource;
    // Only fills the pending list. Granting or clearing it here, a substep before SaveResult,
    // means that the save comes after the rewards are settled.
    CollectRewards(Progress().battleResult);
    if (IsWon())
        Game::user()->GrantPendingRewards(RepeatableMission | MissionComplete | UnlockBattleMode);
    else
        Game::user()->ClearPendingRewards();
}

void GameOverState::AddReward(const RewardedItem& item, ERewardSource source)
{
    // The factory may give nothing for an item, which is then left out.
    if (RewardPtr reward = RewardFactory::Create(item, source))
        Game::user()->AddPendingReward(std::move(reward));
}

void GameOverState::DisplayPostBattle()
{
    BattleScreens::Close(false);
}

void GameOverState::CleanUp()
{
    ArenaCameraTransitioner::Instance().ResetAnimator();
    ArenaCameraManager::Instance().PopArenaCameras();
    ActorManager::Instance().DiscardAllActorsWithFilter(ActorFilterType::Combat);
    ActorManager::Instance().ClearCache();
    ActorModelCache::Instance().Clear();
    Battle().battleLoader->CleanUp();
    PrefabCacheManager::Instance().ClearCache();
    ArenaEntityManager::Destroy();
}

void GameOverState::OnSaveComplete()
{
    Progress().OnGameOverFinished();
    saveComplete = true;
}

void GameOverState::Exit()
{
    Battle().dataTracker->Shutdown();
    // A battle begun since this one ended keeps its heroes turned as it needs them.
    if (GameStateManager::Instance().CurrentGSM() == &stateMachine)
        PivotPoint::SetUseBattleRotations(false);
    EventManager::NotifyEvent("Arena.Exit");
    // Must stay last: the machine goes with this call, and this state's members must not be used
    // after it.
    GameStateManager::Instance().ShutdownStateMachine(stateMachine);
}

} // namespace glimmets::GameStates::Arena::Common
