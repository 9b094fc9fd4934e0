/*
 * Checks the heroes' passive abilities, and that their descriptions state the figures that are
 * measured. Most tests line up a hero, an ally and a foe, then launch one into another for effects
 * of contact, or strike directly where only the damage matters. What an attack leaves behind is
 * compared as a full list of effects with their remaining turns, so an unexpected extra effect
 * fails as well.
 */
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/ProtectiveStatusEffects.h"
#include "support/HeroKitTest.h"

namespace glimmets
{
namespace
{

using enum StatType;

class PassiveAbilitiesTest : public HeroKitTest
{
protected:
    // The ally stands 1.6 behind the hero and the foe 2 in front, both within the launch of 3 that
    // Attack uses.
    void LineUp(const std::string& tag)
    {
        hero = Hero(tag);
        ally = Hero("wiz", {0, 0, -1.6f});
        foe = Foe({0, 0, 2});
        BeginRound();
    }

    void Attack(const Handle<Actor>& attacker, const Handle<Actor>& target)
    {
        Launch(attacker, target->GetTransform().Position(), 3);
    }

    Handle<Actor> hero, ally, foe;
};

struct OnAttack
{
    const char* hero;
    // The passive that acts, and a part of its description.
    const char* passive;
    const char* says;
    // The complete list after the attack, so the foe's starting buff has to be named wherever it
    // survives.
    const char* onFoe;
    const char* onHero = "";
    // The share of its own that the foe's stat moves by.
    StatType stat = StatPhysicalDamage;
    // A share of the base stat, not of the current one: -0.2 with a base of 100 means 20 points
    // less.
    float shift = 0;
};

// The foe starts with a buff.
const OnAttack onAttack[] = {
    {"astro", "SECONDARY_PASSIVE", "lower attack by 20.00% for 2 turns", "AttackDown 2, Reflect 9", "",
     StatPhysicalDamage, -0.2f},
    {"blizzard", "PRIMARY_PASSIVE", "15.00% effect accuracy", "Reflect 9", "AccuracyUp 2"},
    {"combo", "SECONDARY_PASSIVE", "scorch for 30 a turn for 2 turns", "Reflect 9, Scorched 2"},
    {"shield", "PRIMARY_PASSIVE", "taunt for 1 turn", "Reflect 9, Taunt 1"},
    {"faith", "SECONDARY_PASSIVE", "lower resistance by 50.00% for 2 turns", "ResistanceDown 2", "Reflect 9",
     StatResistance, -0.5f},
    {"faith", "PRIMARY_PASSIVE", "steal a buff", "ResistanceDown 2", "Reflect 9"},
    {"gloom", "PRIMARY_PASSIVE", "end an enemy's buffs", ""},
};

class OnAttackTest : public PassiveAbilitiesTest, public testing::WithParamInterface<OnAttack>
{
};

TEST_P(OnAttackTest, AnOrdinaryAttackLeavesItsEffects)
{
    const OnAttack& attack = GetParam();
    LineUp(attack.hero);
    EXPECT_TRUE(Says(hero, attack.passive, attack.says));
    // Both of its values are 0, so it reflects no damage. It is there as a buff to be stolen or
    // ended: faith's attack moves it to her, gloom's removes it, and the others leave it alone.
    Afflict(foe, std::make_shared<ReflectStatusEffect>(BehaviourID(), ValuePackage::Of(0), ValuePackage::Of(0)), foe);
    const float before = StatOf(foe, attack.stat);
    Attack(hero, foe);
    EXPECT_EQ(EffectsOn(foe), attack.onFoe);
    EXPECT_EQ(EffectsOn(hero), attack.onHero);
    EXPECT_NEAR(StatOf(foe, attack.stat) - before, attack.shift * BaseOf(foe, attack.stat), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Heroes, OnAttackTest, testing::ValuesIn(onAttack),
                         [](const auto& row) { return fmt::format("{}_{}", row.param.hero, row.param.passive); });

TEST_F(PassiveAbilitiesTest, SomeHeroesHitShieldsOrBurningFoesHarder)
{
    const ActorList heroes = {Hero("astro"), Hero("gloom", {2, 0, 0}), Hero("viking", {-2, 0, 0})};
    foe = Foe({0, 0, 4});
    BeginRound();
    // The foe has neither shield nor scorch yet, so nobody may get a bonus.
    for (const auto& each : heroes)
        EXPECT_NEAR(Strike(each, foe, 100), 100, 1) << each->Tag();

    Afflict(foe, std::make_shared<ScorchedStatusEffect>(ValuePackage::Of(1)), heroes[2]);
    // In the order of the heroes above.
    const float bonuses[] = {30, 40, 25};
    EXPECT_TRUE(Says(heroes[0], "PRIMARY_PASSIVE", "30 more damage to shielded"));
    EXPECT_TRUE(Says(heroes[1], "SECONDARY_PASSIVE", "40 more damage to shielded"));
    EXPECT_TRUE(Says(heroes[2], "PRIMARY_PASSIVE", "25 more damage to scorched"));
    for (size_t i = 0; i < heroes.size(); ++i)
    {
        // Each strike uses up the shield, so it is renewed every time. It absorbs 10 of the hit:
        // the astro's 100 + 30 takes 120 health, which is 90 + 30.
        foe->Data().Get<ShieldDataComponent>().IncreaseShield(10);
        EXPECT_NEAR(Strike(heroes[i], foe, 100), 90 + bonuses[i], 1) << heroes[i]->Tag();
    }
}

TEST_F(PassiveAbilitiesTest, GaiaAndWizRaiseAStatOnceEvolved)
{
    // Hero and SpawnHero give the same hero with and without the passive, so the difference is the
    // passive's share alone.
    EXPECT_FLOAT_EQ(StatOf(Hero("gaia"), StatDefense) - StatOf(SpawnHero("gaia"), StatDefense), 15);
    EXPECT_TRUE(Says(Hero("gaia"), "PRIMARY_PASSIVE", "Gains 15 defence"));
    EXPECT_TRUE(Says(Hero("wiz"), "PRIMARY_PASSIVE", "counts 20.00% more"));
    EXPECT_NEAR(StatOf(Hero("wiz"), StatElementBonusIntensity) - StatOf(SpawnHero("wiz"), StatElementBonusIntensity),
                0.2f, 1e-4f);
}

TEST_F(PassiveAbilitiesTest, VikingRousesAlliesOnlyOnHisOwnTurn)
{
    LineUp("viking");
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "gain 20.00% critical chance"));
    Attack(hero, ally);
    EXPECT_EQ(EffectsOn(ally), "CritChanceUp 2");
    EXPECT_NEAR(StatOf(ally, StatCritChance), 0.2f, 0.001f);

