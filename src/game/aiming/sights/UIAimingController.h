// Shows where a shot will go, and tells the actors in its way that they are being aimed at. It is pooled: Setup and
// Shutdown bracket each use.
#pragma once

#include "game/abilities/model/AbilityUsage.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEvent.h"

namespace glimmets
{

class PredictedPath;

class UIAimingController : public Component
{
public:
    using ControllerType = AimingControllerType;

    // Just above the floor.
    static constexpr float renderHeight = 0.03f;

    static void Describe(Type<UIAimingController>& type);

    void Setup(const Handle<Actor>& actor, float abilityRange);
    void UpdateUI(const PredictedPath& predictedPath);
    void Reset();
    void Shutdown();

    // The event, at the aiming actor, that ends this controller's use.
    virtual ActorEventKind TerminationEventType() const;

protected:
    virtual void OnSetup(const Handle<Actor>& /*actor*/) {}
    virtual void OnUpdateUI(const PredictedPath& predictedPath) = 0;
    virtual void OnReset() {}
    virtual void OnShutdown() {}

    const Handle<Actor>& AimingActor() const { return aimingActor; }
    float Range() const { return range; }
    // For this update only.
    void RegisterTarget(const Handle<Actor>& target);

    Handle<SceneObject> reticle;

private:
    void ProcessTargetEvents();

    Handle<Actor> aimingActor;
    float range = 0;
    ActorList targets;
    ActorList previousTargets;
};

} // namespace glimmets
