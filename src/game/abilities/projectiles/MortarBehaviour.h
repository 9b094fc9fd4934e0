// A shell that is lobbed over everything and can only hit where it lands.
#pragma once

#include "game/abilities/projectiles/ProjectileBehaviourBase.h"

namespace glimmets
{

// Flies the arc. The collider is off until the landing.
class MortarProjectileController : public Component
{
public:
    // The shell has lain for a step, and nothing has set it off.
    Callback onDud;

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void Land();

    bool hasLanded = false;
    Vector3 originalScale;
};

class MortarBehaviour : public ProjectileBehaviourBase
{
private:
    void OnInitialize() override;
    void HandleCollision(const Collider& other) override;
};

} // namespace glimmets
