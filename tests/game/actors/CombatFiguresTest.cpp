// The combat rules' figures, each worked out by hand from the rules and checked against actors made from a few lines
// of data. The tuning is the packed one: defence tops out at 1000 for a 60 % reduction, shields at 60 % of health.
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/combat/ApplyHealAction.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/combat/StatusEffectChanceCalculator.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/physics/ActorPhysics.h"
#include "game/actors/stats/EvoStatModifiersDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/ProtectiveStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorData.h"
#include "game/fx/effects/PersistentVFXDataComponent.h"
#include "support/CombatActorTest.h"

namespace glimmets
{
namespace
{

using enum StatType;
using Stats = std::map<std::string, float>;

// A ladder match that does nothing but be under way.
struct Waiting : GameState
{
    using GameState::GameState;
    // Empty on purpose: the state only has to exist so that the machine is running while hits are
    // dealt.
    void OnEnter() override {}
};

// The smallest machine that counts as a ladder match. What marks the match is its arena data; the
// single state only gives the machine somewhere to start.
struct MatchMachine : GameStateMachine<GSMContext>
{
    // Creating pvpData inside the arena data is what lets the match test's check of IsPvpMatch()
    // hold. The context passed in is ignored.
    void ConfigureFrom(const GSMContext&) override
    {
        arenaData = std::make_shared<ArenaData>();
        arenaData->pvpData = std::make_shared<ArenaPvpData>();
    }
    const std::type_info& InitialState() const override { return typeid(Waiting); }
    // The type added here must be the one InitialState() names, or the machine would be told to
    // start in a state it was never given.
    void BuildStateMachine() override { AddState<Waiting>(); }
    std::string Id() const override { return "match"; }
};

// Shared fixture for the figures. Make() builds an actor whose stats are neutral, so a row needs
// to name just the stats it is about, and the static helpers fix the random draws and move status
// effects through their turns.
class CombatFigures : public CombatActorTest
{
protected:
    // Plain stats unless told otherwise: 500 health, no defence, every intensity and factor 1.
    Handle<Actor> Make(const std::string& element, const Stats& changes = {},
                       ActorCategory category = ActorCategory::Hero, bool enemy = false, const std::string& extra = {},
                       const std::string& moreStats = {})
    {
        // These defaults leave a plain hit unchanged: defence 0 cuts nothing and factors of 1
        // scale nothing, so a 100 hit between earth and water costs 100 health. Stats such as
        // StatPhysicalDamage or StatCritChance are not listed, so a test that reads them has to
        // pass them in.
        Stats stats{{"StatHP", 500},
                    {"StatObstacleHP", 3},
                    {"StatDefense", 0},
                    {"StatEffectDefense", 0},
                    {"StatResistance", 0},
                    {"StatIncomingDamageAmplifier", 1},
                    {"StatElementBonusIntensity", 1},
                    {"StatElementBonusResistanceIntensity", 1},
                    {"StatElementWeaknessIntensity", 1},
                    {"StatElementWeaknessResistanceIntensity", 1}};
        // Assigning through the index operator replaces a default or adds a new stat, so each name
        // ends up in the map once and yields one Stat element.
        for (const auto& [name, value] : changes)
            stats[name] = value;
        // The caller's raw elements go first. They serve stats that need child elements, such as
        // star overrides, which a name and a number can't express. They should not repeat a name
        // from the map, as nothing here merges the two.
        std::string list = moreStats;
        for (const auto& [name, value] : stats)
            list += fmt::format(R"(<Stat type="{}" baseValue="{}"/>)", name, value);
        // extra lands beside the stat set, not inside it, so it can hold whole attribute sets of
        // its own, as the evolution upgrades do.
        return MakeActor(fmt::format(R"(<ElementAttributeSet element="{}"/><StatAttributeSet>{}</StatAttributeSet>{})",
                                     element, list, extra),
                         category, enemy);
    }

    // The draws that the next rolls will see.
    static std::vector<float> NextDraws(std::uint64_t seed, int count)
    {
        // The generator is seeded, read ahead and then seeded again with the same value, so the
        // code under test draws exactly the numbers returned here. Nothing else may draw between
        // this call and the roll being checked, or the expected figures would shift.
        Random::Seed(seed);
        std::vector<float> draws;
        for (int i = 0; i < count; ++i)
            draws.push_back(Random::Value());
        // Without this second seeding the next roll would continue after the draws already taken.
        Random::Seed(seed);
        return draws;
    }

    // Each turn's end of the owner, with the frames in which the effects' actions run.
    static void PassTurn(const Handle<Actor>& owner)
    {
        // Advancing may only queue work such as a poison's damage, so frames are run before the
        // caller looks at health or stats.
        owner->StatusEffects()->AdvanceStatusEffects();
        RunFor(0.5f);
    }

