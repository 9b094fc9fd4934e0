/*
 * Runs the passage between two stages as a row of timed steps, one of them handled in each update.
 * OnEnter records both stage positions, prepares the new stage and heals the heroes; OnUpdate then
 * works through the steps, and BeginStep restarts the clock they share. The old scenery stays
 * until the heroes stand on the new stage. A subclass decides which states follow, and a surrender
 * cuts the row short at the next update.
 */
#include "game/battle/states/common/StageTransitionState.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ApplyHealAction.h"
#include "game/actors/creation/ActorManager.h"
#include "game/battle/cameras/ArenaCameraManager.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"

namespace glimmets::GameStates::Arena::Common
{
namespace
{

constexpr float stageClearDuration = 0.75f;

const GlimmetCombatSettings::StageTransitionSettings& Tuning()
{
    return Database::Instance().GetItem<GlimmetCombatSettings>().stageTransitionTuning;
}

// Heroes and villains are not among these categories, so the later clean-up leaves them alone.
ActorList AliveScenery()
{
    using enum ActorCategory;
    ActorList actors;
    for (const ActorCategory category : {Obstacle, Construct, PowerUp, Zone})
        std::ranges::copy(ActorUtils::GetAliveActorsByCategory(category), std::back_inserter(actors));
    return actors;
}

} // namespace

void StageTransitionState::OnEnter()
{
    BattleLoader& loader = *Battle().battleLoader;
    Battle().teamData.OnNewStage();
    // Gathered before PrepareStage, so that nothing belonging to the new stage can end up in the
    // list to be discarded.
    leftoverActors = AliveScenery();
    prevStagePosition = loader.GetStagePosition(Progress().currentStageIndex);
    Turn().ClearSelection();
    // Moves the current stage index on, which is why the position is read once before it and once
    // after. Going from stage 0 to stage 1, the first read gives the position of 0 and the second
    // that of 1.
    Progress().OnStageTransition();
    loader.PrepareStage(Progress().currentStageIndex);
    nextStagePosition = loader.GetStagePosition(Progress().currentStageIndex);
    BattleScreens::ShowWave();
    HealHeroes();
    banner.Show("ARENA_MSG_STAGE_CLEAR", {.duration = stageClearDuration});
    BeginStep(ETransitionState::Cheer);
    Broadcast<ActorEvents::BeforeStageTransition>();
}

void StageTransitionState::OnUpdate()
{
    if (Progress().userSurrendered)
        return MoveToGameOverState();
    switch (transitionState)
    {
    case ETransitionState::Cheer:
        return Cheer();
    case ETransitionState::TeleportOut:
        if (HasLasted(Tuning().durationTransitionOut))
            BeginStep(ETransitionState::MoveCamera);
        return;
    case ETransitionState::MoveCamera:
        return MoveCamera();
    case ETransitionState::TeleportIn:
        return TeleportIn();
    case ETransitionState::CleanUpPreviousStage:
        return CleanUpPreviousStage();
    case ETransitionState::WaitForIdle:
        if (ActorUtils::AreAllActorsIdle())
            BeginStep(ETransitionState::MoveToNextGameState);
        return;
    case ETransitionState::MoveToNextGameState:
        return MoveToNextState();
    }
}

void StageTransitionState::BeginStep(ETransitionState step)
{
    transitionState = step;
    timeInStep = 0;
}

// Tests before it counts, so a duration of zero passes in the first frame. With a duration of 1
// and frames of 0.5, two calls answer false and the third answers true. Time beyond the duration
// is not carried over, as BeginStep sets the clock back to zero.
bool StageTransitionState::HasLasted(float duration)
{
    if (timeInStep >= duration)
        return true;
    timeInStep += Time::DeltaTime();
    return false;
}

void StageTransitionState::HealHeroes() const
{
    for (const Handle<Actor>& hero : Battle().teamData.PlayerTeam()->GetAliveMemberActors())
    {
        // The hero is both healer and target, and the tuned value is a percentage of that hero's
        // own health, not a fixed amount.
        ApplyHealAction heal(hero, hero, ValuePackage::Of(Tuning().healthRegenPercentage),
                             Healing::Attributes::PercentOfTargetHealth);
        heal.Initialize(hero);
        heal.Execute();
    }
}

void StageTransitionState::Cheer()
{
    if (!HasLasted(Tuning().durationCheer))
        return;
    Progress().OnStageTransitionBeginComplete();
    BeginStep(ETransitionState::TeleportOut);
}

void StageTransitionState::MoveCamera()
{
    // Counts for itself instead of using HasLasted, because the elapsed share is needed to place
    // the camera: 0.5 of 2 seconds puts it a quarter of the way. On arrival the exact end position
    // is set, so a long frame cannot overshoot, and a duration of zero never reaches the division.
    timeInStep += Time::DeltaTime();
    const bool hasArrived = timeInStep >= Tuning().durationMoveCamera;
    ArenaCameraManager::Instance().ArenaCamera().GetTransform().SetPosition(
        hasArrived ? nextStagePosition
                   : Vector3::Slerp(prevStagePosition, nextStagePosition, timeInStep / Tuning().durationMoveCamera));
    if (!hasArrived)
        return;
    Progress().OnStageTransitionTeleportOutComplete();
    Battle().battleLoader->MoveHeroesToStageLayout(Progress().currentStageIndex);
    BeginStep(ETransitionState::TeleportIn);
    // Sent last, so that listeners find the heroes already placed on the new stage.
    Broadcast<ActorEvents::StageReady>();
}

void StageTransitionState::TeleportIn()
{
    if (!HasLasted(Tuning().stageTransitionMessageDelay))
        return;
    if (Progress().CurrentStageIsFinalStage())
        banner.Show("ARENA_MSG_STAGE_FINAL");
    else
        banner.ShowStageIntro(Progress().currentStageIndex);
    // The index counts from 0 and the event from 1, so index 1 is announced as 2.
    EventManager::NotifyEvent("Transition Complete", StageTransitionEventArgs(Progress().currentStageIndex + 1));
    Progress().OnStageTransitionTeleportInComplete();
    BeginStep(ETransitionState::CleanUpPreviousStage);
}

void StageTransitionState::CleanUpPreviousStage()
{
    // The list is emptied before the loop starts, so the state holds no handles to actors that are
    // being discarded.
    ActorManager& actors = ActorManager::Instance();
    // One may have gone by itself meanwhile, or with another.
    for (const Handle<Actor>& actor : std::exchange(leftoverActors, {}))
        if (actors.IsRegistered(actor))
            actors.DiscardActor(actor);
    // The index already names the new stage, so the one left behind is one lower.
    Battle().battleLoader->DisableStage(Progress().currentStageIndex - 1);
    BeginStep(ETransitionState::WaitForIdle);
}

} // namespace glimmets::GameStates::Arena::Common
