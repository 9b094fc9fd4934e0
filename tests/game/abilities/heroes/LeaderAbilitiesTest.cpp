/*
 * Checks what each leader gives its team, and that the leader's description promises the same
 * figure. The leader is appointed before the heroes are spawned, and the team is announced once
 * they all exist. Stat bonuses are read before and after that announcement, while damage and
 * shield bonuses are measured by striking. Leads that work only in the campaign are tested in a
 * real battle.
 */
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "support/BattleTest.h"
#include "support/HeroKitTest.h"

namespace glimmets
{
namespace
{

using enum StatType;

class LeaderAbilitiesTest : public HeroKitTest
{
protected:
    // The round begins last, with the leader appointed, everyone spawned and the team announced,
    // so each test can strike at once.
    void LineUp(const std::string& tag)
    {
        AppointLeader(tag);
        leader = Hero(tag);
        ally = Hero("astro", {3, 0, 0});
        foe = Foe({0, 0, 4});
        AnnounceTeam();
        BeginRound();
    }

    // The damage is far beyond any health here. The foe's turn is then ended as well, so the
    // checks that follow run in a later turn than the death.
    void LetTheLeaderFall()
    {
        Hurt(foe, leader, 1e6f);
        Settle();
        EndTurn(foe);
        Settle();
    }

