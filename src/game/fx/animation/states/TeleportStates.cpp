/*
 * Times the hiding and showing of models against effects, clips and news from the battle. Entering
 * a state resets its timers, and its updates then work through the waits in order, ending each
 * with an effect or a clip. Heroes are hidden by ModelAbsence, which their spawn and transition
 * states also end on shutdown, so that an interrupted arrival does not leave the model switched
 * off. The boss spawn hides its actor through ActorUtils instead. All delays come from the same
 * tuning data.
 */
#include "game/fx/animation/states/TeleportStates.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/units/BossDataComponent.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/fx/animation/states/AnimationQueries.h"
#include "game/fx/effects/VFXActions.h"

namespace glimmets
{

namespace
{

const GlimmetCombatSettings::StageTransitionSettings& Tuning()
{
    return Database::Instance().GetItem<GlimmetCombatSettings>().stageTransitionTuning;
}

// A missing effect is logged, and must not hold the actor up.
void PlayTeleportEffect(const Handle<Actor>& actor, VFXTagActor tag)
{
    PlayVFXAction action;
    action.Initialize(actor);
    action.element = actor->Data().Get<ElementDataComponent>().GetElement();
    action.target = &actor->GetTransform();
    action.SetTag(tag);
    Guarded([&] { action.Execute(); });
}

} // namespace

// Started with 0.5 and given frames of 0.2, it leaves 0.3, then 0.1, then falls below zero,
// empties itself and answers true. Afterwards it answers false, as it does if it was never
// started, so false alone does not mean that time is left: ask IsOver for that.
bool SpawnDelay::Tick()
{
    if (!remaining || (*remaining -= Time::DeltaTime()) > 0)
        return false;
    remaining.reset();
    return true;
}

void ModelAbsence::Begin(const Actor& actor)
{
    // The root is remembered here so that End needs no actor.
    hiddenRoot = actor.Data().Get<AppearanceDataComponent>().PrefabSceneObject();
    hiddenRoot->SetActive(false);
}

void ModelAbsence::End()
{
    // The handle is emptied as it is read, so a second End, or one without a Begin, does nothing.
    // Shutdown can therefore call it in any phase.
    if (const Handle<SceneObject> root = std::exchange(hiddenRoot, {}))
        root->SetActive(true);
}

void AnimationState_Spawn_Hero::SubscribeToEvents()
{
    SubscribeToBroadcast<ActorEvents::ArenaIntro>([this] { arenaIntroHasPlayed = true; });
}

void AnimationState_Spawn_Hero::OnEnter()
{
    // Has to be settled first, since the next statement asks for the arena only if there is one.
    isBattleSpawn = GameStateManager::ActiveArenaData() != nullptr;
    // A revived hero arrives in the middle of someone's turn.
    arenaIntroHasPlayed = isBattleSpawn && GameStateManager::Arena().turnData.CurrentlySelected();
    if (!isBattleSpawn)
        return AnimationState_Spawn::OnEnter();
    // Both waits are set now, but neither counts down until UpdateBattleSpawn gets past the intro.
    teleportDelay.Start(Tuning().arenaIntroTeleportDelay);
    animDelay.Start(Tuning().arenaIntroTeleportAnimDelay);
    absence.Begin(*actor);
}

AnimStateID AnimationState_Spawn_Hero::OnUpdate()
{
    return isBattleSpawn ? UpdateBattleSpawn() : AnimationState_Spawn::OnUpdate();
}

// The waits run one after the other. With 0.5 and 0.3 seconds the effect plays about 0.5 after the
// intro, and the model with its clip about 0.8 after it.
AnimStateID AnimationState_Spawn_Hero::UpdateBattleSpawn()
{
    // Villains do not wait for the intro, and start counting at once.
    if (!arenaIntroHasPlayed && actor->Category() != ActorCategory::Villain)
        return AnimStateID::NONE;
    // This wait ends in the same frame that starts the clip below, so from here on there is a
    // TeleportIn clip to wait for.
    if (animDelay.IsOver())
        return WhenFinished(AnimTag::TeleportIn, AnimStateID::Idle);
    if (teleportDelay.Tick())
        PlayTeleportEffect(actor, VFXTagActor::TeleportIn);
    else if (teleportDelay.IsOver() && animDelay.Tick())
    {
        absence.End();
        ActorUtils::EnforceGlimmetYValue(actor);
        PlayAnimClip(AnimTag::TeleportIn);
    }
    return AnimStateID::NONE;
}

void AnimationState_Spawn_Boss::SubscribeToEvents()
{
    SubscribeToBroadcast<ActorEvents::StageReady>([this] { stageIsReady = true; });
}

void AnimationState_Spawn_Boss::OnEnter()
{
    ActorUtils::SetActorVisible(actor, false);
    stageIsReady = false;
    spawnDelay.Start(Tuning().bossTeleportInDelay);
}

AnimStateID AnimationState_Spawn_Boss::OnUpdate()
{
    if (spawnDelay.IsOver())
        return WhenFinished(AnimTag::TeleportIn, AnimStateID::Idle);
    // The readiness check comes first so that the delay does not count down before the stage is
    // ready.
    if (stageIsReady && spawnDelay.Tick())
    {
        ActorUtils::SetActorVisible(actor, true);
        PlayAnimClip(AnimTag::TeleportIn);
        PlayTeleportEffect(actor, VFXTagActor::TeleportIn);
    }
    return AnimStateID::NONE;
}

void AnimationState_Hero_StageTransition::OnEnter()
{
    step = StageTransitionState::Begin;
    // The state can be entered again at a later stage, and old times would cut its waits short.
    teleportInDelayTimer = teleportInAnimDelayTimer = 0;
    PlayAnimClip(AnimTag::Cheer);
}

AnimStateID AnimationState_Hero_StageTransition::OnUpdate()
{
    if (step == StageTransitionState::TeleportIn)
        return WhenFinished(AnimTag::TeleportIn, AnimStateID::Idle);
    // Relies on the order of the enum: the steps up to TeleportOut leave, and those after it
    // arrive. A new step must be declared on the right side.
    if (step <= StageTransitionState::TeleportOut)
        UpdateLeaving();
    else
        UpdateArriving();
    return AnimStateID::NONE;
}

// If the battle is ready before the cheer has finished, the hero goes from Begin straight to
// TeleportOut. Otherwise Idle fills the gap until it is.
void AnimationState_Hero_StageTransition::UpdateLeaving()
{
    const ArenaStateData& battle = GameStateManager::Arena().stateData;
    if (step == StageTransitionState::TeleportOut)
    {
        // The end of the clip just hides the model. Moving on is up to the battle, so this may
        // repeat for several frames.
        if (IsAnimFinished(AnimTag::TeleportOut))
            absence.Begin(*actor);
        if (battle.stageTransitionTeleportOutComplete)
            step = StageTransitionState::TeleportInDelay;
    }
    else if (step == StageTransitionState::Begin && IsAnimFinished(AnimTag::Cheer))
    {
        step = StageTransitionState::Idle;
        PlayAnimClip(AnimTag::Idle);
    }
    else if (battle.stageTransitionBeginComplete)
    {
        step = StageTransitionState::TeleportOut;
        PlayTeleportEffect(actor, VFXTagActor::TeleportOut);
        PlayAnimClip(AnimTag::TeleportOut);
    }
}

void AnimationState_Hero_StageTransition::UpdateArriving()
{
    if (step == StageTransitionState::TeleportInDelay)
    {
        teleportInDelayTimer += Time::DeltaTime();
        // With a delay of 0.5 and frames of 0.2, the times 0.2 and 0.4 wait and 0.6 goes on.
        if (teleportInDelayTimer <= Tuning().stageTransitionTeleportDelay)
            return;
        step = StageTransitionState::TeleportInAnimDelay;
        // Returning here keeps the second timer from counting until the next frame.
        return PlayTeleportEffect(actor, VFXTagActor::TeleportIn);
    }
    teleportInAnimDelayTimer += Time::DeltaTime();
    if (teleportInAnimDelayTimer <= Tuning().stageTransitionTeleportAnimDelay)
        return;
    step = StageTransitionState::TeleportIn;
    absence.End();
    if (const ActorModel* model = AnimationQueries::ModelOf(*actor))
        model->GetPivotPoint()->ResetRotation();
    // The last clip started was TeleportOut, and a crossfade would blend out of it.
    PlayAnimClip(AnimTag::TeleportIn, Cut);
}

void AnimationState_Death_Hero::OnEnter()
{
    AnimationState_Death::OnEnter();
    PlayTeleportEffect(actor, VFXTagActor::TeleportOut);
}

void AnimationState_Death_Hero::OnExit()
{
    // Some fallen heroes stay in the arena, and must leave no shadow there.
    actor->Data().Get<AppearanceDataComponent>().SetVisible(false);
    AnimationState_Death::OnExit();
}

void AnimationState_Death_Boss::OnEnter()
{
    // Must be read before the base enters, because that plays Clip(), which chooses between dying
    // and fleeing by this flag.
    isLastAppearance = actor->Data().Get<BossDataComponent>().IsLastAppearance();
    AnimationState_Death::OnEnter();
    if (!isLastAppearance)
        PlayTeleportEffect(actor, VFXTagActor::TeleportOut);
}

} // namespace glimmets
