/*
 * Puts status effects on a spawned hero, with a spawned villain as their originator, and checks
 * what they do while they last and what remains afterwards. Effects count turns, which pass only
 * when a test advances them, while attaching and playing out take game time. The helpers therefore
 * run the game for a moment after each change before anything is read.
 */
#include "engine/physics/Rigidbody.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/fx/effects/ActorColorFlash.h"
#include "support/ActorTest.h"

namespace glimmets
{
namespace
{

class StatusEffects : public ActorTest
{
protected:
    // The effect is not yet on the hero when the add call returns, so half a second is run to let
    // it attach.
    template <class Kind, class... Args>
    void Afflict(int turns, Args... args)
    {
        hero->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<Kind>(args...), villain, {}, turns);
        RunFor(0.5f);
    }
    void PassTurn()
    {
        hero->StatusEffects()->AdvanceStatusEffects();
        RunFor(1);
    }
    // Fails, rather than hangs, on an effect that never ends.
    template <class Kind>
    void WaitOut()
    {
        for (int turn = 0; turn < 5 && hero->StatusEffects()->HasStatusEffect<Kind>(); ++turn)
            PassTurn();
        EXPECT_FALSE(hero->StatusEffects()->HasStatusEffect<Kind>());
    }
    float Attack() const { return hero->Data().Get<StatDataComponent>().GetStatValue(StatType::StatPhysicalDamage); }

    Handle<Actor> hero = SpawnHero("viking");
    Handle<Actor> villain = SpawnVillain("grunt", {0, 0, 4});
};

TEST_F(StatusEffects, PoisonHurtsEachTurnUntilItRunsOut)
{
    Afflict<PoisonedStatusEffect>(2, ValuePackage::Of(50));
    const float before = HealthOf(hero);
    PassTurn();
    // The loss need not equal the 50 given, so it is measured and only has to be above zero. The
    // second turn must then hurt as well, and a turn after the end must not.
    const float perTurn = before - HealthOf(hero);
    EXPECT_GT(perTurn, 0);
    WaitOut<PoisonedStatusEffect>();
    const float after = HealthOf(hero);
    EXPECT_LT(after, before - perTurn);
    PassTurn();
    EXPECT_EQ(HealthOf(hero), after);
}

TEST_F(StatusEffects, ABuffAppliedTwiceDoesNotStackAndLeavesNothingBehind)
{
    const float usual = Attack();
    for (int time = 0; time < 2; ++time)
        Afflict<AttackUpStatusEffect>(1, ValuePackage::Of(40), StatModifierPackage::Mode::Flat);
    // Two doses of 40 must give +40, not +80. After the end the comparison is exact, so not even a
    // rounding remainder may stay in the stat.
    EXPECT_FLOAT_EQ(Attack(), usual + 40);
    WaitOut<AttackUpStatusEffect>();
    EXPECT_EQ(Attack(), usual);
}

TEST_F(StatusEffects, TheFrozenLoseTheirTurnAndCountAsWater)
{
    // The same component is read throughout: it must report water while the freeze lasts and the
    // hero's own fire again afterwards.
    const ElementDataComponent& element = hero->Data().Get<ElementDataComponent>();
    Afflict<FrozenStatusEffect>(1);
    EXPECT_TRUE(ActorUtils::IsActorLockedByStatusEffects(hero));
    EXPECT_EQ(element.GetElement(), "water");
    WaitOut<FrozenStatusEffect>();
    EXPECT_FALSE(ActorUtils::IsActorLockedByStatusEffects(hero));
    EXPECT_EQ(element.GetElement(), "fire");
}

TEST_F(StatusEffects, ATauntEndsWithItsOriginator)
{
    Afflict<TauntStatusEffect>(3);
    // The first argument deals the damage. No turn is advanced here, so the taunt, good for three,
    // can end only through the villain's death.
    Hurt(hero, villain, 1e6f);
    RunFor(1);
    EXPECT_FALSE(hero->StatusEffects()->HasStatusEffect<TauntStatusEffect>());
}

TEST_F(StatusEffects, AHitFlashesTheModelForAMoment)
{
    const auto flash = hero->GetComponent<ActorColorFlash>();
    Hurt(villain, hero, 10);
    EXPECT_TRUE(flash->IsFlashing());
    RunFor(0.5f);
    EXPECT_FALSE(flash->IsFlashing());
}

TEST_F(StatusEffects, AStunSlowsTheBodyAtOnce)
{
    const auto body = hero->GetComponent<Rigidbody>();
    body->SetVelocity({4, 0, 0});
    // Added without Afflict, whose half second would hide whether the slowing is immediate. The
    // speed is read in the very step in which the stun appears: at most 4 x 0.15 = 0.6, yet not a
    // full stop.
    hero->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<StunStatusEffect>(), villain, {}, 1);
    while (!hero->StatusEffects()->HasStatusEffect<StunStatusEffect>())
        Step();
    EXPECT_LE(body->Velocity().x, 4 * 0.15f + 1e-4f);
    EXPECT_GT(body->Velocity().x, 0);
    EXPECT_TRUE(ActorUtils::IsActorLockedByStatusEffects(hero));
}

} // namespace
} // namespace glimmets
