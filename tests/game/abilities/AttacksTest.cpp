/*
 * Sets up small fights on the test arena and checks who was hit, how often, how much health was
 * lost and where the actors ended up. Each test places its actors, starts the round and then acts
 * through the fixture's helpers or by firing battle events by hand. Hit counters see only events
 * that come after they subscribe, so they are attached before the action they measure. After
 * firing events directly, a test lets the battle settle before it checks the outcome.
 */
#include "engine/physics/Collider.h"
#include "game/abilities/projectiles/FireProjectileActions.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/Damage.h"
#include "game/actors/model/ActorModel.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/aiming/targets/TargetValidators.h"
#include "support/AbilityTest.h"

namespace glimmets
{
namespace
{

class AttacksTest : public AbilityTest
{
protected:
    // Counts the hits that the actor takes from now on.
    std::shared_ptr<int> CountHits(const Handle<Actor>& actor)
    {
        // Starts at zero and is shared by the handler and the caller, so the handler still has a
        // valid counter if it outlives the test's own copy.
        const auto hits = std::make_shared<int>();
        Bus().SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(actor, [hits] { ++*hits; });
        return hits;
    }
    // Only living constructs are listed, whoever laid them, so a trap that has gone off drops out
    // of the count.
    ActorList Traps() const { return ActorUtils::GetAliveActorsByCategory(ActorCategory::Construct); }
};

TEST_F(AttacksTest, ASmackHurtsOnlyOnTheSmackersOwnTurnAndChipsCrates)
{
    const auto viking = SpawnHero("viking", {0, 0, -2});
    const auto brute = SpawnVillain("brute", {0, 0, 1});
    const auto crate = SpawnObstacle("break_treasureChest", {3, 0, -6});
    const auto grunt = SpawnVillain("grunt", {0, 0, -6});
    const auto hits = CountHits(brute);
    BeginRound();

    // The viking meets the brute on the line x = 0. The brute is hit once, and the viking's
    // untouched health shows that the contact does not hurt the one whose turn it is.
    Launch(viking, {0, 0, 1}, 4);
    EXPECT_EQ(*hits, 1);
    EXPECT_EQ(Lost(viking), 0);

    Launch(grunt, {3, 0, -6}, 3);
    // A crate loses exactly one point from the blow, however strong the attacker is.
    EXPECT_EQ(Lost(crate), 1);
}

TEST_F(AttacksTest, ABlasterShootsThroughAlliesAndTurnsToTheNextEnemyWhenOneDies)
{
    // All three stand on x = 0, at z = -5, -3.9 and -2.6, so a shot at the near brute has to pass
    // through the ally. The far brute is more than 10 units away and is the target only once the
    // near one is dead.
    const auto astro = SpawnHero("astro", {0, 0, -5});
    const auto ally = SpawnHero("viking", {0, 0, -3.9f});
    const auto near = SpawnVillain("brute", {0, 0, -2.6f});
    const auto far = SpawnVillain("brute", {3, 0, 5});
    const auto nearHits = CountHits(near);
    BeginRound();

    // A launch of 0.1 away from the enemies leaves the astro practically in place, so the brute's
    // hits come from shots and not from contact.
    Launch(astro, {0, 0, -6}, 0.1f);
    EXPECT_EQ(*nearHits, 3);
    EXPECT_EQ(Lost(ally) + Lost(far), 0);
    EXPECT_TRUE(actors.GetActorsByCategory(ActorCategory::Projectile).empty());

    // Takes all but one point of the near brute's health, so that it dies early in the next volley
    // and the remaining shots need another target.
    Hurt(astro, near, HealthOf(near) - 1);
    Launch(astro, {0, 0, -7}, 0.1f);
    EXPECT_GT(Lost(far), 0);
}

TEST_F(AttacksTest, ABlastersShotLooksFromItsRaisedHandAtTheTargetAndFliesAlongTheFloor)
{
    const auto astro = SpawnHero("astro", {0, 0, -5});
    const auto grunt = SpawnVillain("grunt", {1, 0, -2});
    const auto hits = CountHits(grunt);
    const Handle<Transform> hand = astro->Data().Get<AppearanceDataComponent>().Model()->GetBone("armHand_L");
    std::vector<Vector3> aims, shots;
    // Samples the line from hand to target at each cue, while the hand is where the shot leaves
    // it. Entry i is later compared with the direction of shot i, so both lists have to grow in
    // step.
    Bus().SubscribeToDirectEvent<ActorEvents::AnimationTriggerActionEvent>(
        astro, [&] { aims.push_back((grunt->GetTransform().Position() - hand->Position()).Normalized()); });
    Bus().SubscribeToBroadcast<ActorEvents::ActorSpawned>([&](const ActorEvent& event) {
        if (const auto& shot = event.As<BasicActorPayload>().actor; shot->Category() == ActorCategory::Projectile)
            shots.push_back(shot->GetTransform().Forward());
    });
    BeginRound();

    Launch(astro, {0, 0, -6}, 0.1f);
    EXPECT_EQ(*hits, 3);
    // These stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(shots.size(), 3u);
    ASSERT_EQ(aims.size(), 3u);
    for (size_t i = 0; i < shots.size(); ++i)
    {
        // The line must slope clearly downwards. If the hand were level with the target, a shot
        // that merely faced ahead would pass the comparison too.
        EXPECT_LT(aims[i].y, -0.1f);
        EXPECT_LT(Vector3::Distance(shots[i], aims[i]), 1e-4f) << i;
    }
}

TEST_F(AttacksTest, AJumperClearsWhatIsBetweenAndHitsAllRoundItsLanding)
{
    // A jump of 7 from z = -4 lands at z = 3. The first grunt stands under the path, the other two
    // 1.5 and 2.3 to either side of the landing, and the power-up 1.5 beyond it.
    const auto blizzard = SpawnHero("blizzard", {0, 0, -4});
    const auto between = SpawnVillain("grunt", {0, 0, -1});
    const auto left = SpawnVillain("grunt", {-1.5f, 0, 3});
    const auto right = SpawnVillain("grunt", {2.3f, 0, 3});
    actors.GetNewActor("powerUp_attackUp", ActorCategory::PowerUp, ActorConfiguration({0, 0, 4.5f}));
    BeginRound();

    Launch(blizzard, {0, 0, 3}, 7);
    EXPECT_NEAR(blizzard->GetTransform().Position().z, 3, 0.3f);
    // Whatever the jump does to the scale has to be undone by the time it ends.
    EXPECT_EQ(blizzard->GetTransform().LocalScale(), Vector3::one);
    EXPECT_EQ(Lost(between), 0);
    EXPECT_GT(Lost(left), 0);
    EXPECT_GT(Lost(right), 0);
    EXPECT_TRUE(Has<AttackUpStatusEffect>(blizzard));
}

TEST_F(AttacksTest, AStraferShootsOnlyWhatItPassesInRange)
{
    // Gaia travels along x = -3 from z = -5 and passes both brutes at z = -2, one of them 2 units
    // to her side and the other 7.
    const auto gaia = SpawnHero("gaia", {-3, 0, -5});
    const auto passed = SpawnVillain("brute", {-1, 0, -2});
    const auto distant = SpawnVillain("brute", {4, 0, -2});
    const auto hits = CountHits(passed);
    BeginRound();

    Launch(gaia, {-3, 0, 7}, 6);
    EXPECT_GE(*hits, 2);
    EXPECT_EQ(Lost(distant), 0);
}

TEST_F(AttacksTest, StationaryVillainsAttackFromWhereTheyStand)
{
    // The near hero is 3 units in front of the villain, the second about 1.3 from the first, and
    // the third almost 7 away from it. An attack that spreads around its target reaches the second
    // hero but not the third.
    const auto near = SpawnHero("viking", {0, 0, 0});
    const auto beside = SpawnHero("astro", {1.2f, 0, -0.5f});
    const auto far = SpawnHero("gaia", {-3, 0, -6});
    struct Case
    {
        const char* tag;
        int nearHits, besideHits;
    };
    // The turret has to hit only its target, twice; the other two hit both neighbours once each.
    for (const Case& each : {Case{"turret", 2, 0}, Case{"mortar", 1, 1}, Case{"tesla", 1, 1}})
    {
        SCOPED_TRACE(each.tag);
        const auto villain = SpawnVillain(each.tag, {0, 0, 3});
        // Each pass needs new counters, since the ones of earlier passes stay subscribed and hold
        // the hits of earlier villains.
        const auto nearHits = CountHits(near), besideHits = CountHits(beside);
        BeginRound();
        Launch(villain, {}, 5);
        // Without a plan of the AI's a turret plays no clip, so these are the clip's cues, and one too many.
        for (int cue = 0; cue < 3; ++cue)
            Bus().FireDirectEvent<ActorEvents::AnimationTriggerActionEvent>(
                villain, AnimationEventGenericPayload(TriggerType_Action::FireProjectile));
        Settle();
        EXPECT_EQ(*nearHits, each.nearHits);
        EXPECT_EQ(*besideHits, each.besideHits);
        EXPECT_EQ(Lost(far), 0);
        EXPECT_NEAR(villain->GetTransform().Position().z, 3, 0.01f);
        // Frees the spot for the next villain and keeps this one out of the next round.
        actors.DiscardActor(villain);
    }
}

TEST_F(AttacksTest, VillainsUseTheirTriggeredAbilities)
{
    const auto far = SpawnHero("gaia", {-3, 0, -6});
    const auto tesla = SpawnVillain("tesla", {0, 0, 6});
    const auto mortar = SpawnVillain("mortar", {3, 0, 6});
    BeginRound();

    UseAbility(tesla);
    EXPECT_GT(Lost(far), 0);
    UseAbility(mortar);
    EXPECT_TRUE(Has<CritChanceUpStatusEffect>(mortar));
}

TEST_F(AttacksTest, AShellThatNothingAcceptsIsDiscarded)
{
    // No hero is on the arena, so the validator for enemies finds nobody to accept where the shell
    // comes down.
    const auto mortar = SpawnVillain("mortar");
    BeginRound();
    const auto shell =
        actors.GetNewActor("mortarShell", ActorCategory::Projectile,
                           MortarProjectileActorConfiguration({mortar, {}, &TargetValidators::Enemy()}, {}, {0, 0, 4}));
    Settle();
    EXPECT_FALSE(actors.IsRegistered(shell));
}

TEST_F(AttacksTest, ASalvoReplacesOnlyItsOwnTrapsAndATrapGoesOffOnce)
{
    const auto viking = SpawnHero("viking", {0, 0, -1});
    const auto first = SpawnVillain("trapper", {-1, 0, 2});
    const auto second = SpawnVillain("trapper", {1, 0, -3});
    BeginRound();
    UseAbility(first);
    ASSERT_EQ(Traps().size(), 4u);

    const Handle<Actor> trap = Traps().front();
    const Vector3 place = trap->GetTransform().Position();
    // Puts the viking at 70% of the way from the centre to the trap, so that a launch of 3 towards
    // it is sure to cross it.
    viking->GetTransform().SetPosition(place * 0.7f);
    const auto hits = CountHits(viking);
    Launch(viking, place, 3);
    EXPECT_EQ(*hits, 1);
    EXPECT_EQ(Traps().size(), 3u);

    // The spent trap comes out of the pool again, for the other trapper.
    UseAbility(second);
    // Three of the first trapper's four traps are left, so the rest belong to the second. The
    // number is measured and not assumed to be four.
    const size_t laidBySecond = Traps().size() - 3;
    EXPECT_TRUE(ActorUtils::IsActorAlive(trap));
    // The recycled trap once belonged to the first trapper. If its old owner were remembered, this
    // salvo would remove it along with the first trapper's own three.
    UseAbility(first);
    EXPECT_TRUE(ActorUtils::IsActorAlive(trap));
    EXPECT_LE(Traps().size(), laidBySecond + 4);

    // With the first trapper dead and the turn over, only the second one's traps may remain.
    Hurt(viking, first, 9999);
    EndTurn(viking);
    EXPECT_EQ(Traps().size(), laidBySecond);
}

// The traps that a salvo sets off stay on the floor until the turn ends; a salvo after it must not set them off again.
TEST_F(AttacksTest, ASalvoSetsOffEachOfItsEarlierTrapsOnce)
{
    SpawnHero("viking", {0, 0, -1});
    const auto trapper = SpawnVillain("trapper", {-1, 0, 2});
    BeginRound();
    // The salvos follow each other without a turn's end between them, so spent traps are still
    // around. The ability is selected before the event is fired because the payload takes its data
    // from the current selection.
    const auto salvo = [&] {
        Select(trapper);
        auto& selection = trapper->Data().Get<SelectedAbilityDataComponent>();
        selection.SelectAbility(AbilitySlot::PrimaryTriggered);
        Bus().FireDirectEventAndBroadcast<ActorEvents::TriggeredAbilityInitiated>(
            trapper, ActiveAbilityInitiatedPayload(selection.CurrentAbilityData(), {}, std::nullopt));
        Settle();
    };
    salvo();
    const ActorList first = Traps();
    ASSERT_FALSE(first.empty());
    // Deaths are counted per trap, with the raw pointer serving only as a key. A trap that never
    // died reads as 0 and fails the check just as one that died twice does.
    const auto deaths = std::make_shared<std::map<const Actor*, int>>();
    for (const Handle<Actor>& trap : first)
        Bus().SubscribeToDirectEvent<ActorEvents::ActorDeath>(trap, [deaths, dead = trap.Get()] { ++(*deaths)[dead]; });

    salvo();
    salvo();
    for (const Handle<Actor>& trap : first)
        EXPECT_EQ((*deaths)[trap.Get()], 1);
}

TEST_F(AttacksTest, ABarrelSparesItsOwnElementAndThrowsItFurther)
{
    const auto barrel = SpawnObstacle("hazard_barrel");
    const auto crate = SpawnObstacle("break_treasureChest", {1.5f, 0, 0});
    const auto spared = SpawnVillain("grunt", {0, 0, 1.2f}, "magic");
    const auto hurt = SpawnVillain("grunt", {0, 0, -1.2f}, "fire");
    BeginRound();

    Hurt(spared, barrel, 1);
    Settle();
    EXPECT_EQ(Lost(spared), 0);
    EXPECT_GT(Lost(hurt), 20);
    EXPECT_EQ(Lost(crate), 1);
    // Compares how far the two were thrown to opposite sides, both having started at 1.2. If the
    // hurt grunt ends at z = -2, the spared one must be beyond 2.5.
    EXPECT_GT(spared->GetTransform().Position().z, -hurt->GetTransform().Position().z + 0.5f);
}

TEST_F(AttacksTest, SpikesThrowBackAndGooStopsOnlyHeroes)
{
    // Three separate lanes, at x = -3, 0 and 3, keep the launches from disturbing each other.
    const auto spiked = SpawnHero("viking", {-3, 0, -2});
    const auto stuck = SpawnHero("gaia", {0, 0, -3});
    const auto grunt = SpawnVillain("grunt", {3, 0, -3});
    SpawnObstacle("hazard_spikes", {-3, 0, 0});
    SpawnObstacle("hazard_goo", {0, 0, 0});
    SpawnObstacle("hazard_goo", {3, 0, 0});
    BeginRound();

    Launch(spiked, {-3, 0, 0}, 2);
    EXPECT_GT(Lost(spiked), 20);
    EXPECT_LT(spiked->GetTransform().Position().z, -3);
    // Hero and grunt make the same launch of 7 from z = -3 into the same goo; only the grunt may
    // come out on the far side.
    Launch(stuck, {0, 0, 7}, 7);
    EXPECT_LT(stuck->GetTransform().Position().z, 0);
    Launch(grunt, {3, 0, 7}, 7);
    EXPECT_GT(grunt->GetTransform().Position().z, 1);
}

TEST_F(AttacksTest, APowerUpServesOneHeroOnce)
{
    const auto viking = SpawnHero("viking", {-3, 0, 0});
    const auto astro = SpawnHero("astro", {3, 0, 0});
    const auto grunt = SpawnVillain("grunt", {0, 0, 4});
    const auto heart = actors.GetNewActor("powerUp_heal", ActorCategory::PowerUp, ActorConfiguration());
    BeginRound();
    // Everyone loses half their health first, so that a wrongly given heal would show on any of
    // them.
    for (const auto& actor : {grunt, viking, astro})
        Hurt(grunt, actor, HealthOf(actor) / 2);
    const float before = Lost(viking), others = Lost(astro) + Lost(grunt);

    // The grunt touches the heart first and must not use it up. The viking's second touch and the
    // astro's come after it is spent and must do nothing.
    for (const auto& actor : {grunt, viking, viking, astro})
        Bus().FireDirectEvent<ActorEvents::TriggerEnter>(heart, ColliderPayload(actor->GetComponent<Collider>()));
    Settle();
    // The heal is 0.4 of what was lost: with 500 gone, 200 comes back, give or take 15. A second
    // heal would fall well outside that.
    EXPECT_NEAR(before - Lost(viking), 0.4f * before, 0.03f * before);
    EXPECT_EQ(Lost(astro) + Lost(grunt), others);
    EXPECT_FALSE(ActorUtils::IsActorAlive(heart));
}

} // namespace
} // namespace glimmets
