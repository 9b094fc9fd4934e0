/*
 * Checks the questions that abilities ask about other actors, who is near, on which side and in
 * view, and then that appearance and physics settings survive being written to XML and read again.
 */
#include "game/actors/ActorUtils.h"
#include "game/actors/model/AppearanceAttributeSet.h"
#include "game/actors/physics/PhysicsDataComponent.h"
#include "support/ActorTest.h"

namespace glimmets
{
namespace
{

using namespace ActorUtils;
using ActorQueriesTest = ActorTest;

TEST_F(ActorQueriesTest, SidesAndRangesGoByTheLiving)
{
    const auto hero = SpawnHero("viking");
    const auto friendly = SpawnHero("gaia", {2, 0, 0});
    const auto far = SpawnVillain("grunt", {0, 0, 5});
    // Spawned after the farther villain, so that a sorted result cannot come from spawn order.
    const auto near = SpawnVillain("grunt", {0, 0, 3});
    const auto rock = SpawnObstacle("obstacle_rock", {-3, 0, 0});

    // A range of 0 means no limit here, while the sorted variant on the next line takes it
    // literally and finds nobody.
    EXPECT_EQ(GetAllyTeamInRangeOf(hero, 0), ActorList{friendly});
    EXPECT_EQ(GetAllyTeamSortedByProximityInRangeOf(hero, 0), ActorList{});
    EXPECT_EQ(GetGlimmetsSortedByProximity(hero), (ActorList{friendly, near, far}));
    EXPECT_EQ(GetEnemiesInRangeOf(hero, 3), ActorList{near});
    // The villain's centre is 3 away, but the physics query counts its collider, which reaches
    // into 2.6.
    EXPECT_EQ(GetEnemiesWithinRangeUsingPhysics(hero, 2.6f), ActorList{near});
    EXPECT_FALSE(IsActorAnEnemyOf(hero, rock) || IsActorAnAllyOf(rock, rock));

    Hurt(hero, near, 10000);
    EXPECT_EQ(GetClosestAliveEnemyTo(hero), far);
    // The dead villain has not been discarded yet, so it can still be found by category.
    EXPECT_EQ(GetDeadActorsByCategory(ActorCategory::Villain), ActorList{near});
}

TEST_F(ActorQueriesTest, OnlyLastingObstaclesAndOtherEnemiesBlockTheView)
{
    const auto hero = SpawnHero("viking");
    const auto target = SpawnVillain("grunt", {0, 0, 6});
    const auto seenPast = [&](const Handle<Actor>& between) {
        const bool seen = IsTargetInSight(hero, target, 0.2f);
        // Removes the actor in between before the next case, so that each is judged on its own.
        actors.DiscardActor(between);
        return seen;
    };
    EXPECT_TRUE(seenPast(SpawnHero("gaia", {0, 0, 3})));
    EXPECT_TRUE(seenPast(SpawnObstacle("break_crateIron", {0, 0, 3})));
    EXPECT_FALSE(seenPast(SpawnObstacle("obstacle_rock", {0, 0, 3})));
    EXPECT_FALSE(seenPast(SpawnVillain("grunt", {0, 0, 3})));

    const auto crate = SpawnObstacle("break_crateIron", {3, 0, 0});
    // The two points lie 0.9 and 1.1 from the crate's centre, on either side of a distance of one.
    ClearImpedingObstacles(hero, {3.9f, 0, 0}, {});
    ClearImpedingObstacles(hero, {4.1f, 0, 0}, {});
    EXPECT_EQ(HealthOf(crate), 2);
}

TEST_F(ActorQueriesTest, LooksAndBodiesReadBackWhatTheyWrite)
{
    // Goes from text to a set, to XML and into a fresh copy. A value lost in writing or in reading
    // is therefore missing from what is returned.
    const auto rewritten = []<class Set>(Set set, const std::string& text) {
        set.ReadFromXml(XMLUtils::GetXmlNode(text, "test"));
        const XmlNode written = XMLUtils::CreateNode("Set");
        set.WriteToXml(written);
        Set copy;
        copy.ReadFromXml(written);
        return copy;
    };
    EXPECT_EQ(rewritten(AppearanceAttributeSet(), R"(<Set prefab="p" scale="0.25,1,1"/>)").scale.x, 0.25f);
    EXPECT_EQ(rewritten(PhysicsAttributeSet(), R"(<Set customColliderMeshPath="hull"/>)").customColliderMeshPath,
              "hull");

    const auto looks = rewritten(AppearanceAttributeSet(), R"(<Set>
        <AppearanceData evoLevel="3"><RootPrefab path="root"/><Prefab path="hat" parent="_head"><OverrideTransform>
          <PositionOverride overrideMode="UseCustomOverride" customOverride="0,0.00125,0"/>
          <RotationOverride overrideMode="DoNotOverride"/><ScaleOverride overrideMode="UseDefaultOverride"/>
        </OverrideTransform></Prefab></AppearanceData></Set>)");
    EXPECT_FALSE(looks.TryGetAppearanceData(5));
    // The data for level 3 also serves level 4, but not level 5.
    const auto& placement = *Require(looks.TryGetAppearanceData(4)).bodyPrefabDatas.at(0).overrideTransformData;
    // Small enough to be lost if numbers were written with just three decimals.
    EXPECT_EQ(placement.GetPositionOverride(), Vector3(0, 0.00125f, 0));
    // Not overriding gives no value at all, which differs from the default override below: that
    // one yields a scale of one.
    EXPECT_FALSE(placement.GetRotationOverride());
    EXPECT_EQ(placement.GetScaleOverride(), Vector3::one);
}

} // namespace
} // namespace glimmets