    // Clears the buff from the first contact, so that an empty list at the end proves that no new
    // one was given. Both then move to a free lane with the same gap of 1.6, and this time the
    // ally does the running.
    ally->StatusEffects()->EndStatusEffect(*ally->StatusEffects()->GetAllStatusEffects().at(0));
    hero->GetTransform().SetPosition({3, 0, 0});
    ally->GetTransform().SetPosition({3, 0, -1.6f});
    Attack(ally, hero);
    EXPECT_EQ(EffectsOn(ally), "");
}

TEST_F(PassiveAbilitiesTest, GaiaHealsTheAlliesThatSheTouches)
{
    LineUp("gaia");
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "Heals the allies that she touches for 40"));
    Hurt(foe, ally, 300);
    Attack(hero, ally);
    // 300 lost less 40 healed.
    EXPECT_NEAR(Lost(ally), 260, 1);
}

TEST_F(PassiveAbilitiesTest, BlizzardAndDynamoGainFromTheirHits)
{
    // Spawned before the line-up because that also begins the round.
    const auto dynamo = Hero("dynamo", {3, 0, 0});
    LineUp("blizzard");
    Hurt(foe, hero, 300);
    Strike(hero, foe, 100);
    Strike(dynamo, foe, 100);
    // The hero gets back 20% of the 100 damage, so 300 lost becomes 280. Dynamo's shield goes by
    // his health and not by the damage: 2.5% of 1000 would be 25.
    EXPECT_NEAR(Lost(hero), 280, 1);
    EXPECT_NEAR(ShieldOf(dynamo), 25, 1);
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "Heals for 20.00% of the damage"));
    EXPECT_TRUE(Says(dynamo, "PRIMARY_PASSIVE", "shield of 2.50% of his health"));
}

