// Turns a model, since an actor's own object never turns. In battle it also leans the model away from the camera, so
// that its face shows from above.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class PivotPoint : public Component
{
public:
    static constexpr float FRONTEND_TILT = 0;
    static constexpr float FRONTEND_ROTATION = 0;
    static constexpr float BATTLE_TILT = 37.5f;
    static constexpr float BATTLE_ROTATION = 180;

    static void Describe(Type<PivotPoint>& type);

    // For all models, from their next turn on.
    static void SetUseBattleRotations(bool value) { *battleMode = value; }
    static bool UseBattleRotations() { return *battleMode; }
    static float DefaultRotation() { return *battleMode ? BATTLE_ROTATION : FRONTEND_ROTATION; }

    // The yaw, with the lean that goes with it.
    static Vector3 AnglesFor(float angle);
    void SetRotation(float angle);
    void SetDirection(Vector3 direction) { SetRotation(direction.Yaw()); }
    void ResetRotation() { SetRotation(DefaultRotation()); }
    // In the world.
    float GetPivotRotation() const;
    Vector3 GetPivotDirection() const;

private:
    void Awake() override { ResetRotation(); }

    static inline RunState<bool> battleMode;

    // They may be one object.
    Handle<Transform> tiltNode;
    Handle<Transform> rotationNode;
};

} // namespace glimmets
