/*
 * Checks how damage, healing, death and stat figures come out for actors built from one small XML
 * sheet. The fixture makes a water attacker and a fire victim, sends hits through the shared
 * combat helper and reads health and stats back from the victim's data. The expected figures are
 * worked out from the sheet, so they must change together with its numbers.
 */
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/combat/ApplyHealAction.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/data/actors/ActorData.h"
#include "support/CombatActorTest.h"

namespace glimmets
{
namespace
{

using enum StatType;

class CombatTest : public CombatActorTest
{
protected:
    // The text is a format pattern whose only placeholder is the element, so a literal brace added
    // to the XML must be doubled. Health starts at 490 + 10 = 500.
    Handle<Actor> Make(const std::string& element, ActorCategory category = ActorCategory::Hero)
    {
        return MakeActor(fmt::format(R"(<ElementAttributeSet element="{}"/>
            <statattributeset>
              <Stat type="StatHP" baseValue="490" linearGrowth="10">
                <StarOverrideSet><Override star="3" baseValue="900"/></StarOverrideSet>
              </Stat>
              <Stat type="StatObstacleHP" baseValue="3"/>
              <Stat type="StatDefense" baseValue="360"/>
              <Stat type="StatIncomingDamageAmplifier" baseValue="1"/>
              <Stat type="StatFlavorBonusIntensity" baseValue="1"/>
              <Stat type="StatElementWeaknessResistanceIntensity" baseValue="1"/>
            </statattributeset>)",
                                     element),
                         category);
    }

    void Hit(const Handle<Actor>& target, float amount, const CombatModifiers& modifiers = {}) const
    {
        CombatActorTest::Hit(attacker, target, amount, Damage::Type::Physical, {}, modifiers);
    }

    Handle<Actor> attacker = Make("water");
    Handle<Actor> victim = Make("fire");
    // Bound to the victim's data, so it must stay declared after victim: members are initialised
    // in order of declaration.
    StatDataComponent& stats = StatsOf(victim);
};

TEST_F(CombatTest, AHitPassesModifiersShieldElementAndDefence)
{
    victim->Data().Get<ShieldDataComponent>().IncreaseShield(30);
    // The multiplier acts before the addition, though it is listed second: 105 x 1.2 + 10 = 136.
    // The shield takes 30 and is used up, water against fire turns 106 into 159, and defence 360
    // lets 64% through: 101.76.
    Hit(victim, 105, {std::make_shared<BasicAdditiveModifier>(10), std::make_shared<BasicMultiplierModifier>(1.2f)});
    EXPECT_NEAR(HealthOf(victim), 500 - 101.76f, 1e-3);
    EXPECT_FALSE(victim->Data().Get<ShieldDataComponent>().ShieldIsActive());
}

TEST_F(CombatTest, NegativeDefenceCountsAsNoneAndObstaclesLoseOneAHit)
{
    // 360 - 999 falls below zero and counts as 0, so only the element changes the hit: 100 x 1.5 =
    // 150.
    stats.AddModifier(std::make_shared<ModStatAdditive>(StatDefense, -999));
    Hit(victim, 100);
    EXPECT_EQ(HealthOf(victim), 350);

    const auto crate = Make("fire", ActorCategory::Obstacle);
    Hit(crate, 5000);
    EXPECT_EQ(HealthOf(crate), 2);
}

TEST_F(CombatTest, TheDeadDieOnceAndCannotBeHealed)
{
    int deaths = 0;
    ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::ActorDeath>([&] { ++deaths; });
    Hit(victim, 9000);
    // The heal must not revive the victim, or the second blow would count another death.
    ApplyHealAction(attacker, victim, ValuePackage::Of(200)).Execute();
    Hit(victim, 9000);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(HealthOf(victim), 0);
}

TEST_F(CombatTest, StatsFollowLevelStarsAndModifiers)
{
    // Levels count from zero: level 4 gives 490 + 10 x 5 = 540. The override for star 3 also
    // serves five stars and has no growth, hence a flat 900. At two stars it does not apply yet,
    // so level 9 predicts 490 + 10 x 10 = 590.
    victim->Data().Get<LevelDataComponent>().AssignLevel(4);
    EXPECT_EQ(stats.GetStatValue(StatHP), 540);
    victim->Data().Get<StarRatingDataComponent>().AssignStarRating(5);
    EXPECT_EQ(stats.GetStatValue(StatHP), 900);
    EXPECT_EQ(stats.PredictStatValue(StatHP, 9, 2), 590);

    const auto doubling = std::make_shared<ModStatCompoundedMultiplier>(StatDefense, 3);
    stats.AddModifier(doubling);
    stats.AddModifier(StatModifierPackage{StatDefense, ValuePackage::Of(0.1f),
                                          StatModifierPackage::Mode::AddedPercentage,
                                          StatModifierPackage::ModType::Negative}
                          .CreateModifier());
    // Defence is held at a ceiling of 1000. Removal takes the same pointer that was added and
    // leaves the other modifier at work: 360 x 0.9 = 324.
    EXPECT_EQ(stats.GetStatValue(StatDefense), 1000);
    stats.RemoveModifier(doubling);
    EXPECT_FLOAT_EQ(stats.GetStatValue(StatDefense), 324);
}

TEST_F(CombatTest, WrittenStatsKeepTheirStarOverrides)
{
    const XmlNode written = XmlDocument().CreateElement("StatAttributeSet");
    stats.Xml().WriteToXml(written);
    // Index 4 is five stars; had the override been lost, level 1 would read 490 + 20 = 510.
    EXPECT_EQ(StatAttributeSet::ReadStatListFromXml(written).at(StatHP)[4].GetValue(1), 900);
}

} // namespace
} // namespace glimmets
