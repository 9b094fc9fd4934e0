#include "game/aiming/states/AimActorState.h"

#include "engine/core/Time.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/aiming/ai/Brain.h"
#include "game/aiming/launch/DynamicTuningHelper.h"
#include "game/aiming/launch/InputHandler.h"
#include "game/aiming/launch/LaunchDataComponent.h"
#include "game/battle/machine/GameStateMachine.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/data/Database.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/MathUtil.h"
#include "game/foundation/TimeUtils.h"
#include "game/ui/input/TarnwickInput.h"

namespace glimmets
{

namespace GameStates::Arena::Common
{

namespace
{

constexpr float touchRayLength = 1000;
// Closer than this, in degrees, the model faces its aim.
constexpr float facingTolerance = 0.01f;

const GlimmetCombatSettings& Settings()
{
    return Database::Instance().GetItem<GlimmetCombatSettings>();
}

// The model turns to its aim at a bounded speed.
void TurnTowards(PivotPoint& pivot, float aimRotation)
{
    const float maxTurn = Time::DeltaTime() * Settings().inputTuning.heroAimRotationSpeed;
    pivot.SetRotation(Math::MoveTowardsAngle(pivot.GetPivotRotation(), aimRotation, maxTurn));
}

} // namespace

ArenaTurnData& AimActorState::TurnData() const
{
    return stateMachine.GetArenaData()->turnData;
}

Handle<Actor> AimActorState::CurrentlySelected() const
{
    return TurnData().CurrentlySelected();
}

std::vector<std::pair<ActorEventKind, ActorDelegate>> AimActorState::Broadcasts()
{
    using namespace ActorEvents;
    return {{ActorEventKind::Of<ActorSelected>(), {this, &AimActorState::OnNewActorSelected}},
            {ActorEventKind::Of<TriggeredAbilityAiming>(), {this, &AimActorState::OnTriggeredAbilityAiming}},
            {ActorEventKind::Of<TriggeredAbilityInitiated>(), {this, &AimActorState::OnTriggeredAbilityInitiated}},
            {ActorEventKind::Of<LaunchActor>(), {this, &AimActorState::OnActorLaunch}}};
}

void AimActorState::OnEnter()
{
    TimeScaleManager::SetTimeScale(ArenaData::DEFAULT_TIMESCALE);
    display = AimDisplay::Find();
    for (const auto& [kind, handler] : Broadcasts())
        ActorEventManager::Instance().SubscribeToBroadcast(kind, handler);

    const Handle<Actor> actor = CurrentlySelected();
    if (!actor || !TurnData().CanActorTakeAction(actor) || actor->GetBrain()->HasFailedIntent())
        return EndAction();

    UpdateSelectionData(*actor);
    ActorUtils::EnforceActiveGlimmetsYValue();
    if (InputHandler::Exists())
        InputHandler::Instance().OnPressEvent += {this, &AimActorState::OnPress};
    stateMachine.GetArenaData()->autoPlayController->OnAutoPlayModeChange +=
        {this, &AimActorState::OnAutoPlayModeChange};
}

void AimActorState::OnUpdate()
{
    targetedActorName->clear();
    if (stateMachine.GetArenaData()->stateData.userSurrendered)
        MoveToGameOverState();
    else if (isLettingGo && CurrentlySelected())
        FollowRelease();
    else if (isLettingGo)
        CancelAim();
    else if (CurrentlySelected() && isPressed)
        UpdateAiming();
}

void AimActorState::OnExit()
{
    for (const auto& [kind, handler] : Broadcasts())
        ActorEventManager::Instance().UnsubscribeFromBroadcast(kind, handler);
    if (InputHandler::Exists())
        InputHandler::Instance().OnPressEvent.RemoveAll(this);
    stateMachine.GetArenaData()->autoPlayController->OnAutoPlayModeChange.RemoveAll(this);
    CancelAim();
}

void AimActorState::UpdateSelectionData(Actor& actor)
{
    using Roles = GlimmetDataComponent::Roles;
    const GlimmetAttributeSet& glimmet = actor.Data().Get<GlimmetDataComponent>().Xml();
    launchData = actor.Data().Get<LaunchDataComponent>();
    maxPowerForActor = Database::Instance().GetItem<ActorDefaultSettings>().maxPowerSettings.GetMaxPower(actor);
    currentSelectionIsAJumper = glimmet.type == GlimmetDataComponent::Types::Jumper;
    currentSelectionIsASupport =
        glimmet.role == Roles::Booster || glimmet.role == Roles::Disruptor || glimmet.role == Roles::Support;
    ActorUtils::LookAtClosestEnemy(actor);
    aim.SetAimRotation(PivotOf(actor).GetPivotRotation());
    display.ShowHeroTurn(actor);
    EventManager::NotifyEvent("Arena.HeroSelected");
}

void AimActorState::EndAction()
{
    TurnData().MarkActorAsUsed(CurrentlySelected());
    MoveToPostLaunchState();
}

void AimActorState::OnPress(bool isDown)
{
    const Handle<Actor> actor = CurrentlySelected();
    // A shot that is being let go is already on its way.
    if ((actor && actor->GetBrain()->HasIntent()) || TarnwickInput::GetTouchCount() > 1 || isLettingGo)
        return;
    const Vector3 position = TarnwickInput::GetNormalizedPosition(0);
    if (isAimPaused)
    {
        if (DragAim::IsNormalizedInputOnScreenEdge(position.x, position.y))
            return;
        CancelAim();
        display.ResetAimUI();
    }

    const bool aimedAtRelease = !isDown && AimQuickPull();
    isPressed = isDown;
    HandleHeroTouchSelection(isDown);
    if (!CurrentlySelected())
        return;
    if (isDown)
    {
        display.PlacePivot(TarnwickInput::GetPosition(0));
        aim.SetPivot(position);
        return;
    }
    LetGo(aimedAtRelease);
}

void AimActorState::HandleHeroTouchSelection(bool isDown)
{
    const Vector3 position = TarnwickInput::GetNormalizedPosition(0);
    if (isDown)
    {
        pendingTouchSelectionActor = ActorUtils::GetTouchSelectedActor(touchRayLength);
        touchSelectionInitialPosition = position;
        return;
    }
    const Handle<Actor> tapped = std::exchange(pendingTouchSelectionActor, nullptr);
    // With a selection, a touch that became a drag was noticed as it moved.
    if (!tapped || (!CurrentlySelected() && HasLeftPendingSelection(position)))
        return;
    if (!ActorUtils::IsActorPlayerOwned(*tapped) || !TurnData().TrySelectActor(tapped))
        display.InspectActor(*tapped);
}

// The places that steer are held back for two frames, so that the wobble of lifting a finger does not move the aim.
// A quick flick of the mouse covers most of its way in those last frames: one let go before its aim has caught up, a
// pull's length or more behind, is aimed from where it was let go and launches as a slow one would.
bool AimActorState::AimQuickPull()
{
    if (!isPressed || !launchData || !CurrentlySelected())
        return false;
    const Vector3 position = TarnwickInput::GetNormalizedPosition(0);
    if (launchData->currentPower > 0 && lastSteeredPosition &&
        (position - *lastSteeredPosition).SqrMagnitude() < Settings().inputTuning.pullbackThresholdSquared)
        return false;
    if (DragAim::IsNormalizedInputOnScreenEdge(position.x, position.y))
        return false;
    // However far it went before the first frame that saw it move, it is a pull and not a tap on the hero.
    if (HasLeftPendingSelection(position))
        ClearHeroTouchSelection();
    Steer(position);
    return true;
}

// The shot goes where the line was last drawn. One aimed anew where it was let go, or whose model had yet to turn to
// its aim, is shown there, with its model turned to it, in a frame of its own before it launches; any other goes at
// once.
void AimActorState::LetGo(bool aimedAtRelease)
{
    const bool faces = std::abs(Math::DeltaAngle(PivotOf(*CurrentlySelected()).GetPivotRotation(), aim.AimRotation())) <
                       facingTolerance;
    if (launchData && launchData->currentPower > 0 && (aimedAtRelease || !faces))
    {
        isLettingGo = true;
        letGoIsShown = false;
        return;
    }
    TryToLaunchSelected();
    CancelAim();
}

void AimActorState::FollowRelease()
{
    if (letGoIsShown)
    {
        TryToLaunchSelected();
        return CancelAim();
    }
    PivotPoint& pivot = PivotOf(*CurrentlySelected());
    TurnTowards(pivot, aim.AimRotation());
    UpdateShotLine();
    letGoIsShown = std::abs(Math::DeltaAngle(pivot.GetPivotRotation(), aim.AimRotation())) < facingTolerance;
}

bool AimActorState::HasLeftPendingSelection(Vector3 position) const
{
    return (position - touchSelectionInitialPosition).SqrMagnitude() >= Settings().inputTuning.pullbackThresholdSquared;
}

void AimActorState::UpdateAiming()
{
    // A selection whose launch settings were never read cannot be aimed; it is read again when next selected.
    if (!launchData)
        return;
    const Vector3 position = TarnwickInput::GetNormalizedPosition(0);
    isAimPaused = DragAim::IsNormalizedInputOnScreenEdge(position.x, position.y);
    display.ShowEdgeAlert(isAimPaused);
    if (isAimPaused)
        return UpdatePause(position);

    if (HasLeftPendingSelection(position))
        ClearHeroTouchSelection();
    const std::optional<Vector3> delayed = inputDelay.Pass(position);
    if (!delayed)
        return;
    lastSteeredPosition = *delayed;
    Steer(*delayed);

    Actor& actor = *CurrentlySelected();
    TurnTowards(PivotOf(actor), aim.AimRotation());
    display.AnimateElementBonusAlert(actor);
    UpdateShotLine();
}

// A finger may rest on the edge for ever; one that has left the screen has only a moment to come back.
void AimActorState::UpdatePause(Vector3 position)
{
    if (MathUtil::IsValidVector3(position))
        pauseTimeStamp.reset();
    else if (!pauseTimeStamp)
        pauseTimeStamp = Time::Now();
    else if (Time::Now() - *pauseTimeStamp > DynamicTuningHelper::Instance().allowedAimPauseDuration)
    {
        CancelAim();
        display.ResetAimUI();
    }
}

void AimActorState::Steer(Vector3 position)
{
    const bool usesPivot = currentSelectionIsAJumper || DynamicTuningHelper::Instance().UsePivotAiming;
    const bool wasAnchored = aim.AnchorIsActive();
    const std::optional<float> length = usesPivot ? aim.AimPivot(position) : aim.AimAnchored(position);
    if (!length)
        return ResetPower();
    if (!wasAnchored)
        display.InspectActor(*CurrentlySelected());
    if (!wasAnchored && aim.AnchorIsActive())
        display.ShowAnchor(aim.AnchorDirection());
    SetPower(*length);
}

void AimActorState::SetPower(float aimMagnitude)
{
    const float share = DragAim::PowerShare(aimMagnitude, currentSelectionIsAJumper);
    if (!currentSelectionIsAJumper)
        display.ShowPowerMeter(share);
    display.ShowPivotPower(share);
    if (!currentSelectionIsAJumper && !currentSelectionIsASupport)
        spinUp.UpdateSpinVFX(*CurrentlySelected(), share);
    launchData->currentPower = Math::Lerp(Settings().powerTuning.MIN_POWER, maxPowerForActor, share);
}

void AimActorState::ResetPower()
{
    display.ShowPivotPower(0);
    display.ShowPowerMeter(0);
    spinUp.End();
    if (launchData)
        launchData->currentPower = 0;
}

// The line follows the model as it turns, not the heading that it is turning to.
std::shared_ptr<PredictedPath> AimActorState::UpdateShotLine()
{
    const Handle<Actor>& actor = launchData->MyActor();
    const std::shared_ptr<PredictedPath> currentPath = launchData->PredictedPathCalculator().RecalculatePredictedPath(
        actor, PivotOf(*actor).GetPivotDirection(), launchData->currentPower, launchData->PredictedPathIgnoreList());
    if (!currentPath->segments.empty() && currentPath->segments.front().CollisionActor())
        *targetedActorName = currentPath->segments.front().CollisionActor()->Name();
    display.UpdateAimUI(*currentPath);
    return currentPath;
}

void AimActorState::TryToLaunchSelected()
{
    if (!launchData || launchData->currentPower <= 0)
        return;
    const Handle<Actor> actor = CurrentlySelected();
    PivotOf(*actor).SetRotation(aim.AimRotation());
    const std::shared_ptr<PredictedPath> path = UpdateShotLine();
    if (!path->isValid)
    {
        display.ResetAimUI();
        return display.ShowRefusedLanding(*actor);
    }

    LaunchActorPayload payload(actor, launchData->currentPower, std::make_shared<PredictedPath>(*path));
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::LaunchActor>(payload);
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::LaunchActor>(actor, payload);
}

void AimActorState::CancelAim()
{
    ResetPower();
    inputDelay.Clear();
    lastSteeredPosition.reset();
    aim.DeactivateAimAnchor();
    display.ReleasePivot();
    display.ShowEdgeAlert(false);
    isPressed = false;
    isLettingGo = false;
    letGoIsShown = false;
    isAimPaused = false;
    pauseTimeStamp.reset();
    targetedActorName->clear();
}

void AimActorState::OnActorLaunch()
{
    using namespace Reporting;
    Report("controls_shot", {MenuZRVObject(), PlayerStatsZRVObject()});
    EventManager::NotifyEvent("Arena.LaunchHero");
    ResetPower();
    TurnData().MarkActorAsUsed(CurrentlySelected());
    MoveToLaunchState();
}

void AimActorState::OnNewActorSelected(const ActorEvent& event)
{
    CancelAim();
    launchData = nullptr;
    currentSelectionIsAJumper = false;
    if (const Handle<Actor>& selection = event.As<ActorSelectionPayload>().newSelection)
        UpdateSelectionData(*selection);
}

void AimActorState::OnAutoPlayModeChange(bool autoPlayEnabled)
{
    // An actor that is already winding up by itself is left to finish; a second plan would launch two at once.
    const Handle<Actor> actor = CurrentlySelected();
    if (!autoPlayEnabled || (actor && actor->GetBrain()->HasIntent()))
        return;
    display.ResetAimUI();
    TurnData().ClearSelection();
    MoveToAIPlanningState();
}

} // namespace GameStates::Arena::Common

} // namespace glimmets
