/*
 * Uses heroes' triggered abilities one at a time and checks damage, healing, shields and effects
 * against the figures in their descriptions. LineUp wounds and weakens an ally on purpose, so that
 * healing and purifying have something to act on. Use then aims by the ability's own target type
 * and waits for things to settle. A table covers the plain outcomes, and separate tests cover
 * volleys, pooled actors, constructs, cooldowns and abilities that spend shields or debuffs.
 */
#include "game/abilities/spawned/Construct.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "support/HeroKitTest.h"

namespace glimmets
{
namespace
{

constexpr AbilitySlot primary = AbilitySlot::PrimaryTriggered;
constexpr AbilitySlot secondary = AbilitySlot::SecondaryTriggered;

// The hero stands in the middle, with one foe near and one far, and an ally that is hurt and weakened.
class TriggeredAbilitiesTest : public HeroKitTest
{
protected:
    // Large enough that the heals tested here are never cut short by full health.
    static constexpr float allyWound = 500;

    void LineUp(const std::string& tag)
    {
        hero = Hero(tag);
        ally = Hero("astro", {-2, 0, -2.6f});
        near = Foe({0, 0, 2});
        far = Foe({4, 0, 7});
        BeginRound();
        // Comes after the foes are made, since the far one is the source of the wound and of the
        // weakness.
        Hurt(far, ally, allyWound);
        Afflict(ally, Weakness(), far);
    }

    // At the near foe or the ally, or else at the middle.
    void Use(AbilitySlot slot)
    {
        using enum AbilityTargetingData::TargetTypes;
        // Reads the target type from the ability's data, so the table needs no column for the aim.
        const auto aim = Ability(slot).AbilityXml().TargetingData().targetType;
        const ActorList targets = aim == SpecificEnemy  ? ActorList{near}
                                  : aim == SpecificAlly ? ActorList{ally}
                                                        : ActorList{};
        UseAbility(hero, targets, Vector3::zero, slot);
        Settle();
    }

    ITriggeredAbilityDataComponent& Ability(AbilitySlot slot) const
    {
        // Relies on the primary ability being first in the inventory and the secondary next. A
        // hero with fewer abilities makes at() throw.
        return *hero->Data().Get<AbilityInventoryDataComponent>().TriggeredAbilities().at(slot == primary ? 0 : 1);
    }

    static StatusEffect Weakness()
    {
        // A new effect on each call, so two actors never share one. The flat 1 is small: the
        // effect matters as a debuff to count or remove.
        return std::make_shared<AttackDownStatusEffect>(ValuePackage::Of(1), StatModifierPackage::Mode::Flat);
    }

