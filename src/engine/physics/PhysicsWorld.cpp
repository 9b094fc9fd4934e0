/*
 * Keeps the lists of colliders and bodies, and on each step builds a new Simulation over them,
 * runs it and then reports the contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/FrameLoop.h"

namespace engine
{
namespace
{

RunState<PhysicsWorld> world;
const FrameSystem stepping(FramePhase::Simulation, [] { world->Step(Time::FixedDeltaTime()); });

} // namespace

PhysicsWorld& PhysicsWorld::Current()
{
    return *world;
}

void PhysicsWorld::Remove(Collider& collider)
{
    std::erase(colliders, &collider);
    contacts.Forget(collider);
}

void PhysicsWorld::Step(float seconds)
{
    if (bodies.empty() && colliders.empty())
        return;
    // The Simulation is a temporary, gone before the report, so whatever that sets off cannot
    // disturb its pointers.
    Simulation(*this, contacts, seconds).Run();
    contacts.Report();
}

} // namespace engine