    Handle<Actor> leader, ally, foe;
};

struct StatLead
{
    const char* leader;
    // A part of its description, with the same figure.
    const char* says;
    StatType stat;
    // The expected value is the plain stat times the factor, plus the addend. A plain 40 becomes
    // 60 with a factor of 1.5, and 52 with a factor of 1 and an addend of 12. Rows with a factor
    // of 1 and no addend expect no change.
    float factor;
    float addend = 0;
    const char* teammate = "faith";
};

const StatLead statLeads[] = {
    {"astro", "by 50.00%", StatEffectAccuracy, 1.5f},
    {"blizzard", "gains 12 effect power", StatEffectPower, 1, 12},
    {"combo", "gains 10 attack", StatPhysicalDamage, 1, 10},
    {"hothead", "by 40.00%", StatEffectDefense, 1.4f},
    {"faith", "by 60.00%", StatEffectAccuracy, 1.6f, 0, "gaia"},
    {"gloom", "by 80.00%", StatResistance, 1.8f},
    {"wiz", "strafers by 25.00%", StatEffectPower, 1.25f},
    {"daviri", "by 50.00% of itself", StatCritChance, 1.5f},
    {"zadezozi", "gains 10.00% critical chance", StatCritChance, 1, 0.1f},
    {"valkyrie", "by 12.00%", StatPhysicalDamage, 1.12f},
    {"valkyrie", "by 12.00%", StatEffectPower, 1.12f},
    {"vizaru", "Fire teammates gain 25.00%", StatElementBonusIntensity, 1, 0.25f, "viking"},
    // Not fire; not the campaign.
    {"vizaru", "Fire teammates", StatElementBonusIntensity, 1},
    {"punkrock", "In the campaign", StatEffectAccuracy, 1},
    // Not a strafer; not the campaign.
    {"wiz", "strafers", StatEffectPower, 1, 0, "viking"},
    {"gaia", "In the campaign", StatHP, 1},
    {"unicorn", "In the campaign", StatHP, 1, 0, "viking"},
};

class StatLeaderTest : public HeroKitTest, public testing::WithParamInterface<StatLead>
{
};

TEST_P(StatLeaderTest, ItRaisesItsTeammatesStat)
{
    const StatLead& lead = GetParam();
    AppointLeader(lead.leader);
    const auto leader = Hero(lead.leader);
    EXPECT_TRUE(Says(leader, "LEADER", lead.says));
    const auto teammate = SpawnHero(lead.teammate, {3, 0, 0});
    // Has to be read before the team is announced, or the bonus would already be in it.
    const float plain = StatOf(teammate, lead.stat);
    AnnounceTeam();
    EXPECT_NEAR(StatOf(teammate, lead.stat), plain * lead.factor + lead.addend, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Heroes, StatLeaderTest, testing::ValuesIn(statLeads), [](const auto& row) {
    // Test names must be unique, and a leader can have several rows: valkyrie's differ only in the
    // stat, wiz's only in the teammate. So all three parts are needed.
    return fmt::format("{}_{}_{}", row.param.leader, row.param.teammate, EnumName(row.param.stat));
});

TEST_F(LeaderAbilitiesTest, VikingsTeamHitsScorchedFoesHarderEvenAfterHeFalls)
{
    LineUp("viking");
    EXPECT_TRUE(Says(leader, "LEADER", "hits scorched enemies for 120.00% of its usual damage"));
    EXPECT_NEAR(Strike(ally, foe, 100), 100, 1);
    // The foe is scorched only after the leader is dead, so the extra 20 can't be left over from
    // his lifetime.
    LetTheLeaderFall();
    Afflict(foe, std::make_shared<ScorchedStatusEffect>(ValuePackage::Of(1)), ally);
    EXPECT_NEAR(Strike(ally, foe, 100), 120, 1);
}

TEST_F(LeaderAbilitiesTest, DynamosTeamHitsSmackersHarder)
{
    LineUp("dynamo");
    EXPECT_TRUE(Says(leader, "LEADER", "20.00% more damage to smackers"));
    EXPECT_NEAR(Strike(ally, foe, 100), 120, 1);
    // A gunner takes the plain 100, and a crate still loses just one point, bonus or not.
    EXPECT_NEAR(Strike(ally, Foe({3, 0, 4}, "gunner"), 100), 100, 1);
    EXPECT_EQ(Strike(ally, SpawnObstacle("break_crateIron", {-3, 0, 4}), 100), 1);
}

TEST_F(LeaderAbilitiesTest, ShieldsTeammateIsShieldedOnceAsItsHealthDropsLow)
{
    LineUp("shield");
    EXPECT_TRUE(Says(leader, "LEADER", "falls to 30% gains a shield of 120"));
    // With 1000 health, for example, 650 damage leaves 350, above the 30% line, and the next 100
    // leaves 250, below it, which brings the shield. The last 200 uses up the shield's 120, and no
    // second one may appear although health is still low.
    Strike(foe, ally, 650, Damage::Type::True);
    EXPECT_EQ(ShieldOf(ally), 0);
    Strike(foe, ally, 100, Damage::Type::True);
    EXPECT_NEAR(ShieldOf(ally), 120, 1);
    Strike(foe, ally, 200, Damage::Type::True);
    EXPECT_EQ(ShieldOf(ally), 0);
}

using CampaignLeaderTest = BattleTest;

TEST_F(CampaignLeaderTest, GaiasTeamGainsRoomForMoreHealth)
{
    // As the squad screen shows it. In the battle its figure follows her raised health, and is not shown.
    const Handle<Actor> shown = ActorManager::Instance().GetNewActor(
        "gaia", ActorCategory::Hero, PlayerHeroActorConfiguration(), ActorFilterType::UIData);
    const std::string squadScreen = HeroKitTest::DescriptionOf(shown, "LEADER");
    ActorManager::Instance().DiscardActor(shown);
    Begin({.squad = {"gaia", "astro"}});
    PlayUntilThePlayerAims();
    const auto gain = [](const Handle<Actor>& hero) {
        const auto& health = hero->Data().Get<HealthDataComponent>();
        // The bonus raises the maximum but not the current health, so for an unhurt hero the gap
        // between them is the bonus itself.
        return health.GetMaxHealth() - health.CurrentHealth();
    };
    const float bonus = gain(Heroes().front());
    EXPECT_GT(bonus, 0);
    for (const Handle<Actor>& hero : Heroes())
        EXPECT_NEAR(gain(hero), bonus, 0.01f);
    // The text shows whole numbers, so the bonus is rounded the same way before the search.
    EXPECT_NE(squadScreen.find(fmt::format("gains {:.0f} maximum health", bonus)), std::string::npos) << squadScreen;
}

TEST_F(CampaignLeaderTest, PunkRocksTeamGainsAccuracy)
{
    Begin({.squad = {"punkrock", "astro"}});
    PlayUntilThePlayerAims();
    for (const Handle<Actor>& hero : Heroes())
        EXPECT_NEAR(hero->Data().Get<StatDataComponent>().GetStatValue(StatEffectAccuracy), 0.25f, 0.001f);
    EXPECT_TRUE(HeroKitTest::Says(Heroes().front(), "LEADER", "15.00% more likely"));
}

} // namespace
} // namespace glimmets
