// Kits whose abilities play off one another, hero by hero.
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/text/Label.h"
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/slots/AbilityLevelDataComponent.h"
#include "game/abilities/villains/SalvoTrap.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ApplyHealAction.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/ProtectiveStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/aiming/ai/Intent.h"
#include "game/battle/model/ArenaEntityManager.h"
#include "support/HeroKitTest.h"

namespace glimmets
{
namespace
{

using enum StatType;
constexpr auto primary = AbilitySlot::PrimaryTriggered;
constexpr auto secondary = AbilitySlot::SecondaryTriggered;

// Sets one hero and an ally against two foes. Tests start with Field, or with Lead when the leader
// ability must act, then use an ability or roll and read the losses and effects.
class SignatureMovesTest : public HeroKitTest
{
protected:
    // The hero leads. `near` is within the reach of a strike all round, and `far` is not.
    void LineUp(const std::string& tag)
    {
        // The leader is named before its actor is created, an order that the tests with their own
        // line-up keep too.
        AppointLeader(tag);
        hero = Hero(tag);
        ally = Hero("astro", {0, 0, -1.6f});
        // Assuming the hero at the middle, this foe is 2 away and the far one about 6.7, which is
        // what tells a strike all round from one that picks its targets.
        near = Foe({0, 0, 2});
        far = Foe({3, 0, 6});
        BeginRound();
    }

    // Leaders act in a ladder fight, where all damage is halved; the rest is seen outside one.
    void LeaveTheLadder() { Battle().pvpData = nullptr; }
    // The team is not announced here, so rows of plain figures carry no leader bonus.
    void Field(const std::string& tag)
    {
        LineUp(tag);
        LeaveTheLadder();
    }
    void Lead(const std::string& tag)
    {
        LineUp(tag);
        // Must come before the ladder is left, since leaders act only in a ladder fight. Dropping
        // the ladder afterwards brings damage back to its full figure.
        AnnounceTeam();
        LeaveTheLadder();
    }

    // Offers both foes to every ability. One that strikes all round still reaches only the near
    // foe, and one for several enemies hits both.
    void Use(AbilitySlot slot) { UseAbility(hero, {near, far}, Vector3::zero, slot); }
    void RollAt(const Handle<Actor>& roller, const Handle<Actor>& target)
    {
        Launch(roller, target->GetTransform().Position(), 3);
    }
    void Buff(const Handle<Actor>& target)
    {
        // The target is its own source. The buff shows as "AccuracyUp 9" in the expected texts,
        // and it serves as something to steal or spend.
        Afflict(target, std::make_shared<AccuracyUpStatusEffect>(ValuePackage::Of(0.1f)), target);
    }
    void Poison(const Handle<Actor>& target, const Handle<Actor>& by)
    {
        Afflict(target, std::make_shared<PoisonedStatusEffect>(ValuePackage::Of(1)), by);
    }

