// Takes its actor's drag away at a launch and brings it back gradually, so that a shot stays fast before it slows.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/Prelude.h"

namespace glimmets
{

class Actor;
struct ActorEvent;

class LaunchRollHelper : public Component
{
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // In fixed steps, so that the ball rolls exactly as far as ShotLengthModel says at any frame rate.
    void FixedUpdate() override;

    void OnLaunch(const ActorEvent& event);

    Handle<Actor> actor;
    Handle<Rigidbody> rb;
    float originalDrag = 0;
    float dragTime = 0;
    float remainingDragTime = 0;
    float dragSpeed = 0;
    // The push itself is queued, and comes a frame or two after the event.
    bool awaitsPush = false;
};

} // namespace glimmets
