// Lets physics move an object. Bodies slide without friction and so never spin.
#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace engine
{

enum class ForceMode
{
    Force = 0,
    Impulse = 1,
    VelocityChange = 2,
    Acceleration = 5
};
ENUM_NAMES(ForceMode, Force, Impulse, VelocityChange, Acceleration);

// The world axes along which physics never moves a body.
struct FrozenAxes
{
    bool x = false;
    bool y = false;
    bool z = false;

    bool operator==(const FrozenAxes&) const = default;
};

class Rigidbody : public Component
{
public:
    static void Describe(Type<Rigidbody>& type);

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    // Changes the velocity at once; a force or an acceleration counts for one fixed step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    // A kinematic body is moved through its transform alone: it pushes others aside, and its velocity stays zero.
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    float Mass() const { return mass; }
    void SetMass(float value);
    // Each fixed step, before moving, the velocity is multiplied by 1 - step * drag.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    FrozenAxes Frozen() const { return {freezeX, freezeY, freezeZ}; }
    void SetFrozen(FrozenAxes value);
    // The speed at or below which a body without gravity stops.
    float SleepThreshold() const { return Physics::SleepThreshold(); }

    // What its solid colliders would strike if it moved that way, nearest first.
    std::vector<RaycastHit> SweepTestAll(Vector3 direction, float maxDistance,
                                         Triggers triggers = Triggers::Include) const;

    // The part of a vector that lies along the axes that are not frozen.
    Vector3 AlongFreeAxes(Vector3 vector) const;
    // Applies one step's gravity, drag and falling asleep to the velocity.
    void Accelerate(float step);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector3 velocity;
    float mass = 1;
    float drag = 0;
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeX = false;
    bool freezeY = false;
    bool freezeZ = false;
};

} // namespace engine