    Handle<Actor> hero, ally, near, far;
};

// One ability and its outcome for everyone in the line-up. Fields left out still check that
// nothing happened there.
struct Outcome
{
    const char* hero;
    AbilitySlot slot;
    // A part of its description.
    const char* says;
    float nearLoses = 0;
    const char* onNear = "";
    float farLoses = 0;
    float allyHeals = 0;
    // The weakness from LineUp stays by default, so a row with another text says that the ability
    // added to it or removed it.
    const char* onAlly = "AttackDown 9";
    float ownShield = 0;
};

// Rows name their fields when they skip some. For viking's secondary the weakness gives way to
// DebuffImmunity, while shield's Sacrifice is added beside it.
const Outcome outcomes[] = {
    {"viking", primary, "150 damage", 150, "Scorched 2"},
    {.hero = "viking", .slot = secondary, .says = "for 2 turns", .onAlly = "DebuffImmunity 2"},
    {"astro", secondary, "25.00% more for 2 turns", 160, "DamageAmplification 2"},
    {"blizzard", primary, "120 damage", 120, "Frozen 1"},
    {"blizzard", secondary, "150 damage", 150},
    {.hero = "gaia", .slot = primary, .says = "for 200", .allyHeals = 200},
    {"combo", primary, "140 damage", 140},
    {"hothead", primary, "140 damage", 140, "Pandemic 2"},
    {"hothead", secondary, "200 damage", 200, "EffectPowerDown 2"},
    {.hero = "shield", .slot = primary, .says = "shield of 150 and deals 140", .nearLoses = 140, .ownShield = 150},
    {.hero = "shield", .slot = secondary, .says = "40.00%", .onAlly = "AttackDown 9, Sacrifice 3"},
    {.hero = "dynamo", .slot = primary, .says = "130 damage", .nearLoses = 130, .onNear = "Taunt 2", .ownShield = 60},
    {"dynamo", secondary, "140 damage", 140},
    {.hero = "faith", .slot = primary, .says = "for 3 turns", .onAlly = "AttackDown 9, Grace 3"},
    {"faith", secondary, "180 damage", 180},
    {.hero = "gloom", .slot = primary, .says = "60.00%", .onAlly = "AttackDown 9, Reflect 2"},
    {"gloom", secondary, "120 damage", 120},
    {.hero = "wiz", .slot = primary, .says = "90 damage", .nearLoses = 90, .farLoses = 90, .onAlly = ""},
    {"wiz", secondary, "180 damage", 180, "Curse 2"},
};

class TriggeredOutcomeTest : public TriggeredAbilitiesTest, public testing::WithParamInterface<Outcome>
{
};

TEST_P(TriggeredOutcomeTest, ItDoesWhatItSays)
{
    const Outcome& expected = GetParam();
    LineUp(expected.hero);
    const std::string description = Ability(expected.slot).GetAbilityDescription();
    EXPECT_TRUE(description.find(expected.says) != std::string::npos) << description;

    Use(expected.slot);

    EXPECT_NEAR(Lost(near), expected.nearLoses, 1);
    EXPECT_EQ(EffectsOn(near), expected.onNear);
    EXPECT_NEAR(Lost(far), expected.farLoses, 1);
    // The ally starts with 500 lost, so 300 lost afterwards means 200 healed.
    EXPECT_NEAR(allyWound - Lost(ally), expected.allyHeals, 1);
    EXPECT_EQ(EffectsOn(ally), expected.onAlly);
    EXPECT_NEAR(ShieldOf(hero), expected.ownShield, 1);
}

INSTANTIATE_TEST_SUITE_P(Heroes, TriggeredOutcomeTest, testing::ValuesIn(outcomes), [](const auto& row) {
    // Gives names such as viking1 and viking2, which keeps a hero's two rows apart.
    return fmt::format("{}{}", row.param.hero, row.param.slot == primary ? 1 : 2);
});

TEST_F(TriggeredAbilitiesTest, AstrosRingHitsOnEverySideButSparesAllies)
{
    LineUp("astro");
    EXPECT_TRUE(Says(hero, "PRIMARY_TRIGGERED", "ring of 20 shots for 110 damage each"));
    // A foe on the opposite side at the same distance, to show that the ring is even.
    const auto behind = Foe({0, 0, -2});
    Use(primary);
    // Needed beside the next check, because zero is a multiple of 110 too.
    EXPECT_GT(Lost(near), 0);
    EXPECT_NEAR(std::remainder(Lost(near), 110), 0, 1) << "a whole number of shots";
    // The tolerance is far below one shot's 110, so both foes must have taken the same number.
    EXPECT_NEAR(Lost(behind), Lost(near), 10);
    EXPECT_EQ(Lost(ally), allyWound);
    EXPECT_EQ(EffectsOn(near), "") << "his passive serves only ordinary shots";
}

// Once a hero is in, what his abilities spawn waits in the pool, as many as one use can take: relays, blasts, shells,
// constructs and shots alike, several kinds for one ability where it needs them.
TEST_F(TriggeredAbilitiesTest, KitsReadyWhatTheirAbilitiesSpawn)
{
    const std::string heroes[] = {"astro", "zadezozi", "valkyrie", "daviri", "gaia"};
    for (size_t i = 0; i < std::size(heroes); ++i)
        Hero(heroes[i], {3.0f * static_cast<float>(i), 0, 0});
    const std::pair<const char*, int> pooled[] = {
        {"astroProjectile", 20}, {"targetBeam", 3},  {"smokeBomb", 1},     {"waterZadezozi", 3},
        {"shurikenStorm", 4},    {"arrowVolley", 6}, {"valkyrieBlast", 1}, {"napalmProjectile", 3},
        {"gaiaBlast", 1},        {"purifyWell", 1},
    };
    // An exact count: a pool filled twice fails just as a short one does.
    for (const auto& [actorTag, count] : pooled)
        EXPECT_EQ(ActorManager::Instance().CountPooled(actorTag), count) << actorTag;
}

// Six arrows over two foes: each foe in turn, a sixth of a second apart.
TEST_F(TriggeredAbilitiesTest, ValkyriesArrowsTakeTheFoesInTurnOverOneSecond)
{
    LineUp("valkyrie");
    // Within reach, unlike the far foe, so the volley has exactly two targets to share.
    const auto second = Foe({1.5f, 0, 1});
    struct Arrow
    {
        Handle<Actor> target;
        float time;
    };
    std::vector<Arrow> arrows;
    // Each handler keeps its own copy of the foe but writes to the shared list, whose order is
    // therefore the order of the hits.
    for (const Handle<Actor>& foe : {near, second, far})
        Bus().SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(
            foe, [&arrows, foe](const ActorEvent&) { arrows.push_back({foe, Time::Now()}); });
    Use(primary);

    // Must hold before the entries are read by index.
    ASSERT_EQ(arrows.size(), 6u);
    EXPECT_NE(arrows[0].target, arrows[1].target);
    for (size_t i = 0; i < arrows.size(); ++i)
    {
        // With the first two targets different, matching i % 2 makes the rest alternate: 0, 2 and
        // 4 on one foe, 1, 3 and 5 on the other.
        EXPECT_EQ(arrows[i].target, arrows[i % 2].target) << "arrow " << i;
        // Measured from the first hit, so the flight time drops out: arrow 3 is due half a second
        // after arrow 0.
        EXPECT_NEAR(arrows[i].time - arrows[0].time, static_cast<float>(i) / 6, 0.02f) << "arrow " << i;
    }
    EXPECT_EQ(Lost(far), 0) << "out of the volley's reach";
}

TEST_F(TriggeredAbilitiesTest, BlizzardSetsAnAbilityBack)
{
    LineUp("blizzard");
    // From here on near is a foe that has a triggered ability of its own.
    near = Foe({2, 0, 2}, "tesla");
    // Starts from no cooldown, so the 2 turns found later come from the hit alone.
    Triggered(near).ClearCooldown();
    Use(secondary);
    EXPECT_EQ(Triggered(near).RemainingCooldown(), 2);
}

TEST_F(TriggeredAbilitiesTest, GaiasWellServesAlliesForItsTurns)
{
    LineUp("gaia");
    EXPECT_TRUE(Says(hero, "SECONDARY_TRIGGERED", "well for 3 turns. Allies who pass heal for 100"));
    // Aimed at the ally's own place, so that the ally is served at once: 100 healed and the
    // weakness removed.
    UseAbility(hero, {}, ally->GetTransform().Position(), secondary);
    Settle();
    EXPECT_NEAR(Lost(ally), allyWound - 100, 1);
    EXPECT_EQ(EffectsOn(ally), "");
    for (int turn = 0; turn < 3; ++turn)
    {
        // Checked before each turn ends, so the well must outlast two turn ends and be gone after
        // the third.
        EXPECT_EQ(GetConstructsOf(hero, "purifyWell").size(), 1);
        EndTurn(hero);
    }
    Settle();
    EXPECT_TRUE(GetConstructsOf(hero, "purifyWell").empty());
}

TEST_F(TriggeredAbilitiesTest, CombosSweepGrowsWithEachEnemyButNotWithObstacles)
{
    LineUp("combo");
    const auto crate = SpawnObstacle("break_crateIron", {-1.8f, 0, 0});
    const auto second = Foe({2, 0, 0});
    Use(primary);
    // The second foe takes a quarter more: 140 + 175 = 315. The sum is used so that it does not
    // matter which is struck first. The crate must not count as an enemy, or the total would be
    // higher.
    EXPECT_NEAR(Lost(near) + Lost(second), 140 * (1 + 1.25f), 1);
    EXPECT_EQ(Lost(crate), 1);
    EXPECT_GT(second->GetTransform().Position().x, 2.2f) << "knocked back";
}

TEST_F(TriggeredAbilitiesTest, CombosBoostLastsThroughHisNextTurnOrUntilASystemShock)
{
    LineUp("combo");
    EXPECT_TRUE(Says(hero, "SECONDARY_TRIGGERED", "Gains 130.00% attack for his next turn"));
    const auto attack = [&] { return StatOf(hero, StatType::StatPhysicalDamage); };
    const float plain = attack();
    Use(secondary);
    const float boosted = attack();
    // The boost adds 1.3 times the base stat to the present value.
    EXPECT_NEAR(boosted, plain + 1.3f * BaseOf(hero, StatType::StatPhysicalDamage), 0.01f);
    Use(secondary);
    EXPECT_FLOAT_EQ(attack(), boosted) << "renewed, not stacked";
    EndTurn(hero);
    EXPECT_FLOAT_EQ(attack(), plain);

    // Boosted once more, because the turn's end has just removed the boost and the shock needs one
    // to take away.
    Use(secondary);
    Bus().FireDirectEvent<ActorEvents::OnHitEffectReceived>(hero,
                                                            OnHitEffectPayload(near, hero, OnHitEffect::SystemShock));
    EXPECT_FLOAT_EQ(attack(), plain);
}

TEST_F(TriggeredAbilitiesTest, DynamoSpendsHisShield)
{
    LineUp("dynamo");
    EXPECT_TRUE(Says(hero, "SECONDARY_TRIGGERED", "140 damage, plus 1 per shield point"));
    hero->Data().Get<ShieldDataComponent>().IncreaseShield(300);
    Use(secondary);
    // Each of the 300 shield points adds 1 damage, and the shield must be empty afterwards.
    EXPECT_NEAR(Lost(near), 140 + 300, 1);
    EXPECT_EQ(ShieldOf(hero), 0);
}

TEST_F(TriggeredAbilitiesTest, FaithConsumesDebuffs)
{
    LineUp("faith");
    EXPECT_TRUE(Says(hero, "SECONDARY_TRIGGERED", "180 damage, plus 80 for each debuff"));
    // The only debuff on the foe, worth 80 on top of the 180, and used up by the hit.
    Afflict(near, Weakness(), hero);
    Use(secondary);
    EXPECT_NEAR(Lost(near), 180 + 80, 1);
    EXPECT_EQ(EffectsOn(near), "");
}

} // namespace
} // namespace glimmets
