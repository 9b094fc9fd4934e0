/*
 * Launches a ball along a predicted path and checks when it keeps to that path and when plain
 * physics takes over. The path bends in a way that no bounce could, so the heading after contact
 * tells which of the two was in charge. Contacts arrive through the collision broadcast and are
 * collected in struck, which the tests wait on.
 */
#include "game/actors/physics/ActorPhysics.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/core/Layer.h"
#include "support/AbilityTest.h"

namespace glimmets
{
namespace
{

class ActorPhysicsTest : public AbilityTest, public Tracked
{
protected:
    ActorPhysicsTest()
    {
        wall->GetObject().SetLayer(Layer::Wall.Value());
        wall->GetTransform().SetPosition({0, 0, 3});
        // With its centre at z 3 and a depth of 1, the near face is at z 2.5, the default contact
        // point of the path.
        wall->SetSize({20, 2, 1});
        BeginRound();
        ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::CollisionEnter>(
            {this, &ActorPhysicsTest::OnCollision});
    }

    void OnCollision(const ActorEvent& event)
    {
        const auto& payload = event.As<CollisionPayload>();
        // Leaves out other actors' collisions and the ball's own contact with the ground, which
        // would end RunUntilContact too early.
        if (payload.sourceActor == ball && payload.collisionData.object->Layer() != Layer::Ground.Value())
            struck.push_back(payload.collisionData.object);
    }

    // Straight at the wall, and then off to the right, where no bounce would send it.
    void LaunchAlongBentPath(float power = 1, float contactZ = 2.5f)
    {
        PredictedPath path;
        path.startingPower = power;
        // The ball's centre is half a unit short of the surface when it touches, so the bend is at
        // z 2 for a contact at 2.5.
        const Vector3 bend{0, 0, contactZ - 0.5f};
        path.segments.emplace_back(Vector3::zero, bend, RaycastHit{wall, {0, 0, contactZ}, Vector3::back});
        // The direction (4, 0, -3) has length 5, hence the heading (0.8, 0, -0.6) in the tests. A
        // plain bounce gives (0, 0, -1).
        path.segments.emplace_back(bend, bend + Vector3{4, 0, -3});
        Body().SetVelocity({0, 0, 12});
        Controller().AdoptPathToFollow(path);
    }

    Rigidbody& Body() const { return *ball->GetComponent<Rigidbody>(); }
    ActorPhysics& Controller() const { return *ball->GetComponent<ActorPhysics>(); }
    Vector3 Heading() const { return Body().Velocity().Normalized(); }
    bool RunUntilContact()
    {
        return RunUntil([&] { return !struck.empty(); }, 2);
    }

    Handle<BoxCollider> wall = Spawn<BoxCollider>();
    Handle<Actor> ball = SpawnHero("viking");
    std::vector<Handle<SceneObject>> struck;
};

TEST_F(ActorPhysicsTest, ALaunchLeavesAnExpectedContactAlongThePathAndComesToRest)
{
    LaunchAlongBentPath();
    ASSERT_TRUE(RunUntilContact());
    EXPECT_EQ(Heading(), Vector3(0.8f, 0, -0.6f));
    EXPECT_FALSE(ActorUtils::AreAllActorsIdle());
    EXPECT_TRUE(RunUntil(ActorUtils::AreAllActorsIdle));
    EXPECT_FALSE(Controller().IsFollowingPath());
    EXPECT_EQ(struck.size(), 1u);
}

TEST_F(ActorPhysicsTest, AWeakLaunchBouncesByPlainPhysics)
{
    LaunchAlongBentPath(0.49f);
    ASSERT_TRUE(RunUntilContact());
    EXPECT_EQ(Heading(), Vector3::back);
}

TEST_F(ActorPhysicsTest, AnUnexpectedContactEndsThePathAndIsStillReported)
{
    // Stands in front of the wall and is not part of the path, so it is hit first.
    const Handle<Actor> rock = SpawnObstacle("obstacle_rock", {0, 0, 1.8f});
    LaunchAlongBentPath();
    ASSERT_TRUE(RunUntilContact());
    EXPECT_EQ(struck.front(), &rock->GetObject());
    EXPECT_FALSE(Controller().IsFollowingPath());
    EXPECT_EQ(Heading(), Vector3::back);
}

TEST_F(ActorPhysicsTest, AMissedContactIsForced)
{
    // The path grazes a post that the ball itself just clears.
    wall->SetSize(Vector3::one);
    // The post reaches to x -0.52 and the ball to -0.5, which leaves a gap of 0.02. Physics alone
    // would report no contact.
    wall->GetTransform().SetPosition({-1.02f, 0, 2});
    LaunchAlongBentPath();
    ASSERT_TRUE(RunUntilContact());
    EXPECT_EQ(Heading(), Vector3(0.8f, 0, -0.6f));
    EXPECT_GT(Body().Velocity().Magnitude(), 2);
}

TEST_F(ActorPhysicsTest, AContactThatCannotBeForcedLetsTheBallGoOn)
{
    // The path still names a contact at z 2.5, but the wall is now far out of reach. The path is
    // given up and the ball keeps its course and speed.
    wall->GetTransform().SetPosition({0, 0, 30});
    LaunchAlongBentPath();
    ASSERT_TRUE(RunUntil([&] { return !Controller().IsFollowingPath(); }));
    EXPECT_EQ(Heading(), Vector3::forward);
    EXPECT_GT(Body().Velocity().Magnitude(), 2);
}

TEST_F(ActorPhysicsTest, TheEndOfATurnPushesAnActorOffWhatItTouches)
{
    // Overlaps the wall's face by 0.02, enough for a contact without a launch. The end of the turn
    // then moves the ball 0.1 straight away from the wall.
    ball->GetTransform().SetPosition({0, 0, 2.02f});
    ASSERT_TRUE(RunUntilContact());
    const Vector3 before = ball->GetTransform().Position();
    EndTurn(ball);
    EXPECT_EQ(ball->GetTransform().Position(), before + Vector3::back * 0.1f);
}

TEST_F(ActorPhysicsTest, ABruiserPloughsThroughWhatOneHitBreaksAndBouncesOffTheRest)
{
    actors.DiscardActor(ball);
    for (const auto& [tag, heading] :
         {std::pair("break_crateWood", Vector3::back), {"break_crateIron", Vector3::forward}})
    {
        struck.clear();
        // Assigned to ball, so that the collision filter and the helpers follow the brute.
        ball = SpawnVillain("brute");
        SpawnObstacle(tag, {0, 0, -2});
        BeginRound();
        Body().SetVelocity({0, 0, -12});
        ASSERT_TRUE(RunUntilContact());
        // Gives the contact a few frames to take effect before the heading is read: still
        // backwards through wood, forwards again after iron.
        Step(4);
        EXPECT_EQ(Heading(), heading) << tag;
        actors.DiscardAllActors();
    }
}

} // namespace
} // namespace glimmets
