/*
 * Sets up small battles and checks what the AI decides to do in them. A side's plans are built by
 * a blackboard that runs as a background task; its best actionable intent is then read directly,
 * or applied to the actor so that the brain carries it out. Other tests build an intent for one
 * actor, target and ability slot and look at its shot or targets, or question the target
 * calculators. The last tests cover the list sort by itself, including comparisons that are not
 * consistent orders.
 */
#include "game/actors/ActorUtils.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/units/VillainDataComponent.h"
#include "game/aiming/ai/AIDataComponent.h"
#include "game/aiming/ai/Blackboard.h"
#include "game/aiming/ai/Brain.h"
#include "game/aiming/launch/LaunchDataComponent.h"
#include "game/aiming/targets/TargetCalculators.h"
#include "game/foundation/helpers/ListSort.h"
#include "support/AbilityTest.h"

namespace glimmets
{

namespace
{

class PlannerTest : public AbilityTest
{
protected:
    // Builds a fresh plan from the battle as it stands, so actors must be spawned and hurt before
    // the call. The enemy side gets its turn started first. A build that never finishes fails the
    // expectation but still returns the blackboard.
    std::shared_ptr<Blackboard> PlanFor(const std::shared_ptr<ArenaTeam>& side)
    {
        if (side == teams.EnemyTeam())
            Battle().turnData.StartEnemyTurn();
        const auto blackboard = std::make_shared<Blackboard>(side, Battle());
        BackgroundTaskManager::Instance().EnqueueTask(blackboard);
        EXPECT_TRUE(RunUntil([&] { return blackboard->IsBuilt(); }));
        return blackboard;
    }
    // Replans on each call and copies the handle out before the temporary blackboard goes. The
    // best intent must have at least one target, since back() on an empty list is undefined.
    Handle<Actor> HeroesTarget() { return PlanFor(teams.PlayerTeam())->BestActionableIntent().Targets().back(); }
    void Fence(Vector3 centre)
    {
        // Eight rocks at 45 degree steps on a circle of radius 1.6 leave neighbouring centres
        // about 1.22 apart (2 * 1.6 * sin 22.5), which closes the ring to a rolling ball.
        for (float angle = 0; angle < 360; angle += 45)
            SpawnObstacle("obstacle_rock", centre + Quaternion::Euler(0, angle, 0) * Vector3{0, 0, 1.6f});
    }
};

TEST_F(PlannerTest, HeroesGoForTheWoundedAndTheBrainCarriesThePlanOut)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -5});
    SpawnVillain("grunt", {-2, 0, 2});
    const Handle<Actor> wounded = SpawnVillain("grunt", {3, 0, 4});
    BeginRound();
    Hurt(viking, wounded, 40);
    Settle();

    const auto blackboard = PlanFor(teams.PlayerTeam());
    const Intent& intent = blackboard->BestActionableIntent();
    EXPECT_EQ(intent.Targets(), ActorList{wounded});
    LogBuilder report;
    blackboard->Log(report);
    EXPECT_NE(report.ToString().find("\n\tSolution: viking using Default\n\t\tProficiency: Damage @ 1"),
              std::string::npos);

    // The intent has to reach the actor before the selection, so that the brain has something to
    // act on. After five steps the power is building but the damage is still the 40 dealt above,
    // which shows that the shot is drawn before it is released.
    intent.ApplyToActor();
    Select(viking);
    Step(5);
    EXPECT_GT(viking->Data().Get<LaunchDataComponent>().currentPower, 0);
    EXPECT_EQ(Lost(wounded), 40);
    EXPECT_TRUE(RunUntil([&] { return Lost(wounded) > 40; }));
    EXPECT_FALSE(viking->GetBrain()->HasIntent());
}

TEST_F(PlannerTest, TheElementsDecideBetweenEquals)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -5});
    // Both grunts stand 2 to the side and 7 ahead of the viking, so distance and wounds cannot
    // settle the choice and the element is left to do it.
    const ActorList grunts{SpawnVillain("grunt", {-2, 0, 2}, "water"), SpawnVillain("grunt", {2, 0, 2}, "earth")};
    BeginRound();
    EXPECT_TRUE(ActorUtils::DoesActorHaveElementBonusAgainst(viking, HeroesTarget()));
}