    // Puts an effect on the owner and runs frames so that its opening actions are done on return.
    // The default of two turns means that two calls of PassTurn() end the effect, which the later
    // tests count on.
    static void Afflict(const Handle<Actor>& owner, const StatusEffect& effect, const Handle<Actor>& originator,
                        int turns = 2)
    {
        owner->StatusEffects()->AddOrCompoundStatusEffect(effect, originator, {}, turns);
        RunFor(0.5f);
    }
};

// Water beats fire by 1.5 and fire loses to water by 0.75; earth and water have no say over each other.
TEST_F(CombatFigures, OneHitAgainstOneTarget)
{
    // Rows hold shared modifiers made by these two helpers. They carry only a factor or an amount,
    // so one can sit in a row until its hit is dealt.
    const auto bonus = [](float factor) { return std::make_shared<BasicMultiplierModifier>(factor); };
    const auto plus = [](float amount) { return std::make_shared<BasicAdditiveModifier>(amount); };
    struct Case
    {
        const char* what;
        // The element factor is the table's figure plus the attacker's intensity minus the
        // target's resistance to it. For water on fire that is 1.5 + 1.2 - 1.1 = 1.6, so 100
        // becomes 160. For fire on water, 0.75 + 0.8 - 1.5 = 0.05 leaves 5, and 0.75 + 0.5 - 1.5 =
        // -0.25 is taken as 0.
        std::string attackerElement;
        Stats attacker;
        std::string targetElement;
        // Defence follows a square root: the cut is 0.6 × √(defence / 1000). So 250 gives 0.6 ×
        // 0.5 = 30 %, 360 gives 36 %, 640 gives 48 % and 1000 gives the full 60 %. Doubling
        // defence therefore does not double the cut.
        Stats target;
        // A flat amount, unless attributes holds PercentOfTargetHealth. Then it is a share of the
        // target's health: 0.1 of 500 is 50, which defence 250 cuts to 35.
        float amount;
        // Selects the defence that applies: StatDefense for Physical, StatEffectDefense for
        // Effect. True damage passes over both, and also over the critical hit and the variance:
        // 37.5 × 1.2 is exactly 45 although the attacker's critical chance is 1.
        Damage::Type type;
        Damage::Attributes attributes;
        // Order in the list does not matter, since multipliers are applied before additives: 10
        // with plus 5 and times 3 gives 10 × 3 + 5 = 35, not 45.
        CombatModifiers modifiers;
        // The shield takes its part after the modifiers but before element and defence. In the
        // whole chain 105 × 1.2 + 10 = 136, the shield takes 30, and the remaining 106 × 1.5 ×
        // 0.64 leaves 101.76 for health. Taking the shield off last would give 100.56 instead.
        float shield;
        float toShield;
        // A hit that reaches health costs at least 1, so 2 × 0.75 × 0.4 = 0.6 is raised to 1. The
        // floor does not revive a hit that the modifiers have brought to nothing: 100 - 200 ends
        // as 0.
        float toHealth;
    };
    using enum Damage::Type;
    const Damage::Attributes none{};
    // Rows of earth on water keep the element out of the sum, as their factor is 1; rows of water
    // and fire bring it in. Each row isolates one rule, apart from the whole chain, which fixes
    // the order in which the rules apply.
    const std::vector<Case> cases{
        {"defence 250 takes 30 %", "earth", {}, "water", {{"StatDefense", 250}}, 100, Physical, none, {}, 0, 0, 70},
        {"effect defence 640 takes 48 %, physical defence no part",
         "earth",
         {},
         "water",
         {{"StatDefense", 250}, {"StatEffectDefense", 640}},
         100,
         Effect,
         none,
         {},
         0,
         0,
         52},
        {"true damage skips element and defence, not the amplifier",
         "water",
         {{"StatCritChance", 1}, {"StatCritMultiplier", 3}, {"StatDamageVariance", 0.5f}},
         "fire",
         {{"StatDefense", 1000}, {"StatIncomingDamageAmplifier", 1.2f}},
         37.5f,
         True,
         none,
         {},
         0,
         0,
         45},
        {"a sure critical hit",
         "earth",
         {{"StatCritChance", 1}, {"StatCritMultiplier", 1.5f}},
         "water",
         {},
         100,
         Physical,
         none,
         {},
         0,
         0,
         150},
        {"no critical hit at chance 0",
         "earth",
         {{"StatCritChance", 0}, {"StatCritMultiplier", 4}},
         "water",
         {},
         100,
         Physical,
         none,
         {},
         0,
         0,
         100},
        {"advantage 1.5, bonus intensity 1.2, weakness resistance 1.1",
         "water",
         {{"StatElementBonusIntensity", 1.2f}},
         "fire",
         {{"StatElementWeaknessResistanceIntensity", 1.1f}},
         100,
         Physical,
         none,
         {},
         0,
         0,
         160},
        {"disadvantage 0.75, weakness intensity 0.8, bonus resistance 1.5",
         "fire",
         {{"StatElementWeaknessIntensity", 0.8f}},
         "water",
         {{"StatElementBonusResistanceIntensity", 1.5f}},
         100,
         Physical,
         none,
         {},
         0,
         0,
         5},
        {"a factor below 0 counts as 0, and health loses at least 1",
         "fire",
         {{"StatElementWeaknessIntensity", 0.5f}},
         "water",
         {{"StatElementBonusResistanceIntensity", 1.5f}},
         100,
         Physical,
         none,
         {},
         0,
         0,
         1},
        {"2 at 0.75 and 0.4 would be 0.6",
         "fire",
         {},
         "water",
         {{"StatDefense", 1000}},
         2,
         Physical,
         none,
         {},
         0,
         0,
         1},
        {"the whole chain",
         "water",
         {},
         "fire",
         {{"StatDefense", 360}},
         105,
         Physical,
         none,
         {bonus(1.2f), plus(10)},
         30,
         30,
         101.76f},
        {"multipliers before additives", "earth", {}, "water", {}, 10, Physical, none, {plus(5), bonus(3)}, 0, 0, 35},
        {"a shield takes a small hit whole", "earth", {}, "water", {}, 8, Physical, none, {}, 20, 8, 0},
        {"a shield takes what it has", "earth", {}, "water", {{"StatDefense", 250}}, 30, Physical, none, {}, 20, 20, 7},
        {"a shield takes at least 1", "earth", {}, "water", {}, 0.4f, Physical, none, {}, 20, 1, 0},
        {"modifiers that leave nothing", "earth", {}, "water", {}, 100, Physical, none, {plus(-200)}, 0, 0, 0},
        {"a tenth of the target's 500 health",
         "earth",
         {},
         "water",
         {{"StatDefense", 250}},
         0.1f,
         Physical,
         Damage::Attributes::PercentOfTargetHealth,
         {},
         0,
         0,
         35},
        {"an amplifier of 1.5",
         "earth",
         {},
         "water",
         {{"StatIncomingDamageAmplifier", 1.5f}},
         100,
         Physical,
         none,
         {},
         0,
         0,
         150},
    };
    for (const Case& row : cases)
    {
        // Adds the row's text to any failure below, which otherwise would show only the numbers.
        SCOPED_TRACE(row.what);
        // Fresh actors for each row, so that no health lost or shield left over from one row
        // reaches the next.
        const auto attacker = Make(row.attackerElement, row.attacker);
        const auto target = Make(row.targetElement, row.target, ActorCategory::Villain, true);
        // Rows without a shield pass 0 here. The largest, 30, is well under the cap of 300, so the
        // shield holds exactly what the row says.
        ShieldOf(target).IncreaseShield(row.shield);
        const auto result = Hit(attacker, target, row.amount, row.type, row.attributes, row.modifiers);
        // Stops the test when the hit gives no result, because the next lines read through it.
        ASSERT_TRUE(result);
        EXPECT_NEAR(result->damageToShield, row.toShield, 1e-3);
        EXPECT_NEAR(result->damageToHealth, row.toHealth, 1e-3);
        // The result and the actor are checked separately: the first shows what was worked out,
        // this shows that the same amount really left the 500 health.
        EXPECT_NEAR(HealthOf(target), 500 - row.toHealth, 1e-3);
        EXPECT_NEAR(ShieldOf(target).ShieldHealth(), row.shield - row.toShield, 1e-3);
    }
}

// An obstacle's health is a count of hits, 3 by default in Make(). The first hit is 5000 with a
// factor of 10 and a sure critical, and it still costs 1.
TEST_F(CombatFigures, ObstaclesLoseOneAHitWhateverItIs)
{
    const auto attacker = Make("water", {{"StatCritChance", 1}, {"StatCritMultiplier", 2}});
    const auto crate = Make("fire", {}, ActorCategory::Obstacle, true);
    // The shield is there to be ignored: the hit reports 0 for it and takes its 1 from the count.
    ShieldOf(crate).IncreaseShield(100);
    const auto result =
        Hit(attacker, crate, 5000, Damage::Type::Physical, {}, {std::make_shared<BasicMultiplierModifier>(10.0f)});
    // The hit was sent as Physical, so the action itself has changed the type to True for an
    // obstacle.
    EXPECT_EQ(result->damageType, Damage::Type::True);
    EXPECT_EQ(result->damageToHealth, 1);
    EXPECT_EQ(result->damageToShield, 0);
    // Very small hits cost a full 1 as well. This second hit leaves 1 of 3, and the next one
    // destroys the crate.
    Hit(attacker, crate, 0.01f);
    EXPECT_FALSE(crate->Data().Get<HealthDataComponent>().IsDead());
    Hit(attacker, crate, 0.01f);
    EXPECT_TRUE(crate->Data().Get<HealthDataComponent>().IsDead());
}

// The critical draw comes first, then the variance, once for all of an action's targets.
TEST_F(CombatFigures, OneRollServesEveryTarget)
{
    const auto attacker =
        Make("earth", {{"StatCritChance", 0.5f}, {"StatCritMultiplier", 2}, {"StatDamageVariance", 0.1f}});
    // Three equal targets, so any difference between their losses could only come from rolling
    // again for each one.
    ActorList targets{Make("water", {}, ActorCategory::Villain, true), Make("water", {}, ActorCategory::Villain, true),
                      Make("water", {}, ActorCategory::Villain, true)};
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u})
    {
        const auto draws = NextDraws(seed, 2);
        // With a critical draw of 0.3 and a variance draw of 0.75 the hit is 100 × 2 × (1 + 0.05)
        // = 210. The critical comparison is strict: a draw of exactly 0.5 is no critical hit.
        const float expected = 100 * (0.5f > draws[0] ? 2.0f : 1.0f) * (1 + std::lerp(-0.1f, 0.1f, draws[1]));
        std::vector<float> losses;
        for (const auto& target : targets)
            losses.push_back(HealthOf(target));
        // One action is built for all three targets. Separate actions would each take new draws
        // and break the equality.
        ApplyDamageAction(attacker, ValuePackage::Of(100), Damage::Type::Physical, {}, targets).Execute();
        for (size_t i = 0; i < targets.size(); ++i)
        {
            EXPECT_NEAR(losses[i] - HealthOf(targets[i]), expected, 1e-3) << "seed " << seed;
            // A hit can cost up to 220, so without the reset a target's 500 health could run out
            // within the four seeds and cut a measured loss short.
            targets[i]->Data().Get<HealthDataComponent>().ResetHealth();
        }
    }
}