    Handle<Actor> hero, ally, near, far;
};

// One ability and its whole outcome. An effect text left empty is a check as well: that actor must
// end with no effects at all.
struct Move
{
    const char* hero;
    AbilitySlot slot;
    // A part of its description, with the same figures.
    const char* says;
    float nearLoses;
    float farLoses;
    const char* onNear = "";
    const char* onHero = "";
    const char* onAlly = "";
};

// Effect texts give the name and the turns left. The chances quoted in these rows lie above 100%,
// which lets each row expect its effect on a single use. Repeated hits are written as products: 6
// arrows of 55 make 330, all on the near foe because the far one is out of reach.
const Move moves[] = {
    {"punkrock", primary, "130 damage all round, with a 160.00% chance to poison for 30 damage a turn for 3 turns", 130,
     0, "Poisoned 3"},
    {"punkrock", secondary, "up to 3 enemies for 180 damage, with a 160.00% chance to curse their healing for 3 turns",
     180, 180, "Curse 3"},
    {"totem", primary, "up to 2 enemies for 150 damage", 150, 150},
    {"totem", secondary, "For 3 turns, the whole squad", 0, 0, "", "Grace 3", "Grace 3"},
    {"yeti", primary, "140 true damage all round, with a 165.00% chance to lower defense by 40.00% for 2 turns", 140, 0,
     "DefenseDown 2"},
    {"radon", primary, "110 damage all round and trails a cloud for 3 turns", 110, 0, "Poisoned 2"},
    {"radon", secondary, "gain 30.00% attack and 30.00% defense for 3 turns", 0, 0, "", "RallyCry 3", "RallyCry 3"},
    {"daviri", primary, "130 damage, with a 165.00% chance to scorch for 30 damage a turn for 2 turns", 130, 130,
     "Scorched 2"},
    {"daviri", secondary, "Deals 280 damage all round", 280, 0},
    {"zivid", primary, "up to 3 enemies for 140 damage, with a 140.00% chance to stun for 1 turn", 140, 140, "Stun 1"},
    {"valkyrie", primary, "Shares 6 arrows of 55 damage", 6 * 55, 0},
    {"valkyrie", secondary, "gain 60.00% element bonus for 3 turns", 0, 0, "", "", "BoostedElementDamage 3"},
    {"vizaru", primary, "Stomps 3 times for 65 damage all round", 3 * 65, 0},
    {"zadezozi", secondary,
     "4 enemies for 130 damage, with a 165.00% chance that they take 25.00% more damage for 2 turns", 130, 130,
     "DamageAmplification 2"},
};

class MoveTest : public SignatureMovesTest, public testing::WithParamInterface<Move>
{
};

TEST_P(MoveTest, ItDoesWhatItsDescriptionSays)
{
    const Move& move = GetParam();
    Field(move.hero);
    // The description is looked up by a key that follows from the slot, so the text and the use
    // below concern the same ability.
    EXPECT_TRUE(Says(hero, move.slot == primary ? "PRIMARY_TRIGGERED" : "SECONDARY_TRIGGERED", move.says));
    Use(move.slot);
    EXPECT_NEAR(Lost(near), move.nearLoses, 1);
    EXPECT_NEAR(Lost(far), move.farLoses, 1);
    // Compares the full text, so an extra effect or a wrong number of turns fails as surely as a
    // missing one.
    EXPECT_EQ(EffectsOn(near), move.onNear);
    EXPECT_EQ(EffectsOn(hero), move.onHero);
    EXPECT_EQ(EffectsOn(ally), move.onAlly);
}

INSTANTIATE_TEST_SUITE_P(Heroes, MoveTest, testing::ValuesIn(moves), [](const auto& row) {
    // The slot is part of the name because a hero can have two rows, and the names in a suite must
    // be unique.
    return fmt::format("{}_{}", row.param.hero, row.param.slot == primary ? "primary" : "secondary");
});

// One passive and what a single ordinary attack leaves behind. Rows that name no stat keep a shift
// of 0, which demands that the foe's physical damage stay as it was.
struct Attack
{
    const char* hero;
    // The passive that acts, and a part of its description.
    const char* passive;
    const char* says;
    const char* onNear;
    const char* onHero = "";
    // The share of its own that the near foe's stat moves by.
    StatType stat = StatPhysicalDamage;
    // Signed, and a share of the base stat: -0.2 on a base of 100 means 20 lower.
    float shift = 0;
};

// The foe starts with a buff.
const Attack attacks[] = {
    {"punkrock", "PRIMARY_PASSIVE", "lower attack by 20.00% for 2 turns", "AccuracyUp 9, AttackDown 2", "",
     StatPhysicalDamage, -0.2f},
    {"totem", "SECONDARY_PASSIVE", "chance to steal a buff", "", "AccuracyUp 9"},
    {"yeti", "SECONDARY_PASSIVE", "freeze a villain for 1 turn", "AccuracyUp 9, Frozen 1"},
    {"radon", "SECONDARY_PASSIVE", "gain 20.00% attack for 2 turns", "AccuracyUp 9", "AttackUp 2"},
    {"zivid", "PRIMARY_PASSIVE", "chance to steal a buff", "", "AccuracyUp 9"},
    {"valkyrie", "SECONDARY_PASSIVE", "lower defense by 30.00% for 2 turns", "AccuracyUp 9, DefenseDown 2"},
};

class PassiveMoveTest : public SignatureMovesTest, public testing::WithParamInterface<Attack>
{
};

TEST_P(PassiveMoveTest, AnOrdinaryAttackLeavesItsEffects)
{
    const Attack& attack = GetParam();
    Field(attack.hero);
    EXPECT_TRUE(Says(hero, attack.passive, attack.says));
    // Gives a thief something to take. For a stealing hero the buff must vanish from the foe and
    // appear on the hero with its 9 turns; for the others it must stay put.
    Buff(near);
    // Read after the buff, so that the difference below holds only what the attack did.
    const float before = StatOf(near, attack.stat);
    RollAt(hero, near);
    EXPECT_EQ(EffectsOn(near), attack.onNear);
    EXPECT_EQ(EffectsOn(hero), attack.onHero);
    EXPECT_NEAR(StatOf(near, attack.stat) - before, attack.shift * BaseOf(near, attack.stat), 0.01f);
}

// Named by hero alone, which works while each hero has one row here. A second row for the same
// hero would need the passive in its name.
INSTANTIATE_TEST_SUITE_P(Heroes, PassiveMoveTest, testing::ValuesIn(attacks),
                         [](const auto& row) { return row.param.hero; });

// What an ability leaves on the near foe, and what sets it off: a triggered ability's use, or else a roll at the foe.
struct Aftermath
{
    const char* hero;
    const char* ability;
    const char* says;

