/*
 * Shoots balls around walls, turned boxes and wedges and compares their velocities with the
 * formula for a bounce. A random arena test checks each step against the contacts that the balls'
 * recorders were told of, while the other tests set up single situations with results known
 * beforehand. The random numbers come from fixed seeds, so a failing shot can be repeated. The
 * simulation advances only through FixedSteps, and a step lasts 0.02 s.
 */
#include "engine/physics/PhysicsFixture.h"

#include <random>

namespace engine
{
namespace
{

class PhysicsBounceTest : public PhysicsFixture
{
protected:
    // Thin walls at x = +-5 and z = +-8, two turned boxes, a wedge and three balls; the first ball is the one to shoot.
    void BuildArena()
    {
        for (const float side : {-1.0f, 1.0f})
        {
            // With a centre at 5.05 and a thickness of 0.1, the inner face lies exactly at x = 5.
            // The length of 17 reaches past the 16 between the other two walls, which closes the
            // corners.
            AddBox("Wall", {side * 5.05f, 0, 0}, {0.1f, 4, 17});
            AddBox("Wall", {0, 0, side * 8.05f}, {11, 4, 0.1f});
            AddBox("Box", {side * 2, 0, side * 4}, {1.5f, 4, 1}, side * 25);
        }
        AddWedge("Wedge", {-2.5f, 0, 4});
        for (const Vector3 home : homes)
            balls.push_back(AddBall("Ball", home));
    }

    void Shoot()
    {
        for (std::size_t i = 0; i < balls.size(); ++i)
        {
            balls[i].transform->SetPosition(homes[i]);
            balls[i].body->SetVelocity({});
        }
        // The step lets the simulation take over the new places before the shot. Contacts it
        // reports belong to the previous shot or to the placing, so they are cleared afterwards.
        FixedSteps();
        for (const Ball& ball : balls)
            ball.recorder->contacts.clear();
        const float angle = std::uniform_real_distribution(0.0f, 360.0f)(random);
        const float speed = std::uniform_real_distribution(2.0f, 120.0f)(random);
        balls[0].body->SetVelocity(Quaternion::Euler(0, angle, 0) * Vector3{0, 0, speed});
    }

    // Runs one step, and holds each ball's change of velocity against what the contacts it was told of explain.
    void StepAndCheckBounces()
    {
        std::vector<Vector3> expected;
        // A body at or below the sleep threshold is put to rest by the step, so zero is expected
        // for it and not its old velocity.
        for (const Ball& ball : balls)
            expected.push_back(ball.body->Velocity().Magnitude() > Physics::SleepThreshold() ? ball.body->Velocity()
                                                                                             : Vector3{});
        FixedSteps();
        for (std::size_t i = 0; i < balls.size(); ++i)
        {
            // Taking the list away leaves it empty, so the next step is checked against its own
            // contacts only.
            for (const Collision& contact : std::exchange(balls[i].recorder->contacts, {}))
            {
                // A wall has no rigidbody and takes no speed, so the ball gets the whole change;
                // two balls of equal mass get half each. For a ball meeting a wall head-on at 10,
                // the change along the normal is 10 * (1 + restitution), which leaves it moving
                // away at 10 * restitution.
                const float share = contact.rigidbody ? 0.5f : 1;
                expected[i] += contact.normal *
                               (share * (1 + restitution) * Vector3::Dot(contact.relativeVelocity, contact.normal));
                ++(contact.rigidbody ? ballBounces : wallBounces);
            }
            // The fixed part of the tolerance keeps the check meaningful for balls at rest, where
            // the relative part is zero.
            ASSERT_LE(Gap(balls[i].body->Velocity(), expected[i]), 0.001f * expected[i].Magnitude() + 1e-3f);
            const Vector3 position = balls[i].transform->Position();
            ASSERT_TRUE(std::abs(position.x) < 5 && std::abs(position.z) < 8 && position.y == 0);
            // The slightly smaller sphere may find just the ball itself, so sinking noticeably
            // into a neighbour or a wall fails even if the velocities are right.
            ASSERT_EQ(Physics::OverlapSphere(position, radius - 0.002f).size(), 1u);
        }
    }