TEST_F(CombatFigures, Healing)
{
    struct Case
    {
        const char* what;
        // Health before the heal, reached by a true hit on a patient that starts at 500.
        float health;
        float amount;
        Healing::Attributes attributes;
        // A factor on the heal, not the share removed: 0.6 turns 100 into 60. A factor of 0 still
        // leaves a heal of 1, unlike a hit brought to nothing.
        float reduction;
        // The amount the event reports, which can be more than the patient gains. From 450, a heal
        // of 80 reports 80 while health rises by only 50.
        float carried;
        float after;
    };
    using enum Healing::Attributes;
    const std::vector<Case> cases{
        {"up to the maximum, announcing all of it", 450, 80, None, 1, 80, 500},
        {"a tenth of 500", 100, 0.1f, PercentOfTargetHealth, 1, 50, 150},
        {"through a cut of 40 %", 100, 100, None, 0.6f, 60, 160},
        {"at least 1", 100, 0.2f, None, 1, 1, 101},
        {"at least 1 after a full cut", 100, 100, None, 0, 1, 101},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        // A variance of 0 keeps the spread out of the sums, so the expected figures are exact.
        const auto healer = Make("earth", {{"StatHealingVariance", 0}, {"StatCritChance", 1}});
        const auto patient = Make("earth");
        // The patient strikes itself with true damage, so no defence or element alters the amount:
        // a row of 450 needs a hit of exactly 50.
        Hit(patient, patient, 500 - row.health, Damage::Type::True);
        ApplyHealAction heal(healer, patient, ValuePackage::Of(row.amount), row.attributes);
        // The modifier has to be added before Execute(), where the heal is worked out.
        heal.AddModifier(std::make_shared<BasicMultiplierModifier>(row.reduction));
        float carried = 0;
        const Tracked listener;
        // The handler writes into carried by reference. The subscription is made with listener,
        // which is declared after carried and so is destroyed before it at the end of each pass.
        ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::ReceiveHealing>(
            patient, {&listener, [&](const ActorEvent& event) {
                          carried = event.As<HealingPayload>().healingResult->finalHealing;
                      }});
        heal.Execute();
        EXPECT_NEAR(carried, row.carried, 1e-3);
        EXPECT_NEAR(HealthOf(patient), row.after, 1e-3);
    }
}

TEST_F(CombatFigures, HealingVariesByTheHealersSpread)
{
    const auto healer = Make("earth", {{"StatHealingVariance", 0.2f}});
    const auto patient = Make("earth");
    Hit(patient, patient, 400, Damage::Type::True);
    // One draw is enough here: the spread uses the first number after the seed, with no critical
    // draw ahead of it as a hit has. A draw of 0.75 gives 100 × 1.1 = 110, taking the patient from
    // 100 to 210.
    const auto draws = NextDraws(7, 1);
    ApplyHealAction(healer, patient, ValuePackage::Of(100)).Execute();
    EXPECT_NEAR(HealthOf(patient), 100 + 100 * (1 + std::lerp(-0.2f, 0.2f, draws[0])), 1e-3);
}

// The calls build on each other: the shield is filled past its cap, emptied past zero and then
// filled again.
TEST_F(CombatFigures, Shields)
{
    const auto actor = Make("earth");
    ShieldDataComponent& shield = ShieldOf(actor);
    // Asks for more than the cap. 60 % of 500 health is 300, and the rest is dropped.
    shield.IncreaseShield(500);
    EXPECT_EQ(shield.MaxShieldHealth(), 300);
    EXPECT_EQ(shield.ShieldHealth(), 300);
    // DecreaseShield() returns what the shield could not take: 306 - 300 = 6. The caller must pass
    // that remainder on, or the damage is lost.
    EXPECT_EQ(shield.DecreaseShield(306), 6);
    EXPECT_FALSE(shield.ShieldIsActive());
    // With the shield empty the whole amount comes back.
    EXPECT_EQ(shield.DecreaseShield(6), 6);

    shield.IncreaseShield(10);
    EXPECT_EQ(shield.DecreaseShield(6), 0);
    EXPECT_EQ(shield.ShieldHealth(), 4);
    // The share is measured against the cap of 300, not against the 10 last added.
    EXPECT_FLOAT_EQ(shield.ShieldPercentage(), 4.0f / 300);
}

TEST_F(CombatFigures, StatusEffectChances)
{
    // Accuracy is kept within 0.1 .. 1 and resistance within 0 .. 0.75.
    EXPECT_FLOAT_EQ(StatusEffectChanceCalculator::GetClampedHitChance(0.02f), 0.1f);
    EXPECT_FLOAT_EQ(StatusEffectChanceCalculator::GetClampedHitChance(1.5f), 1);
    EXPECT_FLOAT_EQ(StatusEffectChanceCalculator::GetClampedResistChance(-1), 0);
    EXPECT_FLOAT_EQ(StatusEffectChanceCalculator::GetClampedResistChance(0.9f), 0.75f);

    using enum StatusEffectChanceCalculator::EStatusEffectChanceResult;
    const auto caster = Make("earth");
    // Given the same resistance as the enemy, so that the difference in outcome comes from the
    // side alone.
    const auto friendly = Make("earth", {{"StatResistance", 0.9f}});
    const auto enemy = Make("earth", {{"StatResistance", 0.9f}}, ActorCategory::Villain, true);
    const StatusEffectChanceCalculator calculator;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        const auto draws = NextDraws(seed, 2);
        // Accuracy is judged first and ends the matter on a miss. A draw of 0.4 hits at 0.5, and a
        // second draw of 0.6 is then resisted, as the resistance of 0.9 counts as 0.75. A draw
        // equal to either limit falls on its lower side: a hit, then a resist.
        const auto expected = draws[0] > 0.5f ? Miss : draws[1] <= 0.75f ? Resist : Hit;
        EXPECT_EQ(calculator.RollStatusEffectResult(caster, enemy, *ValuePackage::Of(0.5f)), expected);
        // An ally draws once and never resists.
        Random::Seed(seed);
        EXPECT_EQ(calculator.RollStatusEffectResult(caster, friendly, *ValuePackage::Of(0.5f)),
                  draws[0] > 0.5f ? Miss : Hit);
        // The generator's next number is the second draw, which proves that the roll against an
        // ally took just one.
        EXPECT_EQ(Random::Value(), draws[1]);
    }
}