TEST_F(PlannerTest, APlanWithoutAShotGivesWayToTheNextAndAtLastToAnIdleTurn)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -5});
    const Handle<Actor> fenced = SpawnVillain("grunt", {0, 0, 4});
    Fence({0, 0, 4});
    BeginRound();
    Hurt(viking, fenced, 100);
    const auto hopeless = PlanFor(teams.PlayerTeam());
    EXPECT_EQ(hopeless->BestActionableIntent().GetActor(), viking);
    // With no shot to be had, the blackboard still answers with an intent for the viking. Callers
    // therefore have to check Actionable() before they use its shot.
    EXPECT_FALSE(hopeless->BestActionableIntent().Actionable());

    const Handle<Actor> exposed = SpawnVillain("grunt", {3, 0, -2});
    // The wounded grunt still heads the list of plans although it cannot be reached. Ranking and
    // feasibility are separate: the best actionable intent passes over the first plan and takes
    // the next one.
    EXPECT_EQ(PlanFor(teams.PlayerTeam())->Plans().front().Target(), fenced);
    EXPECT_EQ(HeroesTarget(), exposed);
}

TEST_F(PlannerTest, VillainsGoForTheNearestAndLeaveChestsToTheHeroes)
{
    SpawnHero("viking", {-3, 0, -6});
    const Handle<Actor> near = SpawnHero("viking", {3, 0, 1});
    SpawnVillain("grunt", {0, 0, 4})->Data().Get<VillainDataComponent>().OverrideTurnCounter(0);
    // The chest is 3 from the grunt, nearer than the close viking at about 4.24 and the far one at
    // about 10.4. Its absence from the villains' plans below therefore cannot be put down to
    // distance.
    const Handle<Actor> chest = SpawnObstacle("break_treasureChest", {-3, 0, 4});
    BeginRound();
    EXPECT_EQ(HeroesTarget(), chest);

    const auto villains = PlanFor(teams.EnemyTeam());
    EXPECT_EQ(villains->BestActionableIntent().Targets(), ActorList{near});
    EXPECT_EQ(std::ranges::count(villains->Plans(), chest, &Plan::Target), 0);
}

TEST_F(PlannerTest, ASmackerWillNotSetOffABarrelOnTheWay)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -5});
    const Handle<Actor> barrel = SpawnObstacle("hazard_barrel", {0, 0, -1});
    const Handle<Actor> grunt = SpawnVillain("boss_chief", {0, 0, 4});
    const Intent intent(viking, grunt, AbilitySlot::Default);
    // The shot result is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(intent.Actionable());
    const auto path = viking->Data().Get<LaunchDataComponent>().PredictedPathCalculator().RecalculatePredictedPath(
        viking, intent.ShotResult()->PositionToAimAt - viking->GetTransform().Position(),
        intent.ShotResult()->launchPower);
    const int barrelHit = path->GetFirstCollisionIndexFor(barrel);
    EXPECT_GT(path->GetFirstCollisionIndexFor(grunt), 0);
    // A negative index means that the path does not meet the barrel. Meeting it after the target
    // is accepted too; what matters is that it is not struck on the way there.
    EXPECT_TRUE(barrelHit < 0 || barrelHit > path->GetFirstCollisionIndexFor(grunt));
}

TEST_F(PlannerTest, AJumperLandsBetweenThoseItCanCoverElseBesideItsTarget)
{
    const Handle<Actor> blizzard = SpawnHero("blizzard", {0, 0, -5});
    const Handle<Actor> left = SpawnVillain("grunt", {-1.5f, 0, 1});
    SpawnVillain("grunt", {1.5f, 0, 1});
    const Handle<Actor> alone = SpawnVillain("grunt", {3, 0, 6.5f});
    // The pair stands at x -1.5 and 1.5 with z 1, so the midpoint (0, 1) is 1.5 from both. The
    // lone grunt at (3, 6.5) has no neighbour near enough to share, and the landing is 1.1 short
    // of it along z, with x unchanged.
    EXPECT_EQ(Intent(blizzard, left, AbilitySlot::Default).ShotResult()->PositionToAimAt.XZ(), (Vector2{0, 1}));
    EXPECT_EQ(Intent(blizzard, alone, AbilitySlot::Default).ShotResult()->PositionToAimAt.XZ(), (Vector2{3, 5.4f}));
}

