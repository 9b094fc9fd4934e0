/*
 * Lets one actor home in on another and reads the result from its rigidbody and collider. The
 * fixture places the pair ten units apart along z with a homing speed of 3, and each test then
 * moves the target or changes a body before running frames.
 */
#include "game/actors/physics/ActorHoming.h"
#include "engine/physics/Collider.h"
#include "support/GameTest.h"

namespace glimmets
{
namespace
{

class ActorHomingTest : public GameTest
{
protected:
    ActorHomingTest()
    {
        homing->GetTransform().SetPosition({0, 0, 0});
        homing->GetObject().AddComponent<Rigidbody>()->SetUseGravity(false);
        collider->SetRadius(0.5f);
        target->GetTransform().SetPosition({0, 0, 10});
        target->GetObject().AddComponent<SphereCollider>()->SetRadius(1);
        steering->velocityMagnitude = 3;
        steering->SetHomingActor(homing);
        steering->SetTargetActor(target);
    }
    Vector3 Velocity() const { return homing->GetComponent<Rigidbody>()->Velocity(); }

    // Declared first because the initializers of collider and steering use it.
    Handle<Actor> homing = Spawn<Actor>();
    Handle<SphereCollider> collider = homing->GetObject().AddComponent<SphereCollider>();
    Handle<Actor> target = Spawn<Actor>();
    Handle<ActorHoming> steering = homing->GetObject().AddComponent<ActorHoming>();
};

TEST_F(ActorHomingTest, SteersStraightAtTheTargetAtItsSpeed)
{
    RunFor(0.1f);
    EXPECT_NEAR(Velocity().x, 0, 1e-4);
    EXPECT_NEAR(Velocity().z, 3, 1e-4);
    // Placed relative to where the actor is by now, so the new direction is purely along x and all
    // of the speed must turn to it.
    target->GetTransform().SetPosition(homing->GetTransform().Position() + Vector3{4, 0, 0});
    RunFor(0.05f);
    EXPECT_NEAR(Velocity().x, 3, 1e-3);
    EXPECT_NEAR(Velocity().z, 0, 1e-3);
}

// Within the target's radius and a tenth, its collider goes off for one step, once, so that the contact is new.
TEST_F(ActorHomingTest, SwitchesItsColliderOnceOnArrival)
{
    // The radii add up to 1.5, so a solid target would stop the actor before it came within 1.1,
    // where the switch happens.
    target->GetComponent<SphereCollider>()->SetIsTrigger(true);
    target->GetTransform().SetPosition({0, 0, 2});
    std::vector<bool> enabled{collider->Enabled()};
    for (int frame = 0; frame < 60; ++frame)
    {
        Step();
        // Records changes only, so the list shows how often the collider switched, whatever the
        // frame.
        if (collider->Enabled() != enabled.back())
            enabled.push_back(collider->Enabled());
    }
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true}));
    EXPECT_LT(homing->GetTransform().Position().z, 2.1f);
}

TEST_F(ActorHomingTest, LeavesAKinematicBodyAlone)
{
    homing->GetComponent<Rigidbody>()->SetIsKinematic(true);
    // At 1.05 the target is already within 1.1, so a body that was not kinematic would have its
    // collider switched off.
    target->GetTransform().SetPosition({0, 0, 1.05f});
    RunFor(0.1f);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(Velocity(), Vector3::zero);
}

} // namespace
} // namespace glimmets