// A stat is worked out as base + linear × n + growth × n^exp, where n is the level plus 1. StatHP
// at level 4 gives 10 + 2 × 5 + 0.5 × 5² = 32.5, and the exponent is 2 when the data gives none.
TEST_F(CombatFigures, StatCurves)
{
    struct Case
    {
        const char* what;
        std::string stat;
        int level;
        int stars;
        ActorCategory category;
        float value;
    };
    // StatPhysicalDamage has no base, so level 1 gives 2³ = 8. Its override for 3 stars replaces
    // the whole curve: growth is not carried over, which is why the result is 100 and not 108.
    const std::string list = R"(<Stat type="StatHP" baseValue="10" linearGrowth="2" expGrowth="0.5"/>
        <Stat type="StatPhysicalDamage" expGrowth="1" exp="3">
          <StarOverrideSet><Override star="3" baseValue="100"/></StarOverrideSet>
        </Stat>
        <Stat type="StatDamageVariance" baseValue="0.2" linearGrowth="5" expGrowth="3"/>
        <Stat type="StatCritChance" baseValue="1.3"/>
        <Stat type="StatDefense" baseValue="1200"/>
        <Stat type="StatEffectDefense" baseValue="-50"/>)";
    using enum ActorCategory;
    // Overrides are looked up downwards: 5 stars fall back to the entry for 3, while 2 stars find
    // none and keep the main curve. Limits differ by stat: a chance of 1.3 becomes 1 and a defence
    // of 1200 becomes 1000, but -50 stays.
    const std::vector<Case> cases{
        {"level 0 reads the curve at 1", "StatHP", 0, 1, Hero, 12.5f},
        {"level 4 at 5", "StatHP", 4, 1, Hero, 32.5f},
        {"a cube", "StatPhysicalDamage", 1, 1, Hero, 8},
        {"five stars take the nearest lower override", "StatPhysicalDamage", 1, 5, Hero, 100},
        {"two stars keep the first curve", "StatPhysicalDamage", 1, 2, Hero, 8},
        {"a villain's stars count only in a match", "StatPhysicalDamage", 1, 5, Villain, 8},
        {"a constant ignores level and stars", "StatDamageVariance", 9, 5, Hero, 0.2f},
        {"chances stop at 1", "StatCritChance", 0, 1, Hero, 1},
        {"defence stops at its maximum", "StatDefense", 0, 1, Hero, 1000},
        {"with no floor", "StatEffectDefense", 0, 1, Hero, -50},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        // Built anew for each row because the category is part of the definition, and it decides
        // whether the stars count.
        ActorData definition("curves", row.category);
        definition.AddPartialData({XmlDocument::Parse("<Actor><DataCollection><StatAttributeSet>" + list +
                                                      "</StatAttributeSet></DataCollection></Actor>")
                                       .Root(),
                                   "curves"});
        const auto actor = Spawn<Actor>();
        actor->AssignIdentity("curves", row.category, ActorFilterType::Combat);
        actor->Data().BuildFromActorData(definition, ActorCreationFilter::GetCreationFilter(ActorFilterType::Combat));
        // The definition holds stats alone, so the level and stars of the row are added as
        // components by hand.
        actor->Data().FactoryAdd<LevelDataComponent>().AssignLevel(row.level);
        actor->Data().FactoryAdd<StarRatingDataComponent>().AssignStarRating(row.stars);
        actor->Data().Load();
        actor->Data().Initialize();
        const StatDataComponent& stats = StatsOf(actor);
        const StatType type = StatUtils::ParseStatType(row.stat);
        EXPECT_FLOAT_EQ(stats.GetStatValue(type), row.value);
        // A look at another level leaves the value as it was.
        stats.PredictStatValue(type, row.level + 3, 3);
        EXPECT_FLOAT_EQ(stats.GetStatValue(type), row.value);
    }
}

// The rule is base × compounded + base × the sum of added multipliers + the sum of additives. With
// 200, added 0.1 and -0.3 and a compounded 2 this is 400 - 40 = 360.
TEST_F(CombatFigures, StatModifiersCombine)
{
    struct Case
    {
        const char* what;
        StatModifiers modifiers;
        float value;
        // The value predicted for one further modifier. Its compounded factor scales the current
        // value, while its added part is still taken from the base: from 160 it is 40 + 1 + 240 =
        // 281.
        float withOneMore;
    };
    const auto add = [](float amount) { return std::make_shared<ModStatAdditive>(StatPhysicalDamage, amount); };
    const auto times = [](float factor) { return std::make_shared<ModStatMultiplier>(StatPhysicalDamage, factor); };
    const auto compound = [](float factor) {
        return std::make_shared<ModStatCompoundedMultiplier>(StatPhysicalDamage, factor);
    };
    // The one more is an added 0.2 of the base, an additive 1 and a compounded 1.5: 0.2 × 200 + 1 + 1.5 × value.
    const std::vector<Case> cases{
        {"none", {}, 200, 341},
        {"additives of 5 and -2", {add(5), add(-2)}, 203, 345.5f},
        {"multipliers of 0.1 and -0.3", {times(0.1f), times(-0.3f)}, 160, 281},
        {"and a compounded 2", {times(0.1f), times(-0.3f), compound(2)}, 360, 581},
        {"an added 0.2 is not scaled by a compounded 0.5", {times(0.2f), compound(0.5f)}, 140, 251},
        {"an additive comes last", {compound(0.5f), add(10)}, 110, 206},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const auto actor = Make("earth", {{"StatPhysicalDamage", 200}});
        StatDataComponent& stats = StatsOf(actor);
        for (const auto& modifier : row.modifiers)
            stats.AddModifier(modifier);
        EXPECT_FLOAT_EQ(stats.GetStatValue(StatPhysicalDamage), row.value);
        // This modifier carries all three parts at once and is only passed to the prediction,
        // never added to the actor.
        ModStatGeneric oneMore(StatPhysicalDamage);
        oneMore.addedMultiplier = 0.2f;
        oneMore.additive = 1;
        oneMore.compoundedMultiplier = 1.5f;
        EXPECT_FLOAT_EQ(stats.PredictStatWithModifierValue(oneMore), row.withOneMore);
        // Taking off the same objects must bring back exactly 200, so nothing of a modifier may be
        // folded into the base for good.
        for (const auto& modifier : row.modifiers)
            stats.RemoveModifier(modifier);
        EXPECT_FLOAT_EQ(stats.GetStatValue(StatPhysicalDamage), 200);
    }
}

TEST_F(CombatFigures, PackagesMakeModifiersOfTheirValueWhenAsked)
{
    struct Case
    {
        StatModifierPackage::Mode mode;
        StatModifierPackage::ModType sign;
        // The neutral values differ: 0 for an added multiplier and for an additive, but 1 for a
        // compounded one. Each mode fills one of the three and leaves the others neutral; a
        // negative sign flips the one it fills.
        float multiplier;
        float compounded;
        float additive;
    };
    using enum StatModifierPackage::Mode;
    using enum StatModifierPackage::ModType;
    const std::vector<Case> cases{
        {Flat, Positive, 0, 1, 0.25f},
        {Flat, Negative, 0, 1, -0.25f},
        {AddedPercentage, Negative, -0.25f, 1, 0},
        {MultipliedPercentage, Positive, 0, 0.25f, 0},
    };
    // A source whose value can be changed after the modifier is made, to show when it is read.
    struct Source : IStatPackage
    {
        float GetValue() const override { return value; }
        float value = 0.25f;
    };
    for (const Case& row : cases)
    {
        const auto source = std::make_shared<Source>();
        const auto modifier = StatModifierPackage{StatDefense, source, row.mode, row.sign}.CreateModifier();
        // The modifier must keep the 0.25 it was made with. If it read its source later, the
        // checks below would see 7.
        source->value = 7;
        EXPECT_EQ(modifier->applicableStat, StatDefense);
        EXPECT_FLOAT_EQ(modifier->GetMultiplier(), row.multiplier);
        EXPECT_FLOAT_EQ(modifier->GetCompoundedMultiplier(), row.compounded);
        EXPECT_FLOAT_EQ(modifier->GetAdditive(), row.additive);
    }
}

