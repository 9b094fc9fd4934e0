// Heroes and bosses come and go in a beam of their element: at the start, between stages, and when they are beaten.
#pragma once

#include "game/fx/animation/states/SingleClipStates.h"

namespace glimmets
{

// A wait in scaled time that runs out exactly once, even if it is 0.
class SpawnDelay
{
public:
    void Start(float seconds) { remaining = seconds; }
    bool IsOver() const { return !remaining; }
    // Counts this frame, and answers whether it was the last.
    bool Tick();

private:
    std::optional<float> remaining;
};

// Switches a model off while its actor is away.
class ModelAbsence
{
public:
    void Begin(const Actor& actor);
    // Also after the actor has given its model back.
    void End();

private:
    Handle<SceneObject> hiddenRoot;
};

// In a battle, waits unseen for the arena's intro. In a menu, simply appears.
class AnimationState_Spawn_Hero : public AnimationState_Spawn
{
private:
    void SubscribeToEvents() override;
    void OnEnter() override;
    void OnShutdown() override { absence.End(); }
    AnimStateID OnUpdate() override;
    AnimStateID UpdateBattleSpawn();

    bool isBattleSpawn = false;
    bool arenaIntroHasPlayed = false;
    SpawnDelay teleportDelay;
    SpawnDelay animDelay;
    ModelAbsence absence;
};

// Waits unseen until its stage is ready.
class AnimationState_Spawn_Boss : public AnimationStateBase
{
public:
    AnimationState_Spawn_Boss() : AnimationStateBase(AnimStateID::Spawn) {}

private:
    void SubscribeToEvents() override;
    void OnEnter() override;
    AnimStateID OnUpdate() override;

    bool stageIsReady = false;
    SpawnDelay spawnDelay;
};

// Cheers, leaves, and comes back when the battle has moved the hero to the next stage.
class AnimationState_Hero_StageTransition : public AnimationStateBase
{
public:
    AnimationState_Hero_StageTransition() : AnimationStateBase(AnimStateID::StageTransition) {}

private:
    enum class StageTransitionState
    {
        Begin,
        Idle,
        TeleportOut,
        TeleportInDelay,
        TeleportInAnimDelay,
        TeleportIn
    };

    void OnEnter() override;
    void OnShutdown() override { absence.End(); }
    AnimStateID OnUpdate() override;
    void UpdateLeaving();
    void UpdateArriving();

    StageTransitionState step = StageTransitionState::Begin;
    float teleportInDelayTimer = 0;
    float teleportInAnimDelayTimer = 0;
    ModelAbsence absence;
};

class AnimationState_Death_Hero : public AnimationState_Death
{
private:
    void OnEnter() override;
    void OnExit() override;
};

// A boss that will be met again flees instead of dying.
class AnimationState_Death_Boss : public AnimationState_Death
{
private:
    void OnEnter() override;
    AnimTag Clip() const override { return isLastAppearance ? AnimTag::Death : AnimTag::TeleportOut; }

    bool isLastAppearance = true;
};

} // namespace glimmets