    // Anything that does not start with PRIMARY counts as secondary. Provoke asks for the slot
    // only when the ability is a triggered one.
    AbilitySlot Slot() const { return std::string_view(ability).starts_with("PRIMARY") ? primary : secondary; }
};

// Shared by the suites whose rows extend Aftermath. Inflict does the line-up and then provokes; a
// test that needs other foes lines up by itself and calls Provoke alone.
class AftermathTest : public SignatureMovesTest
{
protected:
    void Inflict(const Aftermath& row)
    {
        Field(row.hero);
        Provoke(row);
    }
    void Provoke(const Aftermath& row)
    {
        EXPECT_TRUE(Says(hero, row.ability, row.says));
        // The end of the key picks the cause: "PRIMARY_TRIGGERED" uses the primary slot, while
        // "SECONDARY_PASSIVE" leads to a roll at the near foe.
        if (std::string_view(row.ability).ends_with("TRIGGERED"))
            Use(row.Slot());
        else
            RollAt(hero, near);
    }
};

struct Cut : Aftermath
{
    StatType stat;
    // A positive share of the base stat, taken away: 0.4 of a base of 50 is a fall of 20.
    float share;
};

const Cut cuts[] = {
    {{"yeti", "PRIMARY_TRIGGERED", "lower defense by 40.00%"}, StatDefense, 0.4f},
    {{"valkyrie", "SECONDARY_PASSIVE", "lower defense by 30.00%"}, StatDefense, 0.3f},
    {{"hothead", "SECONDARY_PASSIVE", "lose 40.00% defence"}, StatDefense, 0.4f},
    {{"hothead", "SECONDARY_TRIGGERED", "lower their effect power by 30.00%"}, StatEffectPower, 0.3f},
};

class CutTest : public AftermathTest, public testing::WithParamInterface<Cut>
{
};

// The near foe is armoured, so that a share of its defence is more than nothing.
TEST_P(CutTest, ItCutsTheFoesOwnStatByTheDescribedShare)
{
    const Cut& cut = GetParam();
    // Repeats the usual line-up without the ally, because the near foe has to be an armoured one.
    AppointLeader(cut.hero);
    hero = Hero(cut.hero);
    near = ArmouredFoe({0, 0, 2});
    far = Foe({3, 0, 6});
    BeginRound();
    LeaveTheLadder();
    const float before = StatOf(near, cut.stat);
    Provoke(cut);
    // Without an effect there is nothing to measure, so the test ends here rather than report a
    // wrong stat.
    ASSERT_NE(EffectsOn(near), "");
    EXPECT_NEAR(StatOf(near, cut.stat), before - cut.share * BaseOf(near, cut.stat), 0.01f);
}

// The ability is part of the name because hothead has two rows.
INSTANTIATE_TEST_SUITE_P(Heroes, CutTest, testing::ValuesIn(cuts),
                         [](const auto& row) { return fmt::format("{}_{}", row.param.hero, row.param.ability); });

struct Lingering : Aftermath
{
    // The tick as the description gives it, before the hero's own bonus against such foes.
    float eachTurn;
    // A hero that hits such foes harder does so with these ticks too, for they are its damage.
    const char* bonusSays = nullptr;
    float bonus = 0;
};

// A row with a bonus expects the sum at each tick: radon 35 + 35 = 70, viking 30 + 25 = 55.
const Lingering lingerings[] = {
    {{"punkrock", "PRIMARY_TRIGGERED", "poison for 30 damage a turn for 3 turns"}, 30},
    {{"radon", "PRIMARY_TRIGGERED", "take 35 poison damage a turn for 2 turns"}, 35, "35 more damage to poisoned", 35},
    {{"daviri", "PRIMARY_TRIGGERED", "scorch for 30 damage a turn for 2 turns"}, 30},
    {{"viking", "PRIMARY_TRIGGERED", "scorch for 30 a turn for 2 turns"}, 30, "25 more damage to scorched", 25},
    {{"combo", "SECONDARY_PASSIVE", "scorch for 30 a turn for 2 turns"}, 30},
};

class LingeringTest : public AftermathTest, public testing::WithParamInterface<Lingering>
{
};

TEST_P(LingeringTest, ItHurtsTheFoeByTheDescribedAmountAtEachOfItsTurns)
{
    const Lingering& lingering = GetParam();
    Inflict(lingering);
    // The number of ticks comes from the effect itself. The foe has no other effect at this point,
    // so the first in the list is the one to follow; an empty list gives 0 and fails the next
    // check.
    const int turns = near->StatusEffects()->GetAllStatusEffects().empty()
                          ? 0
                          : near->StatusEffects()->GetAllStatusEffects().front()->OriginalDuration();
    ASSERT_GT(turns, 0) << EffectsOn(near);
    if (lingering.bonusSays)
        EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", lingering.bonusSays));
    for (int turn = 0; turn < turns; ++turn)
    {
        const float before = Lost(near);
        // Advances the foe's effects by one turn without playing a real one, so nothing else hurts
        // it between the two readings.
        near->StatusEffects()->AdvanceStatusEffects();
        Settle();
        EXPECT_NEAR(Lost(near) - before, lingering.eachTurn + lingering.bonus, 0.5f) << "turn " << turn;
    }
    // After its last tick the effect must be gone, which ties the number of ticks to its duration.
    EXPECT_EQ(EffectsOn(near), "");
}

INSTANTIATE_TEST_SUITE_P(Heroes, LingeringTest, testing::ValuesIn(lingerings),
                         [](const auto& row) { return row.param.hero; });

struct Curse : Aftermath
{
    // The share of healing lost: with 0.6, a heal of 100 gives back 40.
    float healingCut;
};

// Their curses' cuts show in no description.
const Curse curses[] = {
    {{"punkrock", "SECONDARY_TRIGGERED", "chance to curse their healing for 3 turns"}, 0.5f},
    {{"wiz", "SECONDARY_TRIGGERED", "chance to curse"}, 0.6f},
};

class CurseTest : public AftermathTest, public testing::WithParamInterface<Curse>
{
};

TEST_P(CurseTest, ItCutsTheHealingThatTheFoeReceives)
{
    const Curse& curse = GetParam();
    Inflict(curse);
    ASSERT_TRUE(Has<CurseStatusEffect>(near)) << EffectsOn(near);
    // The ability has already cost the foe more than the heal can give back, so full health does
    // not cap the result.
    const float before = Lost(near);
    ApplyHealAction(ally, near, ValuePackage::Of(100)).Execute();
    Settle();
    EXPECT_NEAR(before - Lost(near), 100 * (1 - curse.healingCut), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Heroes, CurseTest, testing::ValuesIn(curses), [](const auto& row) { return row.param.hero; });

// Yeti leads and punkrock strikes, so both bonuses against frozen foes meet in one blow.
TEST_F(SignatureMovesTest, IceIsBrokenByYetisTeamAndTheMoreByPunkRock)
{
    AppointLeader("yeti");
    const auto yeti = Hero("yeti");
    hero = Hero("punkrock", {2, 0, 0});
    EXPECT_TRUE(Says(yeti, "LEADER", "130.00% damage to frozen"));
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "150.00% damage to frozen"));
    near = Foe({0, 0, 3});
    AnnounceTeam();
    BeginRound();
    LeaveTheLadder();
    // The same strike before the freeze shows that neither bonus applies to a foe that is not
    // frozen.
    EXPECT_NEAR(Strike(hero, near, 100, Damage::Type::True), 100, 1);
    Afflict(near, std::make_shared<FrozenStatusEffect>(), hero);
    // The two bonuses multiply: 100 * 1.3 * 1.5 = 195. Added together they would give 180.
    EXPECT_NEAR(Strike(hero, near, 100, Damage::Type::True), 100 * 1.3f * 1.5f, 1);
}

TEST_F(SignatureMovesTest, PunkRocksShotsWeakenFoesAndLeaveConstructsBe)
{
    Field("punkrock");
    const auto trap = actors.GetNewActor("salvoTrap", ActorCategory::Construct,
                                         SalvoTrapConfiguration(far, {2, 0, 2}, 2, ValuePackage::Of(10), 0, 1));
    Select(hero);
    // The trap comes first, so the foe's weakening also shows that the passive went on working
    // after a hit on a construct.
    for (const Handle<Actor>& target : {trap, near})
    {
        ProxyPayload shot(target, hero);
        // Marks the hit as a shot's and not the hero's own. The event goes straight to the hero,
        // so no projectile has to fly.
        shot.originCategory = ActorCategory::Projectile;
        Bus().FireDirectEvent<ActorEvents::BehaviourProxy>(hero, shot);
    }
    Settle();
    EXPECT_EQ(EffectsOn(near), "AttackDown 2");
}

TEST_F(SignatureMovesTest, YetisAvalancheShowsItsTrueDamageAsAWholeNumber)
{
    Field("yeti");
    const auto& avalanche = Triggered(hero);
    // The search text has no decimals, so a figure written as 140.00 would not match.
    EXPECT_NE(avalanche.GetAbilityDescription().find("Deals 140 true damage"), std::string::npos)
        << avalanche.GetAbilityDescription();
    EXPECT_NE(avalanche.GetAbilityUpgradeDescription(1).find("on 140 true damage"), std::string::npos)
        << avalanche.GetAbilityUpgradeDescription(1);
}

TEST_F(SignatureMovesTest, TotemSpendsHisBuffsOnDamage)
{
    Field("totem");
    EXPECT_TRUE(Says(hero, "PRIMARY_TRIGGERED", "150 damage, and 60 more for each buff"));
    Buff(hero);
    Use(primary);
    // One buff is held, so each target takes 150 + 60 = 210, and the buff is gone afterwards.
    EXPECT_NEAR(Lost(far), 150 + 60, 1);
    EXPECT_EQ(EffectsOn(hero), "");
}

TEST_F(SignatureMovesTest, TotemPurifiesWithATouchAndBuffsThoseWhoFallToHalfHealth)
{
    Lead("totem");
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "chance to purify each ally"));
    EXPECT_TRUE(Says(hero, "LEADER", "half health gains 40.00% defense or 25.00% attack for 3 turns"));
    Poison(ally, far);
    RollAt(hero, ally);
    // The poison must be gone before the strikes, since the checks below compare the ally's whole
    // effect text.
    EXPECT_EQ(EffectsOn(ally), "");
    // The ally has 1000 health. This leaves 600, still above half, and the next 100 brings it to
    // exactly half, which must be enough to set off the bonus.
    Strike(far, ally, 400, Damage::Type::True);
    EXPECT_EQ(EffectsOn(ally), "");
    Strike(far, ally, 100, Damage::Type::True);
    // The leader gives one of two buffs, so either is accepted, but not both.
    EXPECT_TRUE(EffectsOn(ally) == "AttackUp 3" || EffectsOn(ally) == "DefenseUp 3") << EffectsOn(ally);
}