TEST_F(CombatFigures, ModifiersInData)
{
    const XmlDocument document =
        XmlDocument::Parse(R"(<Upgrades><Modifier type="modstatgeneric" stat="StatFlavorBonusIntensity"/></Upgrades>)");
    // The type is matched without regard to case, and the stat's name in the data is another
    // spelling of StatElementBonusIntensity.
    const auto generic = StatModifier::BuildModifier(document.Root().Child("Modifier"));
    EXPECT_EQ(generic->applicableStat, StatElementBonusIntensity);
    const XmlNode written = document.Root().AppendElement("Written");
    generic->ToXml(written);
    // Parts at their neutral value are left out, so only the type and the stat are written, both
    // under their standard names and not as they were read.
    EXPECT_EQ(written.Attributes().size(), 2u);
    EXPECT_EQ(written.Attribute("type"), "ModStatGeneric");
    EXPECT_EQ(written.Attribute("stat"), "StatElementBonusIntensity");

    // Evolution 2 of upgrades for 1, 2 and 3 carries those of 1 and 2.
    const auto actor = Make("earth", {{"StatDefense", 100}}, ActorCategory::Hero, false,
                            R"(<EvoStatModifierAttributeSet>
                 <EvoUpgrade level="1"><Modifier type="ModStatAdditive" stat="StatDefense" additive="10"/></EvoUpgrade>
                 <EvoUpgrade level="2"><Modifier type="ModStatMultiplier" stat="StatDefense" multiplier="0.5"/></EvoUpgrade>
                 <EvoUpgrade level="3"><Modifier type="ModStatAdditive" stat="StatDefense" additive="1000"/></EvoUpgrade>
               </EvoStatModifierAttributeSet>)");
    // 100 + 10 + 0.5 × 100 = 160. The half applies to the base of 100, not to the 110 after the
    // additive. Had the third upgrade counted, its 1000 would have carried the stat to its
    // maximum.
    EXPECT_FLOAT_EQ(StatsOf(actor).GetStatValue(StatDefense), 160);
}

TEST_F(CombatFigures, ModifiersOfAStatTheActorLacksComeOffToo)
{
    const auto actor = Make("earth");
    StatDataComponent& stats = StatsOf(actor);
    // StatPowerUp is not among the stats Make() gives, so this modifier has nothing to act on.
    const auto modifier = std::make_shared<ModStatAdditive>(StatPowerUp, 5);
    stats.AddModifier(modifier);
    stats.RemoveModifier(modifier);
    stats.AddModifier(std::make_shared<ModStatAdditive>(StatDefense, 5));
    // Adding and removing the modifier must not create the stat, and the modifier for defence
    // added afterwards must still work: 0 + 5 = 5.
    EXPECT_FALSE(stats.Contains(StatPowerUp));
    EXPECT_EQ(stats.GetStatValue(StatDefense), 5);
}

TEST_F(CombatFigures, StatModifierEffects)
{
    using Mode = StatModifierPackage::Mode;
    using Boost = BoostedElementDamageStatusEffect::BoostType;
    using enum EStatusEffectAttributes;
    const auto v = [](float value) { return ValuePackage::Of(value); };
    struct Case
    {
        const char* what;
        StatusEffect effect;
        EStatusEffectAttributes flags;
        // The stats the effect touches, with their values while it lasts. The same list names the
        // stats to compare again once it has ended.
        std::vector<std::pair<StatType, float>> values;
        // Figures for the effect's text. They carry the sign of the change, so attack down by a
        // quarter gives -0.25 although the effect was made with 0.25.
        std::vector<float> description;
    };
    // Percentages act on the base and flat amounts are added: defence 400 less 30 % is 280, and
    // enrage gives 200 + 100 attack with 400 - 100 defence. Limits still hold, so 0.9 + 0.2
    // critical chance stops at 1. The boost of an unknown type changes no stat and has no figures,
    // yet is still a buff.
    const std::vector<Case> cases{
        {"accuracy up",
         std::make_shared<AccuracyUpStatusEffect>(v(0.2f)),
         isBuff,
         {{StatEffectAccuracy, 0.7f}},
         {0.2f}},
        {"attack down by a quarter",
         std::make_shared<AttackDownStatusEffect>(v(0.25f), Mode::AddedPercentage),
         isDebuff,
         {{StatPhysicalDamage, 150}},
         {-0.25f}},
        {"attack up by 40",
         std::make_shared<AttackUpStatusEffect>(v(40), Mode::Flat),
         isBuff,
         {{StatPhysicalDamage, 240}},
         {40}},
        {"element boost by 0.3",
         std::make_shared<BoostedElementDamageStatusEffect>(v(0.3f), Boost::Flat),
         isBuff,
         {{StatElementBonusIntensity, 1.3f}},
         {0.3f}},
        {"element boost by half",
         std::make_shared<BoostedElementDamageStatusEffect>(v(0.5f), Boost::Percent),
         isBuff,
         {{StatElementBonusIntensity, 1.5f}},
         {0.5f}},
        {"element boost of a type it does not know",
         std::make_shared<BoostedElementDamageStatusEffect>(v(0.5f), static_cast<Boost>(2)),
         isBuff,
         {{StatElementBonusIntensity, 1}},
         {}},
        {"critical chance up stops at 1",
         std::make_shared<CritChanceUpStatusEffect>(v(0.2f), Mode::Flat),
         isBuff,
         {{StatCritChance, 1}},
         {0.2f}},
        {"damage amplified by 1.25",
         std::make_shared<DamageAmplificationStatusEffect>(v(1.25f)),
         isDebuff,
         {{StatIncomingDamageAmplifier, 1.25f}},
         {1.25f}},
        {"defence down by 30 %",
         std::make_shared<DefenseDownStatusEffect>(v(0.3f), Mode::AddedPercentage),
         isDebuff,
         {{StatDefense, 280}},
         {-0.3f}},
        {"defence up by 100",
         std::make_shared<DefenseUpStatusEffect>(v(100), Mode::Flat),
         isBuff,
         {{StatDefense, 500}},
         {100}},
        {"effect power down by 30",
         std::make_shared<EffectPowerDownStatusEffect>(v(30), Mode::Flat),
         isDebuff,
         {{StatEffectPower, 70}},
         {-30}},
        {"effect power up by a tenth",
         std::make_shared<EffectPowerUpStatusEffect>(v(0.1f), Mode::AddedPercentage),
         isBuff,
         {{StatEffectPower, 110}},
         {0.1f}},
        {"element damage down by 0.2",
         std::make_shared<ElementDamageDebuffStatusEffect>(v(0.2f)),
         isDebuff,
         {{StatElementBonusIntensity, 0.8f}},
         {-0.2f}},
        {"resistance down by 0.2",
         std::make_shared<ResistanceDownStatusEffect>(v(0.2f), Mode::Flat),
         isDebuff,
         {{StatResistance, 0.3f}},
         {-0.2f}},
        {"enrage: half more attack, 100 less defence",
         std::make_shared<EnrageStatusEffect>(v(0.5f), Mode::AddedPercentage, v(100), Mode::Flat),
         isBuff,
         {{StatPhysicalDamage, 300}, {StatDefense, 300}},
         {0.5f, -100}},
        {"rally cry: a fifth more attack, a tenth more defence",
         std::make_shared<RallyCryStatusEffect>(v(0.2f), v(0.1f)),
         isBuff,
         {{StatPhysicalDamage, 240}, {StatDefense, 440}},
         {0.2f, 0.1f}},
    };
    const Stats base{{"StatPhysicalDamage", 200}, {"StatDefense", 400},     {"StatEffectAccuracy", 0.5f},
                     {"StatCritChance", 0.9f},    {"StatEffectPower", 100}, {"StatResistance", 0.5f}};
    const auto caster = Make("earth");
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const auto owner = Make("earth", base);
        // Read from the actor and not copied from base, because the element intensities and the
        // damage amplifier come from the defaults in Make().
        std::vector<float> before;
        for (const auto& [stat, value] : row.values)
            before.push_back(StatsOf(owner).GetStatValue(stat));
        Afflict(owner, row.effect, caster);
        EXPECT_EQ(row.effect->Attributes(), row.flags);
        // Has to be read while the effect is active, since the figures are gone once it ends, as
        // checked below.
        EXPECT_EQ(row.effect->GetDescriptionArgs(), row.description);
        for (const auto& [stat, value] : row.values)
            EXPECT_FLOAT_EQ(StatsOf(owner).GetStatValue(stat), value);
        // Two turns use up the default duration. After that the collection must be empty and each
        // listed stat back at its earlier value.
        PassTurn(owner);
        PassTurn(owner);
        EXPECT_TRUE(owner->StatusEffects()->GetAllStatusEffects().empty());
        EXPECT_TRUE(row.effect->GetDescriptionArgs().empty());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_FLOAT_EQ(StatsOf(owner).GetStatValue(row.values[i].first), before[i]);
    }
}

