// A launch as a leap over everything to the end of the path. The landing chips obstacles and collects power-ups.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/actors/core/ReactionBase.h"

namespace glimmets
{

// Flies the arc, with the collider off.
class JumperController : public Component
{
public:
    void JumpTo(Vector3 targetLocation, Callback onLandCallback);

private:
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    Vector3 CalculateJumpVelocity(Vector3 targetLocation) const;
    void EndFlight();
    void Land();

    bool isJumping = false;
    FrozenAxes originalConstraints;
    Vector3 originalScale;
    Callback onLand;
};

class JumperReaction : public ReactionBase
{
public:
    explicit JumperReaction(float aoeRadius) : aoeRadius(aoeRadius) {}

private:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnInitialized() override;
    void OnLand();
    void PickUpPowerUps();
    void PlayVfx();

    float aoeRadius;
    Handle<JumperController> jumperController;
};

} // namespace glimmets