TEST_F(PlannerTest, RootedVillainsNeedSightOrReach)
{
    const Handle<Actor> viking = SpawnHero("viking", {0, 0, -3});
    SpawnObstacle("obstacle_rock", {0, 0, 0});
    // The rock at the origin blocks the turret at z 3 but not the one level with the viking, and
    // the mortar fires in spite of it. The teslas differ in reach: one is 2 away, the other about
    // 9.5.
    const std::tuple<const char*, Vector3, bool> cases[] = {{"turret", {0, 0, 3}, false},
                                                            {"turret", {4, 0, -3}, true},
                                                            {"mortar", {0, 0, 5}, true},
                                                            {"tesla", {-2, 0, -3}, true},
                                                            {"tesla", {-3, 0, 6}, false}};
    for (const auto& [tag, place, canShoot] : cases)
    {
        const Handle<Actor> villain = SpawnVillain(tag, place);
        EXPECT_EQ(Intent(villain, viking, AbilitySlot::Default).Actionable(), canShoot) << tag << " at z " << place.z;
        // A null target must give an intent that is merely not actionable, even for a villain that
        // could shoot the viking.
        EXPECT_FALSE(Intent(villain, nullptr, AbilitySlot::Default).Actionable());
    }
}

TEST_F(PlannerTest, ATauntIsAMandateToAttackWhoeverMadeIt)
{
    // The astro is 2 from the grunt and the viking about 9.5, so going for the nearest would pick
    // the astro. Choosing the viking shows that the taunt overrides distance.
    SpawnHero("astro", {0, 0, 2});
    const Handle<Actor> viking = SpawnHero("viking", {3, 0, -5});
    const Handle<Actor> grunt = SpawnVillain("grunt", {0, 0, 4});
    Brain& brain = *grunt->GetBrain();
    EXPECT_FALSE(brain.HasMandate());
    grunt->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<TauntStatusEffect>(), viking, {}, 2);
    // The mandate is looked for after a step has let the new status effect take hold.
    Step();
    ASSERT_TRUE(brain.HasMandate());
    brain.AdoptMandate();
    EXPECT_EQ(brain.GetIntent().Targets(), ActorList{viking});
}

TEST_F(PlannerTest, ATauntedActorSeesItsTaunterOnlyWithinReach)
{
    const Handle<Actor> viking = SpawnHero("viking", {3, 0, 0});
    const Handle<Actor> grunt = SpawnVillain("grunt", {0, 0, 4});
    grunt->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<TauntStatusEffect>(), viking, {}, 2);
    Step();
    const auto& taunted = TargetCalculatorManager::Instance().Get<TauntedTargetCalculator>();
    // Offsets of 3 and 4 put the two exactly 5 apart. A range of 5 still finds the taunter and
    // 4.99 does not, so the limit is inclusive.
    EXPECT_EQ(taunted.GetTargetActors(grunt), ActorList{viking});
    EXPECT_EQ(taunted.GetTargetActors(grunt, 5), ActorList{viking});
    EXPECT_EQ(taunted.GetTargetActors(grunt, 4.99f), ActorList());
}

TEST_F(PlannerTest, ShootersRankTheClearShotsFirstAndNeverOneBehindARock)
{
    const Handle<Actor> astro = SpawnHero("astro");
    const Handle<Actor> behindCrate = SpawnVillain("grunt", {3, 0, 0});
    const Handle<Actor> clear = SpawnVillain("grunt", {0, 0, 6});
    SpawnVillain("grunt", {-3, 0, 0});
    SpawnObstacle("break_crateWood", {1.5f, 0, 0});
    SpawnObstacle("obstacle_rock", {-1.5f, 0, 0});
    const auto& inSight = TargetCalculatorManager::Instance().Get<ClosestEnemyInSightProjectileTargetCalculator>();
    // The clear grunt comes first although it stands at 6 and the one behind the crate at 3. A
    // breakable crate lowers the rank, while the rock removes its grunt from the list. With a
    // range of 5 the clear one drops out.
    EXPECT_EQ(inSight.GetTargetActors(astro), (ActorList{clear, behindCrate}));
    EXPECT_EQ(inSight.GetTargetActors(astro, 5), ActorList{behindCrate});
}