TEST_F(CombatFigures, DamageAndHealingOverTime)
{
    struct Case
    {
        const char* what;
        StatusEffect effect;
        Stats owner;
        // Health before the first turn. The healing row starts at 100 so that two heals of 50 stay
        // clear of the maximum.
        float startingHealth;
        std::vector<float> description;
        // Signed change at each turn's end. Poison is cut by effect defence alone: 50 × 0.52 = 26,
        // although physical defence stands at its maximum. Amounts given as a share are taken from
        // the 500 health.
        float perTurn;
    };
    const std::vector<Case> cases{
        {"poison of 50 through effect defence 640",
         std::make_shared<PoisonedStatusEffect>(ValuePackage::Of(50)),
         {{"StatEffectDefense", 640}, {"StatDefense", 1000}},
         500,
         {50},
         -26},
        {"poison of a tenth of 500",
         std::make_shared<PoisonedStatusEffect>(ValuePackage::Of(0.1f), true),
         {},
         500,
         {0.1f},
         -50},
        {"scorching of 20, which spreads at 60 %",
         std::make_shared<ScorchedStatusEffect>(ValuePackage::Of(20)),
         {},
         500,
         {20, 0.6f},
         -20},
        {"healing of a tenth of 500",
         std::make_shared<HealOTStatusEffect>(ValuePackage::Of(0.1f)),
         {},
         100,
         {0.1f},
         50},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const auto caster = Make("earth", {}, ActorCategory::Villain, true);
        const auto owner = Make("earth", row.owner);
        // For a row that starts at 500 this is a hit of 0, which must cost nothing, unlike a small
        // hit that is raised to 1.
        Hit(owner, owner, 500 - row.startingHealth, Damage::Type::True);
        Afflict(owner, row.effect, caster);
        EXPECT_EQ(row.effect->GetDescriptionArgs(), row.description);
        // A third turn shows that the effect has stopped after its two: the first row reads 474,
        // 448 and then 448 again. Nothing is lost on application, only at the turns' ends.
        for (int turn = 1; turn <= 3; ++turn)
        {
            PassTurn(owner);
            EXPECT_NEAR(HealthOf(owner), row.startingHealth + row.perTurn * std::min(turn, 2), 1e-3) << turn;
        }
    }
}

TEST_F(CombatFigures, EffectsOnReceivedHealing)
{
    struct Case
    {
        const char* what;
        StatusEffect effect;
        EStatusEffectAttributes flags;
        std::vector<float> description;
        // Health after a heal of 100 on an owner at 100. A curse of 0.3 leaves 70, one of 1.4
        // would go below zero and leaves the least heal of 1, and the pandemic gives 100 + 75 - 25
        // = 150.
        float after;
    };
    using enum EStatusEffectAttributes;
    const std::vector<Case> cases{
        {"a curse of 1.4 cuts all but the least",
         std::make_shared<CurseStatusEffect>(ValuePackage::Of(1.4f)),
         isDebuff | reducesHealing,
         {1.4f},
         101},
        {"a curse of 0.3",
         std::make_shared<CurseStatusEffect>(ValuePackage::Of(0.3f)),
         isDebuff | reducesHealing,
         {0.3f},
         170},
        {"a pandemic turns a quarter into damage",
         std::make_shared<PandemicStatusEffect>(0.25f),
         isDebuff | reducesHealing,
         {0.25f},
         150},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const auto caster = Make("earth", {}, ActorCategory::Villain, true);
        // Full physical defence would cut the pandemic's 25 damage to 10 and end at 165, so the
        // expected 150 shows that this defence plays no part.
        const auto owner = Make("earth", {{"StatDefense", 1000}});
        Hit(owner, owner, 400, Damage::Type::True);
        Afflict(owner, row.effect, caster);
        EXPECT_EQ(row.effect->Attributes(), row.flags);
        EXPECT_EQ(row.effect->GetDescriptionArgs(), row.description);
        ApplyHealAction(owner, owner, ValuePackage::Of(100)).Execute();
        // Lets any action that follows the heal, such as the pandemic's damage, finish before
        // health is read.
        RunFor(0.5f);
        EXPECT_NEAR(HealthOf(owner), row.after, 1e-3);
    }
}

TEST_F(CombatFigures, ReflectionSendsAShareBack)
{
    // Defence 250 cuts 30 %, which makes it visible that the returned hit passes through the
    // enemy's own defence.
    const auto enemy = Make("earth", {{"StatDefense", 250}}, ActorCategory::Villain, true);
    const auto guardian = Make("earth", {{"StatDefense", 250}});

    // Half of the raw 100 goes back to the enemy, as a hit of 50 through its defence.
    const auto mirrored = Make("earth");
    Afflict(mirrored, std::make_shared<ReflectStatusEffect>(BehaviourID{}, ValuePackage::Of(1), ValuePackage::Of(0.5f)),
            guardian);
    Hit(enemy, mirrored, 100);
    RunFor(0.5f);
    // The reflecting actor still takes the full 100; the returned share is not taken off its own
    // loss.
    EXPECT_EQ(HealthOf(mirrored), 400);
    EXPECT_NEAR(HealthOf(enemy), 500 - 35, 1e-3);
    // An ally's hit is not sent back.
    Hit(guardian, mirrored, 100);
    RunFor(0.5f);
    // Guardian has the same defence as the enemy and would have dropped to 465 if the hit had come
    // back.
    EXPECT_EQ(HealthOf(guardian), 500);
}

TEST_F(CombatFigures, SacrificeSharesHits)
{
    const auto enemy = Make("earth", {{"StatDefense", 250}}, ActorCategory::Villain, true);
    const auto guardian = Make("earth", {{"StatDefense", 250}});

    // The guardian takes 30 % of the raw hit, through its own defence, and the owner the rest.
    const auto guarded = Make("earth");
    // The originator matters here: guardian applies the effect and is therefore the one who takes
    // the share.
    Afflict(guarded, std::make_shared<SacrificeStatusEffect>(0.3f), guardian);
    Hit(enemy, guarded, 100);
    RunFor(0.5f);
    // The owner has no defence and loses 70. The guardian's 30 is reduced by its own 30 % to 21;
    // splitting after the owner's defence would not use that figure.
    EXPECT_NEAR(HealthOf(guarded), 430, 1e-3);
    EXPECT_NEAR(HealthOf(guardian), 500 - 21, 1e-3);
}

