/*
 * Compares predicted shot paths with what the physics then does. A calculator turns an actor, a
 * direction and a power into a path of segments; the launch event plays that path out, and the
 * objects touched and the resting place are held against it. Further tests cover targets that must
 * be met early enough, obstacles one hit would destroy, the conversion between power and distance,
 * the sight that marks targets, and the line geometry.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/aiming/launch/LaunchDataComponent.h"
#include "game/aiming/path/Line2.h"
#include "game/aiming/path/PredictedPathCalculatorManager.h"
#include "game/aiming/path/ShotLengthModel.h"
#include "game/aiming/sights/UIAimControllerManager.h"
#include "game/data/Database.h"
#include "support/AbilityTest.h"

namespace glimmets
{

namespace
{

using Objects = std::vector<Handle<SceneObject>>;

class PredictionTest : public AbilityTest
{
protected:
    static PredictedPathCalculatorBase& Calculator(PathCalculatorType type = PathCalculatorType::Flat)
    {
        return *PredictedPathCalculatorManager::Instance().Get(type);
    }
    static float MaxPower(const Handle<Actor>& actor)
    {
        return Database::Instance().GetItem<ActorDefaultSettings>().maxPowerSettings.GetMaxPower(*actor);
    }
    // Lists the objects in the order the path meets them, repeats included. A segment that ends
    // without a collision, such as a final roll to rest, adds nothing.
    static Objects Struck(const PredictedPath& path)
    {
        Objects objects;
        for (const PredictedPathSegment& segment : path.segments)
            if (segment.CollisionObj())
                objects.push_back(segment.CollisionObj());
        return objects;
    }
    // Plays the launch out in long frames, and answers what the ball touched.
    static Objects Roll(const Handle<Actor>& ball, const std::shared_ptr<PredictedPath>& path)
    {
        Objects touched;
        const ActorDelegate onContact = [&](const ActorEvent& event) {
            touched.push_back(event.As<CollisionPayload>().collisionData.object);
        };
        // Subscribed before the launch so that an immediate contact is counted. The same delegate
        // is removed before returning, because it holds a reference to the local list.
        Bus().SubscribeToDirectEvent<ActorEvents::CollisionEnter>(ball, onContact);
        ActorUtils::LookAtWithConstrainedY(ball, path->startingPosition + path->startingDirection);
        Bus().FireDirectEvent<ActorEvents::LaunchActor>(ball, LaunchActorPayload(ball, path->startingPower, path));
        // The launch gets two frames to start; otherwise the actors could still count as idle and
        // the loop would end before the ball had moved. The loop itself gives up after 100 frames
        // of 0.2, or 20 in game time.
        Step(2);
        for (int frame = 0; frame < 100 && !ActorUtils::AreAllActorsIdle(); ++frame)
            FrameLoop::Step(0.2f);
        Bus().UnsubscribeFromDirectEvent<ActorEvents::CollisionEnter>(ball, onContact);
        return touched;
    }
};

TEST_F(PredictionTest, RandomLaunchesTouchWhatTheirPathsShowed)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -5});
    for (const Vector3 place : {Vector3{-2, 0, 2}, {2.5f, 0, 4}, {1, 0, -2}, {-3.2f, 0, -4}})
        SpawnObstacle("obstacle_rock", place);
    BeginRound();
    Select(viking);

    // The fixed seed makes the thousand launches repeatable. The viking is not put back between
    // them, so each shot starts where the last one came to rest.
    Random::Seed(7);
    int exact = 0;
    int endedOnTheSpot = 0;
    for (int launch = 0; launch < 1000; ++launch)
    {
        const Vector3 direction = Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0) * Vector3::forward;
        const auto path =
            Calculator().GetNewPredictedPathInstance(viking, direction, Random::Range(1.0f, MaxPower(viking)));
        const Objects touched = Roll(viking, path);
        // Counts a launch only if the same objects were touched in the same order. Ten misses in a
        // thousand are tolerated, for the contacts and for the resting place separately.
        exact += touched == Struck(*path);
        endedOnTheSpot += Vector3::Distance(viking->GetTransform().Position(), *path->End()) < 0.05f;
    }
    EXPECT_GE(exact, 990);
    EXPECT_GE(endedOnTheSpot, 990);
}

TEST_F(PredictionTest, AFullPowerSmackerCrossesTheFieldThreeTimesInThreeSeconds)
{
    const Handle<Actor> viking = SpawnHero("viking");
    BeginRound();
    Select(viking);
    const auto path = Calculator().GetNewPredictedPathInstance(viking, Vector3::forward, MaxPower(viking));
    EXPECT_NEAR(path->GetPathLength(), 3 * 14, 3);

    const float start = Time::Now();
    Roll(viking, path);
    // The time includes the two starting frames and ends on a whole 0.2 frame, which the tolerance
    // has to absorb.
    EXPECT_NEAR(Time::Now() - start, 3.3f, 0.6f);
}

TEST_F(PredictionTest, AMovableActorIsStruckOnceAndATargetMustComeSoonEnough)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -5});
    const Handle<Actor> grunt = SpawnVillain("grunt", {0, 0, 0});
    const auto path = Calculator().GetNewPredictedPathInstance(viking, Vector3::forward, 30);
    EXPECT_EQ(std::ranges::count(Struck(*path), Handle(grunt->GetObject())), 1);
    // The grunt's centre is at z 0 and the segment ends at -1, so the two touch when their centres
    // are 1 apart.
    EXPECT_NEAR(path->segments.at(0).End().z, -1, 0.01f);

    // Backwards, the grunt is only met after the wall.
    EXPECT_TRUE(Calculator().RecalculatePredictedPath(viking, Vector3::back, 30, {}, {{grunt, 0}})->segments.empty());
    // The number beside the target is the latest collision index at which it may be met. The wall
    // is collision 0 and the grunt collision 1, so a limit of 0 gave an empty path and a limit of
    // 1 gives the full one.
    EXPECT_EQ(Calculator()
                  .RecalculatePredictedPath(viking, Vector3::back, 30, {}, {{grunt, 1}})
                  ->GetFirstCollisionIndexFor(grunt),
              1);
    // A shot without power yields a path with no segments, not a null path.
    EXPECT_TRUE(Calculator().RecalculatePredictedPath(viking, Vector3::back, 0)->segments.empty());
}

TEST_F(PredictionTest, ABallThatPushesAnActorRollsOnOnlyAsFarAsTheSpeedItKeeps)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -5});
    const Handle<Actor> grunt = SpawnVillain("grunt", {0, 0, 0});
    BeginRound();
    Select(viking);
    EXPECT_EQ(Calculator().GetNewPredictedPathInstance(viking, Vector3::forward, 15)->segments.size(), 1);
    // Head-on, an equal takes all the speed; glancing, the ball keeps more of it.
    for (const Vector3 direction : {Vector3::forward, Vector3{0.2f, 0, 1}, Vector3{-0.1f, 0, 1}})
    {
        // The last roll moved both actors and hurt the grunt, so places and health are restored,
        // and two frames pass, before the next path is predicted.
        viking->GetTransform().SetPosition({0, 0, -5});
        grunt->GetTransform().SetPosition({0, 0, 0});
        grunt->Data().Get<HealthDataComponent>().ResetHealth();
        Step(2);
        const auto path = Calculator().GetNewPredictedPathInstance(viking, direction.Normalized(), 15);
        // The direction with x 0.2 passes the grunt's centre at about 0.98 (0.2 * 5 / 1.02), just
        // inside the touching distance of 1, so it is a bare graze. The one with -0.1 passes at
        // about 0.5.
        ASSERT_EQ(path->GetFirstCollisionIndexFor(grunt), 0);
        Roll(viking, path);
        EXPECT_LT(Vector3::Distance(viking->GetTransform().Position(), *path->End()), 0.05f) << direction.x;
    }
}

TEST_F(PredictionTest, AShorterShotAlongAKnownPathIsTheOneThatWouldBePredictedAfresh)
{
    const Handle<Actor> viking = SpawnHero("viking");
    // The known path has twice the power, so the shorter shot lies wholly within it and can be
    // derived from it.
    const auto maxPath = Calculator().GetNewPredictedPathInstance(viking, {1, 0, 0.4f}, 30);
    const auto fresh = Calculator().GetNewPredictedPathInstance(viking, {1, 0, 0.4f}, 15);
    const auto derived = Calculator().RecalculatePredictedPath(viking, 15, *maxPath);
    EXPECT_EQ(Struck(*derived), Struck(*fresh));
    EXPECT_LT(Vector3::Distance(*derived->End(), *fresh->End()), 0.001f);
}

TEST_F(PredictionTest, WhatOneHitDestroysStopsNeitherASmashNorALanding)
{
    const Handle<Actor> hero = SpawnHero("blizzard", {0, 0, -4});
    const Handle<Actor> crate = SpawnObstacle("break_crateIron", {0, 0, 0});
    auto& smash = Calculator(PathCalculatorType::SmashThroughObstacle);
    auto& jump = Calculator(PathCalculatorType::Direct);
    EXPECT_TRUE(smash.GetInitialIgnoreList(hero).empty());
    // A jump of 4 from z -4 comes down on the crate, which makes the landing invalid as long as
    // the crate would survive the hit.
    EXPECT_FALSE(jump.RecalculatePredictedPath(hero, Vector3::forward, 4)->isValid);

    // Takes the crate down to its last point of health without breaking it, so that it is still
    // there but the next hit would destroy it.
    while (HealthOf(crate) > 1)
        Hurt(hero, crate, 1);
    // The ignore list is asked for again because it depends on the crate's present health; it was
    // empty above. An index of -1 means the path does not meet the crate.
    EXPECT_EQ(smash.RecalculatePredictedPath(hero, Vector3::forward, 10, smash.GetInitialIgnoreList(hero))
                  ->GetFirstCollisionIndexFor(crate),
              -1);
    EXPECT_TRUE(jump.RecalculatePredictedPath(hero, Vector3::forward, 4)->isValid);
    // A jump of 11 to the right from x 0 ends at 4.5, so the landing point is held inside the
    // field.
    EXPECT_NEAR(jump.RecalculatePredictedPath(hero, Vector3::right, 11)->End()->x, 4.5f, 0.01f);
}

TEST_F(PredictionTest, ThePowerForADistanceRollsThatFar)
{
    const Handle<Actor> astro = SpawnHero("astro");
    for (const float distance : {0.05f, 1.3f, 4.7f, 11.1f})
    {
        const float rolled =
            ShotLengthModel::GetShotLengthFromPower(*astro, ShotLengthModel::GetPowerFromShotLength(distance, *astro));
        // Distance is turned into power and back, so the result may be off by up to two steps of
        // the power search.
        EXPECT_NEAR(rolled, distance, 2 * ShotLengthModel::powerPredictionGranularity);
    }
    // A distance out of reach gives the actor's full power rather than a larger value or an error.
    EXPECT_EQ(ShotLengthModel::GetPowerFromShotLength(500, *astro), MaxPower(astro));
    EXPECT_FLOAT_EQ(ShotLengthModel::RoundDistance(1), 0.8f);
}

TEST_F(PredictionTest, TheSightTellsWhomTheShotWouldStrikeOnceAndLetsGoWhenTheAimIsReset)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -5});
    const Handle<Actor> grunt = SpawnVillain("grunt", {0, 0, 0});
    BeginRound();
    int targeted = 0;
    int untargeted = 0;
    Bus().SubscribeToDirectEvent<ActorEvents::ActorTargeted>(grunt, [&](const ActorEvent&) { ++targeted; });
    Bus().SubscribeToDirectEvent<ActorEvents::ActorUntargeted>(grunt, [&](const ActorEvent&) { ++untargeted; });

    UIAimControllerManager sights;
    sights.SetAimUIForActor(viking, UIAimingController::ControllerType::LaserSightDefault, 1);
    // The shot is aimed slightly off centre so that the ball glances off and rolls on. The sight
    // claims a target only when the path goes on after it, hence the check for more than one
    // segment.
    const auto atTheGrunt = Calculator().GetNewPredictedPathInstance(viking, Vector3{0.2f, 0, 1}.Normalized(), 30);
    ASSERT_EQ(atTheGrunt->GetFirstCollisionIndexFor(grunt), 0);
    ASSERT_GT(atTheGrunt->segments.size(), 1);
    sights.UpdateAimUI(*atTheGrunt);
    // Updating with the same path again must not announce the target a second time.
    sights.UpdateAimUI(*atTheGrunt);
    EXPECT_EQ(targeted, 1);
    EXPECT_EQ(untargeted, 0);
    sights.ResetAimUI();
    EXPECT_EQ(untargeted, 1);

    // A shot that stops on the grunt, as a head-on one does, shows where it ends, but the sight does not claim it.
    const auto stopping = Calculator().GetNewPredictedPathInstance(viking, Vector3::forward, 30);
    ASSERT_EQ(stopping->segments.size(), 1);
    sights.UpdateAimUI(*stopping);
    // The count is still 1 from the earlier shot, so the head-on path announced nothing.
    EXPECT_EQ(targeted, 1);
    sights.Shutdown();
}

TEST(Line2Test, VerticalAndHorizontalLinesKeepTheirDistancesAndPerpendiculars)
{
    const Line2 vertical(3, 0, 3, 5);
    EXPECT_TRUE(vertical.IsVerticalLine());
    // The distance is 7 - 3 = 4 although y -2 lies beyond the two defining points: the line is
    // endless, not a segment.
    EXPECT_FLOAT_EQ(vertical.DistanceOfPointFromLine(7, -2), 4);
    EXPECT_FALSE(vertical.IsPointOnLine(3, 1));
    const Line2 across = vertical.GetPerpendicularLineThroughPoint(5, 7);
    EXPECT_TRUE(across.IsHorizontalLine());
    EXPECT_TRUE(across.IsPointOnLine(-10, 7));
    EXPECT_TRUE(across.GetPerpendicularLineThroughPoint(2, 7).IsVerticalLine());

    const Line2 slope(0, 0, 2, 2);
    // The line is y = x, and (2, 0) lies 2 / sqrt(2) = sqrt(2) from it. The perpendicular through
    // (1, 1) is x + y = 2, which contains (0, 2).
    EXPECT_NEAR(slope.DistanceOfPointFromLine(2, 0), std::sqrt(2.0f), 1e-5f);
    const Line2 normal = slope.GetPerpendicularLineThroughPoint(1, 1);
    EXPECT_TRUE(normal.IsPointOnLine(0, 2));
}

} // namespace

} // namespace glimmets
