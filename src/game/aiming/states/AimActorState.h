// The state in which the selected actor is aimed and launched. It turns touches into a selection, a heading and a
// power, and shows the course in every frame. While the actor's brain holds an intent it only waits for the launch.
// Each mode derives its own, to say where the battle goes next.
#pragma once

#include "game/actors/events/ActorEvent.h"
#include "game/aiming/hud/AimDisplay.h"
#include "game/aiming/launch/DragAim.h"
#include "game/aiming/states/SpinUpEffect.h"
#include "game/battle/machine/GameState.h"

namespace glimmets
{

class ArenaTurnData;
class LaunchDataComponent;

namespace GameStates::Arena::Common
{

class AimActorState : public GameState
{
public:
    using GameState::GameState;

    // The name of the actor that the shot being aimed would strike first; empty when there is none.
    static const std::string& TargetedActorName() { return *targetedActorName; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    virtual void MoveToGameOverState() = 0;
    virtual void MoveToPostLaunchState() = 0;
    virtual void MoveToLaunchState() = 0;
    virtual void MoveToTriggeredAbilityState() = 0;
    virtual void MoveToAIPlanningState() = 0;

private:
    ArenaTurnData& TurnData() const;
    Handle<Actor> CurrentlySelected() const;
    std::vector<std::pair<ActorEventKind, ActorDelegate>> Broadcasts();
    void UpdateSelectionData(Actor& actor);
    void EndAction();

    void OnPress(bool isDown);
    // Aims a release that the held-back aim had yet to catch up with from where it was let go; true when it did.
    bool AimQuickPull();
    void LetGo(bool aimedAtRelease);
    void FollowRelease();
    void HandleHeroTouchSelection(bool isDown);
    bool HasLeftPendingSelection(Vector3 position) const;
    void ClearHeroTouchSelection() { pendingTouchSelectionActor = nullptr; }

    void UpdateAiming();
    void UpdatePause(Vector3 position);
    void Steer(Vector3 position);
    void SetPower(float aimMagnitude);
    void ResetPower();
    std::shared_ptr<PredictedPath> UpdateShotLine();
    void TryToLaunchSelected();
    void CancelAim();

    void OnActorLaunch();
    void OnNewActorSelected(const ActorEvent& event);
    void OnTriggeredAbilityAiming() { MoveToTriggeredAbilityState(); }
    void OnTriggeredAbilityInitiated() { EndAction(); }
    void OnAutoPlayModeChange(bool autoPlayEnabled);

    static inline RunState<std::string> targetedActorName;

    AimDisplay display;
    Handle<LaunchDataComponent> launchData;
    bool currentSelectionIsAJumper = false;
    bool currentSelectionIsASupport = false;
    float maxPowerForActor = 0;
    SpinUpEffect spinUp;

    bool isPressed = false;
    InputDelay inputDelay;
    // The held-back place that the aim last steered by, while pressed.
    std::optional<Vector3> lastSteeredPosition;
    DragAim aim;
    // A release whose line is still being shown before the shot follows it; letGoIsShown once it has been drawn.
    bool isLettingGo = false;
    bool letGoIsShown = false;
    bool isAimPaused = false;
    // When the finger left the screen during a pause.
    std::optional<float> pauseTimeStamp;
    Handle<Actor> pendingTouchSelectionActor;
    Vector3 touchSelectionInitialPosition;
};

} // namespace GameStates::Arena::Common

} // namespace glimmets