TEST_F(CombatFigures, EffectsThatTurnDebuffsAway)
{
    const auto enemy = Make("earth", {{"StatPhysicalDamage", 200}}, ActorCategory::Villain, true);
    const auto graced = Make("earth", {{"StatPhysicalDamage", 200}});
    const auto helper = Make("earth");
    // From here a debuff sent at graced by the enemy should land on the enemy instead.
    Afflict(graced, std::make_shared<GraceStatusEffect>(ValuePackage::Of(1)), helper);
    const auto weakness =
        std::make_shared<AttackDownStatusEffect>(ValuePackage::Of(0.5f), StatModifierPackage::Mode::AddedPercentage);
    Afflict(graced, weakness, enemy);
    EXPECT_FALSE(graced->StatusEffects()->HasStatusEffect<AttackDownStatusEffect>());
    EXPECT_EQ(StatsOf(graced).GetStatValue(StatPhysicalDamage), 200);
    EXPECT_TRUE(enemy->StatusEffects()->HasStatusEffect<AttackDownStatusEffect>());
    // The very object that was sent now carries the isReflected flag and sits on its sender, whose
    // attack falls from 200 to 100. The pointer is kept in weakness to be able to ask this.
    EXPECT_TRUE(HasFlag(weakness->Attributes(), EStatusEffectAttributes::isReflected));
    EXPECT_EQ(StatsOf(enemy).GetStatValue(StatPhysicalDamage), 100);

    // Immunity lets a debuff begin, ends it at once, and its modifier is gone once its actions are done.
    const auto immune = Make("earth", {{"StatPhysicalDamage", 200}});
    Afflict(immune, std::make_shared<DebuffImmunityStatusEffect>(), helper);
    Afflict(
        immune,
        std::make_shared<AttackDownStatusEffect>(ValuePackage::Of(0.5f), StatModifierPackage::Mode::AddedPercentage),
        enemy);
    EXPECT_FALSE(immune->StatusEffects()->HasStatusEffect<AttackDownStatusEffect>());
    // Looking for the effect alone would not show a modifier left behind, so the stat itself is
    // checked to be back at 200.
    EXPECT_EQ(StatsOf(immune).GetStatValue(StatPhysicalDamage), 200);
}

TEST_F(CombatFigures, AMatchHalvesEveryHitButNoHealAndCountsVillainsStars)
{
    GameStateManager::Instance().StartMachine<MatchMachine>(GSMContext());
    // Lets the machine start, so that the arena data is in place before the first hit is worked
    // out.
    Step();
    ASSERT_TRUE(GameStateManager::ActiveArenaData()->IsPvpMatch());

    const auto attacker = Make("earth", {}, ActorCategory::Villain, true);
    const auto target = Make("water", {{"StatDefense", 250}});
    // Defence leaves 70 of 100, and the match halves that to 35. True damage is halved too: 37.5
    // becomes 18.75.
    EXPECT_NEAR(Hit(attacker, target, 100)->damageToHealth, 35, 1e-3);
    EXPECT_NEAR(Hit(attacker, target, 37.5f, Damage::Type::True)->damageToHealth, 18.75f, 1e-3);
    const float before = HealthOf(target);
    // The two hits have left 446.25, so a heal of 40 stays below 500 and would show any halving.
    ApplyHealAction(attacker, target, ValuePackage::Of(40)).Execute();
    EXPECT_NEAR(HealthOf(target), before + 40, 1e-3);

    const auto villain = Make("earth", {}, ActorCategory::Villain, true, {}, R"(<Stat type="StatPowerUp" baseValue="10">
        <StarOverrideSet><Override star="3" baseValue="30"/></StarOverrideSet></Stat>)");
    // 4 stars use the override for 3. The rating is given after the actor was made, so the value
    // has to follow the change.
    villain->Data().Get<StarRatingDataComponent>().AssignStarRating(4);
    EXPECT_EQ(StatsOf(villain).GetStatValue(StatPowerUp), 30);
    // The manager is a single shared instance, so ending the match also keeps the halving out of
    // later tests. The villain's value then falls back to 10 without another call on the actor, so
    // the match is taken into account when the stat is read.
    GameStateManager::Instance().ShutdownStateMachine();
    EXPECT_EQ(StatsOf(villain).GetStatValue(StatPowerUp), 10);
}

// Water beats fire by 1.5 and guards against it by 1.25; fire hits water and guards against it at 0.75.
TEST_F(CombatFigures, ElementRatings)
{
    const auto& elements = Database::Instance().GetItem<ElementDatabaseItem>();
    const Element& water = *elements.GetElement("water");
    const Element& fire = *elements.GetElement("fire");
    // The rating divides what an element deals and withstands by the same two figures of its
    // opponent: (1.5 + 1.25) / (0.75 + 0.75). Swapping the two elements gives the inverse, and an
    // element against itself gives 1.
    EXPECT_NEAR(water.GetRatingVersusElement(fire), 2.75f / 1.5f, 1e-5);
    EXPECT_NEAR(fire.GetRatingVersusElement(water), 1.5f / 2.75f, 1e-5);
    EXPECT_FLOAT_EQ(water.GetRatingVersusElement(water), 1);
    EXPECT_FALSE(water.HasOffensiveMultiplierOnElement("earth"));
    // A pair with no entry yields a neutral 1, so callers can multiply without asking first
    // whether an entry exists.
    EXPECT_EQ(water.GetOffensiveMultiplierOnElement("earth"), 1);
    EXPECT_TRUE(water.HasOffensiveElementBonusMultiplier("fire"));
    // Fire does have a factor on water, 0.75, but only one that raises damage counts as a bonus.
    EXPECT_FALSE(fire.HasOffensiveElementBonusMultiplier("water"));
    // Water rates lowest against magic, which beats it.
    EXPECT_EQ(elements.GetElementThisIsStrongestAgainst(water).Name(), "magic");
    // The answer is the element that has the advantage over the one named, not the one it beats.
    EXPECT_EQ(elements.GetBonusElement("fire"), "water");
    EXPECT_EQ(elements.GetBonusElement("water"), "magic");
    // An unknown name gives a null pointer, so a caller with a name from data has to check before
    // using the result.
    EXPECT_EQ(elements.GetElement("dark"), nullptr);
}

TEST_F(CombatFigures, AChangedElementHitsAsItsNewOneUntilReset)
{
    const auto attacker = Make("fire");
    const auto target = Make("earth", {}, ActorCategory::Villain, true);
    // The reference is kept across the change and the reset, as the component stays the same and
    // only its element differs.
    ElementDataComponent& element = attacker->Data().Get<ElementDataComponent>();
    // Fire deals 1.5 to earth and water deals 1, so the damage alone tells which element was in
    // force. The three hits cost 400 of the target's 500, so it outlives them all.
    EXPECT_EQ(Hit(attacker, target, 100)->damageToHealth, 150);
    element.SetElement("water", false);
    EXPECT_TRUE(element.ElementHasChanged());
    EXPECT_EQ(element.ElementObject()->Name(), "water");
    EXPECT_EQ(Hit(attacker, target, 100)->damageToHealth, 100);
    element.ResetElement();
    EXPECT_EQ(element.ElementObject()->Name(), "fire");
    EXPECT_EQ(Hit(attacker, target, 100)->damageToHealth, 150);

    // A stage's element lasts for one battle of a pooled actor.
    element.SetInitialElement("tech");
    EXPECT_EQ(element.GetElement(), "tech");
    // Shutdown and Initialize in this order stand for an actor going back to the pool and out
    // again. The element from its data must return, or one stage's choice would leak into the next
    // battle.
    attacker->Data().Shutdown();
    attacker->Data().Initialize();
    EXPECT_EQ(element.GetElement(), "fire");
}

