/*
 * Moves a reticle towards the end of the predicted path and registers the actors around that end
 * as targets. The template adds this to either base controller, and the jumper's version also
 * draws a laser and colours it by validity. pathTerminal holds the exact end while the visible
 * marker lags behind it. At a launch or a triggered ability the marker jumps to pathTerminal and
 * is detached, so it no longer moves with the actor, and it stays until the landing event ends the
 * controller's use.
 */
#include "game/aiming/sights/TargetReticles.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/actors/core/Layer.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

template <class Controller>
ActorEventKind UIAimingReticle<Controller>::TerminationEventType() const
{
    return ActorEventKind::Of<ActorEvents::JumperLanded>();
}

template <class Controller>
void UIAimingReticle<Controller>::OnSetup(const Handle<Actor>& actor)
{
    Controller::OnSetup(actor);
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::LaunchActor>(
        actor, {this, &UIAimingReticle::OnLaunchActor});
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::TriggeredAbilityInitiated>(
        actor, {this, &UIAimingReticle::OnAbilityInitiated});
}

template <class Controller>
void UIAimingReticle<Controller>::OnShutdown()
{
    Controller::OnShutdown();
    // Shutdown leaves the aiming actor set, so these calls remove the handlers from the same actor
    // that OnSetup gave them to.
    const Handle<Actor>& actor = this->AimingActor();
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::LaunchActor>(
        actor, {this, &UIAimingReticle::OnLaunchActor});
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::TriggeredAbilityInitiated>(
        actor, {this, &UIAimingReticle::OnAbilityInitiated});
}

template <class Controller>
void UIAimingReticle<Controller>::OnUpdateUI(const PredictedPath& path)
{
    // Returning here registers no targets, so the actors targeted by the previous update are
    // released.
    if (!IsAimed(path))
        return RestAtActor();

    pathTerminal = *path.End();
    Transform& marker = this->reticle->GetTransform();
    // Covers a share of the remaining distance in each frame: at 0.02 seconds the share is 0.4, so
    // a gap of 10 shrinks to 6, then to 3.6.
    const Vector3 place = Vector3::Lerp(marker.Position(), pathTerminal, reticleFollowSpeed * Time::DeltaTime());
    marker.SetPosition(place.WithY(Controller::renderHeight));
    SetValidState(path.isValid);
    // The search is centred on the exact end, not on the lagging marker. An invalid path targets
    // nobody.
    if (path.isValid)
        for (const auto& collider :
             Physics::OverlapSphere(pathTerminal, this->Range(), Layer::GlimmetMask(), Triggers::Ignore))
            this->RegisterTarget(collider->template GetComponent<Actor>());
}

template <class Controller>
void UIAimingReticle<Controller>::OnReset()
{
    Controller::OnReset();
    // RestAtActor dereferences both, and the reticle is an optional field.
    if (this->AimingActor() && this->reticle)
        RestAtActor();
}

template <class Controller>
void UIAimingReticle<Controller>::RestAtActor()
{
    pathTerminal = this->AimingActor()->GetTransform().Position();
    this->reticle->GetTransform().SetPosition(pathTerminal.WithY(Controller::renderHeight));
    SetValidState(true);
}

template <class Controller>
void UIAimingReticle<Controller>::SetValidState(bool isValid)
{
    // The animator's flag has the opposite sense: it is true when the place is invalid.
    if (anim->IsInitialized())
        anim->SetBool(isValidParamName, !isValid);
}

template <class Controller>
void UIAimingReticle<Controller>::OnLaunchActor()
{
    // Closes the gap that the smoothed following may have left.
    this->reticle->GetTransform().SetPosition(pathTerminal.WithY(Controller::renderHeight));
    this->GetTransform().SetParent(nullptr);
}

template <class Controller>
void UIAimingReticle<Controller>::OnAbilityInitiated(const ActorEvent& event)
{
    // Auto-play aims without moving the reticle.
    pathTerminal = event.As<ActiveAbilityInitiatedPayload>().targetPosition.value_or(pathTerminal);
    // A virtual call, so the jumper's laser is cleared on this route as well.
    OnLaunchActor();
}

// The template's bodies are in this source file, so each base that is used needs an explicit
// instantiation here.
template class UIAimingReticle<UIAimingController>;
template class UIAimingReticle<UIAimingLaserSightBase>;

REGISTER_TYPE(UIAimingAbilityTarget, UIAimingController);
REGISTER_TYPE(UIAimingJumperTarget, UIAimingLaserSightBase);

void UIAimingAbilityTarget::Describe(Type<UIAimingAbilityTarget>& type)
{
    type.Field("anim", &UIAimingAbilityTarget::anim);
}

void UIAimingJumperTarget::Describe(Type<UIAimingJumperTarget>& type)
{
    type.Field("anim", &UIAimingJumperTarget::anim);
}

void UIAimingJumperTarget::OnUpdateUI(const PredictedPath& path)
{
    // Runs first to place the reticle and register targets; the laser then follows the same
    // IsAimed test. It has no rings, no limit on bounces and no fading tail.
    UIAimingReticle::OnUpdateUI(path);
    if (IsAimed(path))
        SetLaserSightPath(BuildLaserSightPath(path, false, unlimitedBounces), false);
    else
        ClearLaserSight();
}

void UIAimingJumperTarget::SetValidState(bool isValid)
{
    // Also reached through RestAtActor, so the laser returns to its default colour whenever the
    // reticle rests.
    UIAimingReticle::SetValidState(isValid);
    SetLaserSightColorType(isValid ? defaultColorType : invalidColorType);
}

void UIAimingJumperTarget::OnLaunchActor()
{
    ClearLaserSight();
    UIAimingReticle::OnLaunchActor();
}

} // namespace glimmets
