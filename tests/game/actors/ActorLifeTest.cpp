/*
 * Follows actors through spawning, damage, death, return to the pool and reuse. The tests spawn
 * through the fixture's helpers, change the actor, give it back and compare what the next spawn
 * hands out. Handles are compared directly, because getting the same actor again is what proves
 * reuse.
 */
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/DeathDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/creation/ActorCreationFilter.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/units/VillainDataComponent.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/foundation/LocalizeUtils.h"
#include "support/AbilityTest.h"

namespace glimmets
{
namespace
{

using enum ActorFilterType;

class ActorLifeTest : public AbilityTest
{
protected:
    static ActorModel& ModelOf(const Handle<Actor>& actor)
    {
        // Works only for an actor that has an appearance with a model; one spawned with the UIData
        // filter has none.
        return *actor->Data().Get<AppearanceDataComponent>().Model();
    }
    static std::vector<std::string> TagsOf(ActorCategory category)
    {
        return Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(category);
    }
};

TEST_F(ActorLifeTest, EveryUnitAndObstacleSpawnsInEveryLookAndCanBeHit)
{
    const Handle<Actor> attacker = SpawnHero("viking", {0, 0, -5});
    const auto check = [&](const Handle<Actor>& actor) {
        Step(2);
        // The key is built from the tag: "viking" needs the string GLIMMET_VIKING_NAME.
        EXPECT_TRUE(LocalizeUtils::HasString("GLIMMET_" + Strings::ToUpper(actor->Tag()) + "_NAME")) << actor->Tag();
        if (ActorUtils::IsObstacleDestructible(actor))
        {
            const float before = HealthOf(actor);
            Hurt(attacker, actor, 20);
            EXPECT_LT(HealthOf(actor), before) << actor->Tag();
        }
        // Handed back before the next spawn, so that actors created at the same spot do not meet.
        actors.DiscardActor(actor);
    };
    for (const std::string& tag : TagsOf(ActorCategory::Hero))
        for (int evoLevel = 1; evoLevel <= 5; ++evoLevel)
            check(SpawnHero(tag, {}, evoLevel));
    for (const std::string& tag : TagsOf(ActorCategory::Villain))
        for (const char* element : ElementDatabaseItem::ElementStrings)
            check(SpawnVillain(tag, {}, element));
    for (const std::string& tag : TagsOf(ActorCategory::Obstacle))
        check(SpawnObstacle(tag, {5, 0, 5}));
}

TEST_F(ActorLifeTest, AThousandthLifeIsLikeTheFirst)
{
    const Handle<Actor> hero = SpawnHero("viking", {0, 0, -5});
    const Handle<Actor> first = SpawnVillain("grunt");
    BeginRound();
    const float fullHealth = HealthOf(first);
    const std::string name = first->Name();
    const ActorModel* model = &ModelOf(first);
    actors.DiscardActor(first);
    // Counted while the hero is alive and the villain is back in the pool, which is the state that
    // each life below must return to.
    const size_t subscriptions = ActorEventManager::Instance().TotalSubscriptionCount();
    std::vector<size_t> runningEffects;

    for (int life = 0; life < 1000; ++life)
    {
        // Odd lives are fire and even ones name no element. An even life must therefore come back
        // as "earth", with nothing left of the fire life before it.
        const Handle<Actor> villain = SpawnVillain("grunt", {}, life % 2 ? "fire" : "");
        ASSERT_EQ(villain, first);
        ASSERT_EQ(&ModelOf(villain), model);
        // Death adds a suffix to the name, as the next test shows, so reuse has to take it off
        // again.
        ASSERT_EQ(villain->Name(), name);
        ASSERT_EQ(HealthOf(villain), fullHealth);
        ASSERT_EQ(villain->Data().Get<ElementDataComponent>().GetElement(), life % 2 ? "fire" : "earth");
        ASSERT_FALSE(villain->Data().Get<ShieldDataComponent>().ShieldIsActive());
        ASSERT_TRUE(model->Root()->ActiveSelf());
        ASSERT_TRUE(villain->GetComponent<Collider>()->Enabled());
        ASSERT_EQ(villain->GetComponent<Rigidbody>()->Velocity(), Vector3::zero);
        ASSERT_FALSE(Has<StunStatusEffect>(villain));

        // Leaves a stun, a shield, a velocity and a wound on the villain, so that the checks at
        // the top of the next life have something to find.
        villain->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<StunStatusEffect>(), hero, {}, 3);
        villain->Data().Get<ShieldDataComponent>().IncreaseShield(30);
        villain->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
        Hurt(hero, villain, 10);
        Step();
        ASSERT_TRUE(Has<StunStatusEffect>(villain));
        Hurt(hero, villain, 10000);
        ASSERT_FALSE(ActorUtils::IsActorAlive(villain));
        EndTurn(hero);
        // The death is finished over later frames, so the loop waits until the villain is off the
        // register before it spawns again.
        ASSERT_TRUE(RunUntil([&] { return !actors.IsRegistered(villain); }));
        ASSERT_EQ(ActorEventManager::Instance().TotalSubscriptionCount(), subscriptions);
        ASSERT_EQ(Battle().gameStateWaitlist.Count(), 0);
        // Effects and floating texts that had not gone back to their pools would pile up.
        if (life % 500 == 499)
        {
            // Samples are taken after lives 499 and 999, both of them fire, with time for effects
            // to run out. Equal counts mean that nothing piled up over the 500 lives between.
            RunFor(5);
            runningEffects.push_back(Renderer::Active().size());
        }
    }
    EXPECT_EQ(runningEffects.front(), runningEffects.back());
}

TEST_F(ActorLifeTest, TheDeadWaitForTheTurnAndThenForTheirDependants)
{
    const Handle<Actor> hero = SpawnHero("viking", {0, 0, -5});
    const Handle<Actor> villain = SpawnVillain("grunt");
    auto& death = villain->Data().Get<DeathDataComponent>();
    death.RegisterDependant(this);
    Hurt(hero, villain, 10000);
    // Announces the death a second time. The suffix must still be added once: it is 7 characters
    // long, and a second copy would put the first match 14 from the end.
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorDeath>(villain);
    EndTurn(hero);
    EXPECT_TRUE(actors.IsRegistered(villain));
    EXPECT_EQ(villain->Name().find(" (Dead)"), villain->Name().size() - 7);

    // The turn has already ended, so letting go of the last dependant discards the villain at
    // once. Discarding it again is then an error.
    death.UnregisterDependant(this);
    EXPECT_FALSE(actors.IsRegistered(villain));
    EXPECT_THROW(actors.DiscardActor(villain), InvalidOperationError);
}

TEST_F(ActorLifeTest, APooledActorIsRebuiltRicherButNeverHandedOutPoorer)
{
    const Handle<Actor> numbers = SpawnHero("viking", {}, 1, UIData);
    EXPECT_FALSE(numbers->Data().Contains<HealthDataComponent>());
    EXPECT_FALSE(numbers->Data().Contains<AppearanceDataComponent>());
    actors.DiscardActor(numbers);

    // The pooled actor was built without health or looks, so it gains them here while keeping its
    // identity.
    EXPECT_EQ(SpawnHero("viking"), numbers);
    EXPECT_GT(HealthOf(numbers), 0);
    actors.DiscardActor(numbers);

    const Handle<Actor> preview = SpawnHero("viking", {}, 1, UI);
    // The pool holds the full actor at this point, but a UI request gets a new one instead of
    // that.
    EXPECT_NE(preview, numbers);
    EXPECT_EQ(SpawnHero("viking"), numbers);
    actors.DiscardAllActorsWithFilter(Combat);
    EXPECT_EQ(actors.GetAllActors(), ActorList{preview});
    // "grunt" is a villain's tag, and tags are looked up within the category asked for.
    EXPECT_THROW(SpawnHero("grunt"), KeyNotFoundError);
    EXPECT_THROW(ActorCreationFilter::GetCreationFilter(static_cast<ActorFilterType>(6)), OutOfRangeError);
}

TEST_F(ActorLifeTest, APlacementSetsLevelElementAndFirstCountdown)
{
    StageLayoutData::VillainPlacement placement;
    placement.levelOffset = 2;
    placement.initialTurnCounter = 1;
    placement.element = "water";
    const Handle<Actor> brute = actors.GetNewActor(
        "brute", ActorCategory::Villain, VillainActorConfiguration(placement, 10, teams.EnemyTeam(), {}, {1, 0, 2}));
    EXPECT_EQ(brute->GetTransform().Position(), Vector3(1, 0, 2));
    // The placement's offset is added to the level passed in: 10 + 2 = 12.
    EXPECT_EQ(brute->Data().Get<LevelDataComponent>().CurrentLevel(), 12);
    EXPECT_EQ(ModelOf(brute).Head()->GetComponent<Renderer>()->SharedMaterial(),
              VAMAPI::GetAsset<Material>("Characters/Materials/water"));
    const auto& countdown = brute->Data().Get<VillainDataComponent>();
    EXPECT_EQ(countdown.TurnsUntilAttack(), 1);
    EndTurn(brute);
    // The placement's counter of 1 applies to the first attack only; after it the countdown starts
    // from 3.
    EXPECT_EQ(countdown.TurnsUntilAttack(), 3);
}

TEST_F(ActorLifeTest, ModelsTurnAtTheirSpeedAndLeanOnlyInBattle)
{
    const Handle<Actor> hero = SpawnHero("viking");
    PivotPoint& pivot = *ModelOf(hero).GetPivotPoint();
    const Transform& node = ModelOf(hero).Root()->FindDescendant("Pivot")->GetTransform();
    EXPECT_EQ(node.Up(), Vector3::up);

    PivotPoint::SetUseBattleRotations(true);
    for (const float yaw : {0.0f, 90.0f, 180.0f, -90.0f})
    {
        pivot.SetRotation(yaw);
        // The expected lean does not depend on yaw: the model tips the same way in the world
        // whichever way it faces.
        EXPECT_LT(Vector3::Distance(node.Up(), Quaternion::Euler(37.5f, 0, 0) * Vector3::up), 1e-3f) << yaw;
    }

    pivot.SetRotation(0);
    int frames = 0;
    // The target lies a quarter turn to the right, and 90 degrees at a speed of 90 take about 60
    // frames. The limit of 200 ends the loop if the turn never completes.
    for (Step(); !ActorUtils::InterpolatedLookAt(hero, {4, 1, 0}, 90) && frames < 200; Step())
        ++frames;
    EXPECT_NEAR(frames, 60, 1);
    // The target is one unit higher, but the direction must stay level.
    EXPECT_LT(Vector3::Distance(pivot.GetPivotDirection(), Vector3::right), 1e-3f);
}

} // namespace
} // namespace glimmets