TEST_F(CombatFigures, HealthAnnouncesEveryChangeAndDeathOnce)
{
    auto& bus = ActorEventManager::Instance();
    const auto attacker = Make("earth", {}, ActorCategory::Villain, true);
    const auto hero = Make("earth");
    // All handlers write to this one list, so it records the order across different events and
    // actors as well as their number.
    std::vector<std::string> heard;
    bus.SubscribeToDirectEvent<ActorEvents::ActorHealthChange>(hero, [&](const ActorEvent& event) {
        heard.push_back(fmt::format("change {}", event.As<FloatPayload>().value));
    });
    // This event goes to the killer while the death event goes to the one who died, so the two are
    // subscribed on different actors.
    bus.SubscribeToDirectEvent<ActorEvents::ActorKilled>(attacker, [&](const ActorEvent& event) {
        heard.push_back(event.As<DeathPayload>().dyingActor == hero ? "killed" : "killed another");
    });
    bus.SubscribeToDirectEvent<ActorEvents::ActorDeath>(hero, [&] { heard.push_back("death"); });
    bus.SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(hero, [&] { heard.push_back("hit"); });

    Hit(attacker, hero, 420, Damage::Type::True);
    ApplyHealAction(hero, hero, ValuePackage::Of(80)).Execute();
    EXPECT_EQ(HealthOf(hero), 160);
    Hit(attacker, hero, 130, Damage::Type::True);
    // Health is 30 here. The change is announced as the full -50, while health itself stops at 0.
    Hit(attacker, hero, 50, Damage::Type::True);
    EXPECT_EQ(HealthOf(hero), 0);
    // A hit on a dead actor still announces the hit, but no change and no second death.
    Hit(attacker, hero, 50, Damage::Type::True);
    // Within one hit the order is the change, then the kill, then the death, and the hit last. A
    // handler of the hit can thus rely on health being already reduced.
    EXPECT_EQ(heard, (std::vector<std::string>{"change -420", "hit", "change 80", "change -130", "hit", "change -50",
                                               "killed", "death", "hit", "hit"}));
}

TEST_F(CombatFigures, AStartingShareOfHealthLastsOneSpawn)
{
    const auto defender = Make("earth", {{"StatHP", 250}});
    HealthDataComponent& health = defender->Data().Get<HealthDataComponent>();
    // The share only takes effect when the spawn event fires: 0.4 × 250 = 100.
    health.SetInitialHealthPercentage(0.4f);
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorSpawned>(defender);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 100);
    // Initializing again must drop the share, so the next spawn starts from the full 250.
    defender->Data().Initialize();
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorSpawned>(defender);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 250);
}

// Spreading rolls like any effect: accuracy 0.6, then the ally's resistance, as it is an enemy of the originator.
TEST_F(CombatFigures, ScorchingSpreadsToAlliesItTouches)
{
    // Collects whether the spread landed. Holding both values at the end proves that the seeds
    // reached both branches.
    std::set<bool> outcomes;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
    {
        const auto caster = Make("earth", {}, ActorCategory::Villain, true);
        const auto burning = Make("earth");
        const auto neighbour = Make("earth", {{"StatResistance", 0.3f}});
        const auto alight = Make("earth");
        const auto foe = Make("earth", {}, ActorCategory::Villain, true);
        Afflict(burning, std::make_shared<ScorchedStatusEffect>(ValuePackage::Of(20)), caster, 3);
        const auto already = std::make_shared<ScorchedStatusEffect>(ValuePackage::Of(5));
        // An ally that already burns, with a weaker effect of 5 and one turn left, so that any
        // replacement or extension would be noticeable.
        Afflict(alight, already, caster, 1);

        // Seeded only now, after the effects are in place, so that applying them can't use up
        // these draws.
        const auto draws = NextDraws(seed, 2);
        // neighbour has to come first, as the two draws worked out above are meant for its roll.
        for (const auto& other : {neighbour, alight, foe})
            ActorEventManager::Instance().FireDirectEvent<ActorEvents::CollisionEnter>(
                burning, CollisionPayload(burning, Collision{.object = other->GetObject()}));
        RunFor(0.5f);

        // Draws of 0.5 and 0.4 land the effect. With 0.5 and 0.2 it is resisted, and with 0.7 it
        // misses whatever the second draw is.
        const bool lands = draws[0] <= 0.6f && draws[1] > 0.3f;
        outcomes.insert(lands);
        StatusEffectCollection& effects = *neighbour->StatusEffects();
        ASSERT_EQ(effects.HasStatusEffect<ScorchedStatusEffect>(), lands) << "seed " << seed;
        if (lands)
        {
            const auto copy = effects.GetStatusEffect<ScorchedStatusEffect>();
            EXPECT_EQ(copy->GetDescriptionArgs(), (std::vector<float>{20, 0.6f}));
            // The copy belongs to the original caster and not to the burning actor that passed it
            // on. Its 20 damage and its 3 remaining turns match the source.
            EXPECT_EQ(copy->Originator(), caster);
            EXPECT_EQ(effects.GetRemainingDuration(*copy), 3);
        }
        // Compares the object itself: the existing effect is neither swapped nor joined by a new
        // one.
        EXPECT_EQ(alight->StatusEffects()->GetStatusEffect<ScorchedStatusEffect>(), already);
        EXPECT_FALSE(foe->StatusEffects()->HasStatusEffect<ScorchedStatusEffect>());
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

// The first contact sets a frozen actor sliding; each later one with a creature while it slides deals 8 % of that
// creature's health, as true damage.
TEST_F(CombatFigures, AFrozenSliderHurtsWhatItStrikes)
{
    const auto caster = Make("earth", {}, ActorCategory::Villain, true);
    // Fire has a 1.5 advantage over earth, so a contact that counted the element would deal more
    // than expected below.
    const auto frozen = Make("fire");
    frozen->GetObject().AddComponent<ActorPhysics>();
    // Defence at its maximum must not matter to true damage, but the amplifier of 1.5 must, as
    // with any other true hit.
    const auto struck =
        Make("earth", {{"StatDefense", 1000}, {"StatIncomingDamageAmplifier", 1.5f}}, ActorCategory::Villain, true);
    const auto crate = Make("earth", {}, ActorCategory::Obstacle, true);
    Afflict(frozen, std::make_shared<FrozenStatusEffect>(), caster, 3);
    const auto strike = [&](const Handle<Actor>& other) {
        ActorEventManager::Instance().FireDirectEvent<ActorEvents::CollisionEnter>(
            frozen, CollisionPayload(frozen, Collision{.object = other->GetObject()}));
    };
    // Sets the slide going and deals nothing. The crate that follows is no creature and is spared,
    // so only the last two of the four contacts hurt.
    strike(struck);
    strike(crate);
    strike(struck);
    strike(struck);
    RunFor(0.5f);
    // Each contact costs 0.08 × 500 × 1.5 = 60, and two of them bring 500 down to 380.
    EXPECT_NEAR(HealthOf(struck), 500 - 2 * 0.08f * 500 * 1.5f, 1e-3);
    EXPECT_EQ(HealthOf(crate), 3);
    // At rest, the next contact only sets it sliding again.
    strike(struck);
    // The frames run earlier let the slide come to rest, so this contact counts as a first one
    // again and health stays at 380.
    RunFor(0.5f);
    EXPECT_NEAR(HealthOf(struck), 380, 1e-3);
}

} // namespace
} // namespace glimmets