TEST_F(SignatureMovesTest, YetiHitsHarderForEachKillAndTurnsUpWhereHeLikes)
{
    Field("yeti");
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "8 more damage for each one"));
    EXPECT_TRUE(Says(hero, "SECONDARY_TRIGGERED", "Turns up anywhere"));
    // Far more than the foe's health, so that the hero himself scores one kill.
    Strike(hero, far, 1e6f, Damage::Type::True);
    const auto texts = ArenaEntityManager::Instance().GetObject().GetComponentsInChildren<Label>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Handle<Label>& text) { return text->Text() == "Streak of 1!"; }));
    // One kill adds a flat 8 to the 100.
    EXPECT_NEAR(Strike(hero, near, 100, Damage::Type::True), 108, 0.1f);
    // No target is given, only a point; the hero must end up there.
    UseAbility(hero, {}, Vector3(-3, 0, 5), secondary);
    EXPECT_LT(Vector3::Distance(hero->GetTransform().Position(), {-3, 0, 5}), 0.1f);
}

TEST_F(SignatureMovesTest, RadonsTeamHitsThePoisonedHarderAndHisCloudLastsThreeTurns)
{
    Lead("radon");
    EXPECT_TRUE(Says(hero, "LEADER", "125.00% damage to poisoned"));
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "35 more damage to poisoned"));
    // Poisons only the near foe, which leaves the far one as the unpoisoned comparison.
    Use(primary);
    EXPECT_NEAR(Strike(ally, near, 100), 125, 1);
    // The hero's flat 35 is added after the leader's share: 100 * 1.25 + 35 = 160. Added before
    // it, the result would be 168.75.
    EXPECT_NEAR(Strike(hero, near, 100), 125 + 35, 1);
    EXPECT_NEAR(Strike(hero, far, 100), 100, 1);

    // Moved beside the hero after the ability was used, so its poison can come only from the cloud
    // left behind.
    far->GetTransform().SetPosition({2, 0, 0});
    Settle();
    EXPECT_TRUE(Has<PoisonedStatusEffect>(far));
    // Both foes are handed over as targets, yet the buff must go to the squad alone.
    Use(secondary);
    EXPECT_FALSE(Has<RallyCryStatusEffect>(far));
    EXPECT_NEAR(StatOf(ally, StatPhysicalDamage), 100 + 0.3f * BaseOf(ally, StatPhysicalDamage), 0.01f);
    // The cloud is still there after both uses and goes when one more turn ends.
    EXPECT_EQ(actors.GetActorsByTag("poisonCloudAura").size(), 1u);
    EndTurn(hero);
    EXPECT_TRUE(actors.GetActorsByTag("poisonCloudAura").empty());
}