TEST_F(PassiveAbilitiesTest, CombosChainGrowsWithinATurnAndThenStartsAgain)
{
    LineUp("combo");
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "adds 15.00% damage"));
    const auto& smack = hero->Data().Get<AbilityInventoryDataComponent>().DefaultAbilityData();
    const auto factor = [&] { return smack->CollectExternalDamageModifiers().at(0)->GetModifierMultiplier(); };
    const BehaviourID source(smack->AbilityXml().AbilityClassType().Id());
    // The steps add up and do not compound: two hits give 1.3, not 1.15 times 1.15. The plain
    // strike leaves the chain as it is; the damage that names the smack as its source makes it
    // grow, which shows in the next round of the loop.
    for (const float expected : {1.0f, 1.15f, 1.3f})
    {
        Strike(hero, foe, 1);
        EXPECT_FLOAT_EQ(factor(), expected);
        ApplyDamageAction(hero, ValuePackage::Of(1), Damage::Type::Physical, source, {foe}).Execute();
    }
    EndTurn(hero);
    EXPECT_FLOAT_EQ(factor(), 1);
}

TEST_F(PassiveAbilitiesTest, DynamosDamageGoesByTheCollisionsSinceTheLaunch)
{
    LineUp("dynamo");
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "50.00% of his damage for each collision"));
    Launch(ally, {0, 0, -5}, 0.05f);
    // Four collisions at half the damage each make 200. The next launch starts the count again,
    // and with no collisions the hit does its plain 100.
    for (int i = 0; i < 4; ++i)
        Bus().FireBroadcastEvent<ActorEvents::CollisionEnter>(CollisionPayload(ally, {}));
    EXPECT_NEAR(Strike(hero, foe, 100), 200, 1);
    Launch(ally, {0, 0, -5}, 0.05f);
    EXPECT_NEAR(Strike(hero, foe, 100), 100, 1);
}

TEST_F(PassiveAbilitiesTest, HotheadRagesAtEffectDamageButTurnsOnlyOnALivingEnemy)
{
    LineUp("hothead");
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "for 1 turn, with 60.00% more attack and 25.00% less defence"));
    Strike(foe, hero, 10);
    EXPECT_EQ(EffectsOn(hero), "");

    // Effect damage from a dead foe still enrages the hero but must not make him taunt, since
    // nobody is left to turn on.
    const auto fallen = Foe({3, 0, 3});
    Hurt(ally, fallen, 1e6f);
    Strike(fallen, hero, 10, Damage::Type::Effect);
    EXPECT_EQ(EffectsOn(hero), "Enrage 1");
    EXPECT_NEAR(StatOf(hero, StatPhysicalDamage), 100 + 0.6f * BaseOf(hero, StatPhysicalDamage), 0.01f);
    // With no base defence, the check below would compare zero with zero and prove nothing.
    ASSERT_GT(BaseOf(hero, StatDefense), 0);
    EXPECT_NEAR(StatOf(hero, StatDefense), 0.75f * BaseOf(hero, StatDefense), 0.01f);

    // The same damage from a living foe adds the taunt.
    Strike(foe, hero, 10, Damage::Type::Effect);
    EXPECT_EQ(EffectsOn(hero), "Enrage 1, Taunt 1");
}

TEST_F(PassiveAbilitiesTest, HotheadWeakensWhoeverRunsIntoHim)
{
    LineUp("hothead");
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "lose 40.00% defence for 2 turns"));
    Attack(foe, hero);
    EXPECT_EQ(EffectsOn(foe), "DefenseDown 2");
}

TEST_F(PassiveAbilitiesTest, ShieldHurtsWhoeverRunsIntoHimWithoutTaunting)
{
    LineUp("shield");
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "take 50 damage"));
    Attack(foe, hero);
    EXPECT_NEAR(Lost(foe), 50, 1);
    // Shield's taunt belongs to his own attacks, so being run into must cost the foe health and
    // nothing else.
    EXPECT_EQ(EffectsOn(foe), "");
}

TEST_F(PassiveAbilitiesTest, WizSometimesReflects)
{
    // The ally in every line-up is wiz, so the hero chosen here does not matter.
    LineUp("viking");
    EXPECT_TRUE(Says(ally, "SECONDARY_PASSIVE", "reflect 40.00% of the damage"));
    // The reflection comes by chance, so it gets up to 40 tries. Stopping at the first loss keeps
    // the sum to a single reflection: 40% of 20 is 8.
    for (int hits = 0; hits < 40 && Lost(foe) == 0; ++hits)
        Strike(foe, ally, 20);
    EXPECT_NEAR(Lost(foe), 8, 1);
}

} // namespace
} // namespace glimmets