    const std::array<Vector3, 3> homes{{{0, 0, 0}, {2, 0, -1}, {-1.5f, 0, 1}}};
    std::vector<Ball> balls;
    std::mt19937 random{7};
    int wallBounces = 0;
    // Counted per report, so a hit between two balls adds one for each ball that is told of it.
    int ballBounces = 0;
};

TEST_F(PhysicsBounceTest, AThousandShotsNeverTunnelOrMissAContact)
{
    BuildArena();
    for (int shot = 0; shot < 1000; ++shot)
    {
        SCOPED_TRACE(shot);
        Shoot();
        // A fatal assertion returns only from the function it stands in; without this wrapper the
        // remaining steps and shots would run on after a failure.
        for (int i = 0; i < 30; ++i)
            ASSERT_NO_FATAL_FAILURE(StepAndCheckBounces());
    }
    // Makes sure that the shots really hit something, as the checks above would also pass for
    // balls that never touch.
    EXPECT_GT(wallBounces, 3000);
    EXPECT_GT(ballBounces, 500);
}

TEST_F(PhysicsBounceTest, OneSeedGivesTheSameBits)
{
    BuildArena();
    const auto run = [&] {
        random.seed(11);
        std::vector<float> trace;
        for (int shot = 0; shot < 20; ++shot)
        {
            Shoot();
            FixedSteps(60);
            for (const Ball& ball : balls)
                trace.insert(trace.end(), {ball.transform->Position().x, ball.transform->Position().z});
        }
        return trace;
    };
    // The floats are compared exactly. The second run starts from the state the first one left
    // behind, so Shoot has to wipe out whatever could influence the outcome.
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsBounceTest, BouncesFollowTheFormulaAtAnySpeed)
{
    AddBox("Wall", {1, 0, 0}, {0.1f, 2, 20});
    AddWedge("Wedge", {-50.6f, 0, -0.6f});
    const Ball ball = AddBall("Ball", {});
    const Ball other = AddBall("Other", {});
    // For balls of equal mass, the share of the speed along the normal that the moving ball keeps
    // and the share it hands over. They add up to 1.
    const float kept = (1 - restitution) / 2;
    const float passed = (1 + restitution) / 2;
    const struct
    {
        Vector3 start, before, after, otherAfter;
    } cases[] = {
        {{0, 0, 0}, {0.6f, 0, 0.8f}, {-0.6f * restitution, 0, 0.8f}, {}},
        {{-50, 0, -0.3f}, {-1, 0, 0}, {-kept, 0, passed}, {}},
        // Meets the other ball along the normal (0.8, 0, 0.6).
        {{48, 0, -0.6f}, {1, 0, 0}, {1 - 0.64f * passed, 0, -0.48f * passed}, {0.64f * passed, 0, 0.48f * passed}},
    };
    for (const auto& shot : cases)
    {
        for (const float speed : {2.0f, 17.0f, 120.0f})
        {
            other.transform->SetPosition({50, 0, 0});
            other.body->SetVelocity({});
            ball.transform->SetPosition(shot.start);
            ball.body->SetVelocity(shot.before * speed);
            // One second. The slowest shot at the other ball needs 1.2 units at speed 2, or 30
            // steps, before they touch.
            FixedSteps(50);
            EXPECT_LT(Gap(ball.body->Velocity(), shot.after * speed), 0.001f * speed) << shot.start.x << " " << speed;
            EXPECT_LT(Gap(other.body->Velocity(), shot.otherAfter * speed), 0.001f * speed);
        }
    }
}

TEST_F(PhysicsBounceTest, AFreeRollOnTheGroundIsAsLongAsTheDragModelSays)
{
    constexpr float fullDrag = 1.4f;
    constexpr float dragTime = 0.7f;
    AddBox("Ground", {0, -0.5f, 0}, {500, 1, 500});
    for (const float power : {0.5f, 8.0f, 60.0f})
    {
        // Earlier balls stay where they stopped, so each roll gets a lane of its own at x = power.
        // The centre is just 0.01 above the ground's surface, so the ball overlaps the ground all
        // the way, which must neither lift nor slow it.
        const Ball ball = AddBall("Ball", {power, 0.01f, 0});
        ball.body->AddForce({0, 0, power}, ForceMode::VelocityChange);
        float length = 0;
        // Repeats the simulation's sums beside it: drag grows by 0.02 * 1.4 / 0.7 = 0.04 a step up
        // to 1.4, the speed shrinks first, and the reduced speed then moves the ball. The step
        // that falls below the threshold still adds its length.
        for (float speed = power, drag = 0; speed > Physics::SleepThreshold(); length += step * speed)
        {
            drag = Math::MoveTowards(drag, fullDrag, step * fullDrag / dragTime);
            speed *= 1 - step * drag;
            ball.body->SetDrag(drag);
            FixedSteps();
        }
        // Further steps must not let the ball creep on once it has come to rest.
        FixedSteps(20);
        EXPECT_LT(Gap(ball.transform->Position(), {power, 0.01f, length}), length * 1e-4f);
        EXPECT_EQ(ball.body->Velocity().Magnitude(), 0);
    }
}

TEST_F(PhysicsBounceTest, FallingBallsPileUpAndSettle)
{
    AddBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    const std::array pile{AddBall("Low", {0, 2, 0}), AddBall("High", {0, 4, 0})};
    for (const Ball& ball : pile)
    {
        // Lifts the fixture's restrictions on movement, without which the balls could not fall.
        ball.body->SetFrozen({});
        ball.body->SetUseGravity(true);
    }
    FixedSteps(800);
    EXPECT_NEAR(pile[0].transform->Position().y, 0.5f, 0.01f);
    // With a radius of 0.5 the lower centre rests at 0.5 and the upper one a full diameter above
    // it.
    EXPECT_NEAR(pile[1].transform->Position().y, 1.5f, 0.01f);
}

TEST_F(PhysicsBounceTest, AWedgedBallHoldsNothingElseUp)
{
    // The inner faces lie at x = -0.5 and x = 0.5, which leaves a gap exactly as wide as a ball.
    AddBox("Left", {-1, 0, 0}, {1, 2, 9});
    AddBox("Right", {1, 0, 0}, {1, 2, 9});
    const Ball wedged = AddBall("Wedged", {}, {30, 0, 0});
    const Ball free = AddBall("Free", {9, 0, 0}, {0, 0, 10});
    // With no speed lost in a bounce, the wedged ball hits one side after the other without end
    // inside a single step.
    rubber.SetBounciness(1);
    FixedSteps(10);
    EXPECT_NEAR(wedged.transform->Position().x, 0, 1e-3f);
    // The free ball still has to cover its full 10 * 0.02 * 10 = 2 units, so the endless bounces
    // must not use up the time of other bodies.
    EXPECT_NEAR(free.transform->Position().z, 2, 1e-3f);
}

} // namespace
} // namespace engine