TEST_F(SignatureMovesTest, DaviriHitsHarderWhenHurtStealsLifeAndNeverPaysHisLastPoint)
{
    Field("daviri");
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "up to 60.00% more damage as his health falls from 75% to 25%"));
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "Heals for 25.00% of the damage"));
    EXPECT_TRUE(Says(hero, "SECONDARY_TRIGGERED", "pays up to 100 of his own health"));
    EXPECT_NEAR(Strike(hero, near, 100), 100, 1);
    Hurt(far, hero, 500);
    // With 500 of 1000 health he stands at 50%, halfway from 75% to 25%, so he gets half of the
    // 60% bonus: 130. A quarter of that, 32.5, comes back as health.
    EXPECT_NEAR(Strike(hero, near, 100), 130, 1);
    EXPECT_NEAR(Lost(hero), 500 - 32.5f, 1);

    Hurt(far, hero, HealthOf(hero) - 10);
    // A certain critical hit at five times the damage would show if it also multiplied the health
    // he pays.
    SetStat(hero, StatCritChance, 1);
    SetStat(hero, StatCritMultiplier, 5);
    Use(secondary);
    // With 10 health left he pays 9 of the 100 and stays at 1.
    EXPECT_EQ(HealthOf(hero), 1);
}

TEST_F(SignatureMovesTest, ZividsShootersStartWithAllOfTheirGreaterHealth)
{
    Lead("zivid");
    EXPECT_TRUE(Says(hero, "LEADER", "20.00% more health"));
    // Current health is raised along with the maximum, by a share of the base stat, so the ally
    // starts with nothing lost.
    EXPECT_NEAR(HealthOf(ally), 1000 + 0.2f * BaseOf(ally, StatHP), 0.1f);
    EXPECT_EQ(Lost(ally), 0);
}

