/*
 * Turns forces, gravity and drag into a body's velocity, and lists the body in the PhysicsWorld
 * between OnEnable and OnDisable. AddForce goes through SetVelocity and its checks, while
 * Accelerate writes the velocity directly at the start of a step, before the simulation moves the
 * body by it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{

REGISTER_TYPE(Rigidbody, Component);

void Rigidbody::Describe(Type<Rigidbody>& type)
{
    type.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    type.Field("drag", &Rigidbody::drag);
    type.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("freezeX", &Rigidbody::freezeX);
    type.Field("freezeY", &Rigidbody::freezeY);
    type.Field("freezeZ", &Rigidbody::freezeZ);
}

void Rigidbody::SetVelocity(Vector3 value)
{
    // Testing the squared length catches a NaN or infinity in any component, and also values whose
    // square overflows. A kinematic body throws too, as this comes first.
    if (!std::isfinite(value.SqrMagnitude()))
        throw ArgumentError(fmt::format("The velocity of \"{}\" must be finite", Name()));
    if (!isKinematic)
        velocity = value;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    // With a step of 0.02, a Force of 10 on a mass of 2 adds 10 * 0.02 / 2 = 0.1; a VelocityChange
    // passes both tests unscaled.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        force = force * Time::FixedDeltaTime();
    if (mode == ForceMode::Force || mode == ForceMode::Impulse)
        force = force / mass;
    SetVelocity(velocity + AlongFreeAxes(force));
}

void Rigidbody::SetIsKinematic(bool value)
{
    isKinematic = value;
    if (isKinematic)
        velocity = {};
}

void Rigidbody::SetMass(float value)
{
    // Written as a negation so that NaN is refused as well; AddForce and the simulation divide by
    // the mass.
    if (!(value > 0))
        throw ArgumentError("A body's mass must be above 0");
    mass = value;
}

void Rigidbody::SetFrozen(FrozenAxes value)
{
    freezeX = value.x;
    freezeY = value.y;
    freezeZ = value.z;
}

std::vector<RaycastHit> Rigidbody::SweepTestAll(Vector3 direction, float maxDistance, Triggers triggers) const
{
    return Physics::SweepBodyAll(*this, direction, maxDistance, triggers);
}

Vector3 Rigidbody::AlongFreeAxes(Vector3 vector) const
{
    return {freezeX ? 0 : vector.x, freezeY ? 0 : vector.y, freezeZ ? 0 : vector.z};
}

void Rigidbody::Accelerate(float step)
{
    if (useGravity)
        velocity += Physics::Gravity() * step;
    else if (velocity.Magnitude() <= SleepThreshold())
        velocity = {};
    // Without the clamp strong drag would reverse the motion: a step of 0.02 and a drag of 60 give
    // -0.2, which becomes 0.
    velocity = AlongFreeAxes(velocity) * Math::Clamp01(1 - step * drag);
}

void Rigidbody::OnEnable()
{
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable()
{
    PhysicsWorld::Current().Remove(*this);
}

} // namespace engine
