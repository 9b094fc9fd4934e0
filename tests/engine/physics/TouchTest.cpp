/*
 * Runs fixed steps and compares what the recorders heard, in order, with what the motion should
 * have caused. Solid contacts come as begin and end, triggers as enter and exit, and a callback
 * may change the bodies while the step is still under way. Positions and speeds are chosen so that
 * the step in which a touch happens is known.
 */
#include "engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsTouchTest = PhysicsFixture;

// Stands at namespace scope, so the rule is made before a test runs and holds for the whole test
// program.
const CollisionRule ghostsTouchNothing("Ghost", LayerMask::none);

TEST_F(PhysicsTouchTest, BothSidesHearOnceAndWhatACallbackWritesHolds)
{
    const auto wall = AddBox("Wall", {1.5f, 0, 0}, {1, 2, 9})->GetObject().AddComponent<TouchRecorder>();
    const Ball ball = AddBall("Ball", {}, {50, 0, 0});
    ball.recorder->onBegin = [&](const Collision& collision) {
        EXPECT_NEAR(ball.body->Velocity().x, -50 * restitution, 1e-3f);
        ball.transform->SetPosition(collision.point + collision.normal * radius);
        ball.body->SetVelocity({-1, 0, 0});
    };
    FixedSteps(6);
    EXPECT_THAT(ball.recorder->heard, ElementsAre("begin Wall", "end Wall"));
    EXPECT_THAT(wall->heard, ElementsAre("begin Ball", "end Ball"));
    // Each side gets the normal that points from the other object towards itself, so the wall's is
    // the reverse of the ball's.
    EXPECT_EQ(wall->contacts.at(0).normal, (Vector3{1, 0, 0}));
    // The first step ends where the callback put the ball, at 0.5; the five others move it by -1 *
    // 0.02 each, to 0.4.
    EXPECT_NEAR(ball.transform->Position().x, 0.4f, 1e-4f);
}

TEST_F(PhysicsTouchTest, ABodyPlacedInsideIsReportedAndPushedOutInThatStep)
{
    AddBox("Wall", {1.5f, 0, 0}, {1, 2, 9});
    // The wall's face is at x = 1 and the ball reaches 1.1, so it has to be pushed back by 0.1.
    const Ball ball = AddBall("Ball", {0.6f, 0, 0});
    FixedSteps();
    EXPECT_THAT(ball.recorder->heard, ElementsAre("begin Wall"));
    EXPECT_NEAR(ball.transform->Position().x, 0.5f, 1e-4f);
    FixedSteps(5);
    EXPECT_THAT(ball.recorder->heard, ElementsAre("begin Wall"));
}

TEST_F(PhysicsTouchTest, DisablingSendsNoEndAndCancelsWhatIsPending)
{
    const auto wall = AddBox("Wall", {1.5f, 0, 0}, {1, 2, 9})->GetObject().AddComponent<TouchRecorder>();
    const Ball ball = AddBall("Ball", {}, {50, 0, 0});
    // The touch comes in the first of the three steps, so the other two would bring an end if
    // disabling caused one.
    ball.recorder->onBegin = [&](const Collision&) { ball.collider->SetEnabled(false); };
    FixedSteps(3);
    EXPECT_THAT(ball.recorder->heard, ElementsAre("begin Wall"));
    EXPECT_THAT(wall->heard, ElementsAre("begin Ball"));
}

TEST_F(PhysicsTouchTest, AFastTriggerMeetsThingsInTheirOrderAndOnlyOnItsLayers)
{
    AddBox("Far", {6, 0, 0}, {0.1f, 2, 2});
    AddWedge("Near", {3, 0, 0});
    AddBox("Ignored", {4.5f, 0, 0}, {0.1f, 2, 2})->GetObject().SetLayer(Layers::NameToLayer("Ghost"));
    // At 400 a step covers 8 units, past everything here, so both enters and both exits fall into
    // a single step.
    const Ball bullet = AddBall("Bullet", {}, {400, 0, 0});
    bullet.collider->SetIsTrigger(true);
    FixedSteps();
    EXPECT_THAT(bullet.recorder->heard, ElementsAre("enter Near", "enter Far", "exit Near", "exit Far"));
    EXPECT_EQ(bullet.body->Velocity().x, 400);
}

TEST_F(PhysicsTouchTest, AChildTriggerReportsGrowingEnablingAndTeleportingToItsBody)
{
    AddWedge("Rock", {3, 0, 0});
    const Ball owner = AddBall("Owner", {});
    owner.body->SetIsKinematic(true);
    const auto zone = AddBox("Zone", {}, {1, 1, 1});
    zone->SetIsTrigger(true);
    zone->GetTransform().SetParent(owner.transform.Get());
    const auto heardAfterAStep = [&] {
        FixedSteps();
        // Hands over the log and empties it, so each expectation sees the events of one step only.
        return std::exchange(owner.recorder->heard, {});
    };
    EXPECT_THAT(heardAfterAStep(), IsEmpty());
    // The zone now reaches x = 2.5, past the rock's near side at 2; before, it ended at 0.5.
    zone->SetSize({5, 1, 1});
    EXPECT_THAT(heardAfterAStep(), ElementsAre("enter Rock"));
    // Off and on between two steps forgets the touch: the rock enters again, with no exit before
    // it.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    EXPECT_THAT(heardAfterAStep(), ElementsAre("enter Rock"));
    owner.transform->SetPosition({-9, 0, 0});
    EXPECT_THAT(heardAfterAStep(), ElementsAre("exit Rock"));
}

} // namespace
} // namespace engine