TEST_F(SignatureMovesTest, AStolenSacrificeLeavesItsThiefWithOrdinaryHits)
{
    Field("zivid");
    Afflict(near, std::make_shared<SacrificeStatusEffect>(0.5f), far);
    RollAt(hero, near);
    ASSERT_TRUE(Has<SacrificeStatusEffect>(hero));
    // The whole 100 must land on the thief, though the stolen effect is still his.
    EXPECT_NEAR(Strike(far, hero, 100, Damage::Type::True), 100, 1);
}

// Her three shots a turn fly on one by one, each by its own roll. At level 10 the chance is 90%: in 600 shots a rate
// within 0.035 of it rules out the level's being ignored, the roll's being turned round, and any figure 0.07 away.
TEST_F(SignatureMovesTest, ValkyriesShotsReachWhoeverStandsBehindTheirTargetAsOftenAsSheSays)
{
    Field("valkyrie");
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "50.00% chance to fly on through"));
    hero->Data().Get<AbilityLevelDataComponent>().AssignAbilityLevels({{"ValkyriePrimaryPassiveAbility", 10}});
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "90.00% chance to fly on through"));
    // In line behind the near foe, where only a shot that passes through the first reaches it.
    far->GetTransform().SetPosition({0, 0, 4});
    int struck = 0;
    int passed = 0;
    Bus().SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(near, [&](const ActorEvent&) { ++struck; });
    Bus().SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(far, [&](const ActorEvent&) { ++passed; });
    for (int turn = 0; turn < 200; ++turn)
    {
        // Launched away from the foes and only just, so that the damage counted is the shots' and
        // not his body's.
        Launch(hero, {0, 0, -1}, 0.05f);
        // Restores both foes each turn, since 200 turns of shots would otherwise wear them down.
        for (const Handle<Actor>& foe : {near, far})
            foe->Data().Get<HealthDataComponent>().ResetHealth();
    }
    // Each shot must strike the near foe exactly once, which makes this count the right divisor
    // for the rate below.
    EXPECT_EQ(struck, 3 * 200);
    EXPECT_NEAR(static_cast<float>(passed) / static_cast<float>(struck), 0.9f, 0.035f) << passed << " of " << struck;
}

