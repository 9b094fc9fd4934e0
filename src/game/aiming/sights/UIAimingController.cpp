/*
 * Brackets each use of a controller and turns the targets found in an update into events. A
 * subclass registers targets in OnUpdateUI; ProcessTargetEvents then compares them with the
 * previous set and tells only the actors whose state changed. Reset and Shutdown pass an empty set
 * through the same step, which releases everyone.
 */
#include "game/aiming/sights/UIAimingController.h"

#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

namespace
{

bool Lists(const ActorList& actors, const Handle<Actor>& actor)
{
    return std::ranges::find(actors, actor) != actors.end();
}

} // namespace

REGISTER_TYPE(UIAimingController, Component);

void UIAimingController::Describe(Type<UIAimingController>& type)
{
    type.OptionalField("reticle", &UIAimingController::reticle);
}

void UIAimingController::Setup(const Handle<Actor>& actor, float abilityRange)
{
    aimingActor = actor;
    range = abilityRange;
    GetObject().SetActive(true);
    GetTransform().SetLocalPosition(Vector3::zero);
    // The range is a radius and the scale a diameter: range 3 gives scale 6.
    if (reticle)
        reticle->GetTransform().SetLocalScale(Vector3::one * (2 * range));
    // Actor and range are already set, since an override of OnReset may place the reticle at the
    // actor.
    OnReset();
    OnSetup(actor);
}

void UIAimingController::UpdateUI(const PredictedPath& predictedPath)
{
    OnUpdateUI(predictedPath);
    ProcessTargetEvents();
}

void UIAimingController::Reset()
{
    targets.clear();
    ProcessTargetEvents();
    OnReset();
}

void UIAimingController::Shutdown()
{
    targets.clear();
    ProcessTargetEvents();
    OnShutdown();
}

ActorEventKind UIAimingController::TerminationEventType() const
{
    return ActorEventKind::Of<ActorEvents::LaunchActor>();
}

void UIAimingController::RegisterTarget(const Handle<Actor>& target)
{
    // An actor found through two colliders still counts once.
    if (target && !Lists(targets, target))
        targets.push_back(target);
}

void UIAimingController::ProcessTargetEvents()
{
    // From {A, B} to {B, C}, A is untargeted, C is targeted and B hears nothing. Both lists are
    // updated before any event fires.
    const ActorList now = std::exchange(targets, {});
    const ActorList before = std::exchange(previousTargets, now);
    ActorEventManager& events = ActorEventManager::Instance();
    for (const Handle<Actor>& actor : before)
        if (actor && !Lists(now, actor))
            events.FireDirectEvent<ActorEvents::ActorUntargeted>(actor);
    for (const Handle<Actor>& actor : now)
        if (!Lists(before, actor))
            events.FireDirectEvent<ActorEvents::ActorTargeted>(actor, TargetActorPayload(aimingActor));
}

} // namespace glimmets