TEST_F(PlannerTest, AnAbilityIsOnlyAimedAtWhatItsTargetingAllows)
{
    using enum AbilityTargetingData::TargetTypes;
    const Handle<Actor> tesla = SpawnVillain("tesla");
    const ActorList allies{SpawnVillain("grunt", {2, 0, 0}), SpawnVillain("grunt", {-2, 0, 0})};
    const ActorList heroes{SpawnHero("viking", {0, 0, -3}), SpawnHero("astro", {2, 0, -3}),
                           SpawnHero("gaia", {-2, 0, -3})};
    const Handle<Actor> crate = SpawnObstacle("break_crateWood", {0, 0, 3});
    const auto targetsOf = [&](AbilityTargetingData targeting, const Handle<Actor>& target) {
        // The targeting data is replaced as a whole before the intent is built, so fields a case
        // leaves out take their defaults and nothing carries over from the case before.
        const_cast<TriggeredAbilityAttributeSet&>(Triggered(tesla).AbilityXml()).targetingData = targeting;
        const Intent intent(tesla, target, AbilitySlot::PrimaryTriggered);
        return intent.Actionable() ? intent.Targets() : ActorList();
    };
    // The chosen hero keeps a place under the limit of two, though not the first one. The other
    // place goes to heroes[0], which is 2 from it, rather than heroes[1], which is 4 away.
    EXPECT_EQ(targetsOf({.targetType = SpecificEnemy, .maxTargets = 2}, heroes[2]), (ActorList{heroes[0], heroes[2]}));
    EXPECT_EQ(targetsOf({.targetType = SpecificEnemy}, heroes[2]), heroes);
    EXPECT_EQ(targetsOf({.targetType = SpecificEnemy}, crate), ActorList());
    EXPECT_EQ(targetsOf({.targetType = SpecificAlly}, allies[1]), allies);
    EXPECT_EQ(targetsOf({.targetType = SpecificAlly}, tesla), ActorList());
    EXPECT_EQ(targetsOf({.targetType = SpecificAlly, .maxTargets = 1, .canTargetSelf = true}, tesla), ActorList{tesla});
}

TEST_F(PlannerTest, AnAbilityThatLagsBehindItsHeroCountsForLess)
{
    EXPECT_FLOAT_EQ(DynamicProficiency::CalculateDynamicWeight(9, 4, 2), 1.5f);
}

TEST(ListSortTest, SortsSwapsATiedPairAndSurvivesACyclicComparison)
{
    std::vector numbers{5, 3, 9, 3, 1, 7};
    ListSort(numbers);
    EXPECT_EQ(numbers, (std::vector{1, 3, 3, 5, 7, 9}));

    std::vector pair{1, 2};
    ListSort(pair, [](int, int) { return false; });
    // The comparison calls the two equal, yet they change places: ties are not kept in order, so
    // callers must not count on a stable sort.
    EXPECT_EQ(pair, (std::vector{2, 1}));

    // A comparison that is true both ways breaks the strict weak ordering std::sort demands, where
    // the behaviour would be undefined. This sort must still finish and keep all the elements, in
    // whatever order.
    ListSort(numbers, [](int, int) { return true; });
    EXPECT_TRUE(std::ranges::is_permutation(numbers, std::vector{1, 3, 3, 5, 7, 9}));
}

// Rounding up makes 0.5 sort after 0 while 0 ties with 0.5, so the order shows which way round it was asked.
TEST(ListSortTest, AsksALopsidedComparisonWithThePivotSecond)
{
    const auto roundedUp = [](float a, float b) { return std::ceil(a - b); };
    // In the second case 0 against 0.25 rounds to a tie and 0.5 against 0.25 rounds up to 1, so
    // the first two trade places and 0.5 stays last. The bindings are copies because the list's
    // elements are const and the input is sorted in place.
    for (auto [input, sorted] : {std::pair{std::vector{0.0f, 0.5f}, std::vector{0.0f, 0.5f}},
                                 std::pair{std::vector{0.0f, 0.25f, 0.5f}, std::vector{0.25f, 0.0f, 0.5f}},
                                 std::pair{std::vector{3.0f, 0.0f, 0.5f}, std::vector{0.0f, 0.5f, 3.0f}}})
    {
        ListSortByComparison(input, roundedUp);
        EXPECT_EQ(input, sorted);
    }
}

} // namespace

} // namespace glimmets