TEST_F(SignatureMovesTest, UnicornHealsTheAllyThatSheBumps)
{
    Field("unicorn");
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "heals an ally for 10.00% of its health"));
    Hurt(far, ally, 500);
    RollAt(hero, ally);
    // The ally has 1000 health, so 10% of it gives back 100 of the 500 lost.
    EXPECT_NEAR(Lost(ally), 500 - 100, 1);
}

TEST_F(SignatureMovesTest, TheAIOffersNoRevivalForItHasNoPlaceToPutTheFallen)
{
    Field("unicorn");
    Hurt(far, ally, 1e6f);
    Settle();
    // Neither the fallen ally nor an empty target may make an action that the AI could take.
    for (const Handle<Actor>& target : {ally, Handle<Actor>()})
        EXPECT_FALSE(Intent(hero, target, primary).Actionable());
}

TEST_F(SignatureMovesTest, VizaruCountersOnlyOutsideHisTurnAndTiresWithEveryBarrage)
{
    Field("vizaru");
    EXPECT_TRUE(Says(hero, "PRIMARY_PASSIVE", "take 70 damage"));
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "stunned for 1 turn"));
    EXPECT_TRUE(Says(hero, "PRIMARY_TRIGGERED", "heals for 30.00% of it"));
    EXPECT_TRUE(Says(hero, "SECONDARY_TRIGGERED", "attack falls by 25.00% for 2 turns"));
    // Contact in his own turn: the foe is hit, but the counter's stun must not appear.
    RollAt(hero, near);
    EXPECT_FALSE(Has<StunStatusEffect>(near));
    // The roll has moved both, so they are put back before the foe charges.
    hero->GetTransform().SetPosition(Vector3::zero);
    near->GetTransform().SetPosition({0, 0, 2});
    const float smacked = Lost(near);
    // With no one selected it is no longer his turn, which is the condition for the counter.
    Battle().turnData.ClearSelection();
    near->GetComponent<Rigidbody>()->SetVelocity({0, 0, -6});
    Settle();
    EXPECT_NEAR(Lost(near) - smacked, 70, 1);
    EXPECT_TRUE(Has<StunStatusEffect>(near));

    Hurt(far, hero, 500);
    // Lands beside the far foe, with the near one out of reach, so one foe takes 3 * 65 = 195 and
    // 30% of it, 58.5, comes back. A second foe hit would double the healing.
    UseAbility(hero, {}, far->GetTransform().Position() - Vector3::right * 1.5f, primary);
    EXPECT_NEAR(Lost(hero), 500 - 3 * 65 * 0.3f, 1);

    for (int use = 0; use < 2; ++use)
    {
        const float before = Lost(near);
        // Clears the weakened attack left by the previous use, so that both rounds start alike and
        // the same 260 can be expected.
        hero->StatusEffects()->Shutdown();
        hero->StatusEffects()->Initialize();
        Use(secondary);
        EXPECT_NEAR(Lost(near), before + 260, 1) << "the range makes no difference";
        EXPECT_EQ(EffectsOn(hero), "AttackDown 2");
    }
}

TEST_F(SignatureMovesTest, ZadezozisStrikesAreCriticalAndEachBuysAStackUntilASystemShock)
{
    Field("zadezozi");
    EXPECT_TRUE(Says(hero, "PRIMARY_TRIGGERED", "20.00% more critical damage on up to 3 enemies"));
    EXPECT_TRUE(
        Says(hero, "PRIMARY_PASSIVE", "costs 25 health and adds 10.00% critical damage and 5.00% critical chance"));
    const float critical = StatOf(hero, StatCritMultiplier);
    // Leaves 30 health, enough for one full payment of 25. The second payment finds 5 left and
    // must stop at 1.
    Hurt(far, hero, HealthOf(hero) - 30);
    Use(primary);
    EXPECT_NEAR(Lost(near), 100 * (critical + 0.2f), 1);
    // The foes are struck one after the other: the first blow has the ability's 0.2, the second
    // also the 0.1 from the stack the first one bought.
    EXPECT_NEAR(Lost(far), 100 * (critical + 0.3f), 1);
    EXPECT_EQ(HealthOf(hero), 1);
    // Two strikes make two stacks of 0.05 each.
    EXPECT_NEAR(StatOf(hero, StatCritChance), 0.1f, 0.001f);

    Buff(hero);
    SystemShockAction shock(hero, ValuePackage::Of(1));
    shock.Initialize(far);
    shock.Execute();
    // The shock takes away both stacks at once, which brings the multiplier back to its first
    // reading.
    EXPECT_NEAR(StatOf(hero, StatCritMultiplier), critical, 0.001f);
}

TEST_F(SignatureMovesTest, ZadezoziHitsHarderFromBehind)
{
    Field("zadezozi");
    EXPECT_TRUE(Says(hero, "SECONDARY_PASSIVE", "40 more damage from behind"));
    // Facing the hero, the foe takes the plain 100. Turned to look beyond itself, it shows its
    // back and takes 40 more.
    ActorUtils::LookAtWithConstrainedY(near, Vector3::zero);
    EXPECT_NEAR(Strike(hero, near, 100), 100, 1);
    ActorUtils::LookAtWithConstrainedY(near, {0, 0, 9});
    EXPECT_NEAR(Strike(hero, near, 100), 140, 1);
}

} // namespace
} // namespace glimmets
