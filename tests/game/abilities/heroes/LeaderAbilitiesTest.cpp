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
    void LineUp(const std::string& tag)
    {
        AppointLeader(tag);
        leader = Hero(tag);
        ally = Hero("astro", {3, 0, 0});
        foe = Foe({0, 0, 4});
        AnnounceTeam();
        BeginRound();
    }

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
    StatType stat;
    float factor;
    float addend = 0;
    const char* teammate = "faith";
};

const StatLead statLeads[] = {
    {"astro", StatEffectAccuracy, 1.5f},
    {"blizzard", StatEffectPower, 1, 12},
    {"combo", StatPhysicalDamage, 1, 10},
    {"hothead", StatEffectDefense, 1.4f},
    {"faith", StatEffectAccuracy, 1.6f, 0, "gaia"},
    {"gloom", StatResistance, 1.8f},
    {"wiz", StatEffectPower, 1.25f},
    {"daviri", StatCritChance, 1.5f},
    {"zadezozi", StatCritChance, 1, 0.1f},
    {"valkyrie", StatPhysicalDamage, 1.12f},
    {"vizaru", StatElementBonusIntensity, 1, 0.25f, "viking"},
    // Not fire; not the campaign.
    {"vizaru", StatElementBonusIntensity, 1},
    {"punkrock", StatEffectAccuracy, 1},
    // Not a strafer; not the campaign.
    {"wiz", StatEffectPower, 1, 0, "viking"},
    {"gaia", StatHP, 1},
};

class StatLeaderTest : public HeroKitTest, public testing::WithParamInterface<StatLead>
{
};

TEST_P(StatLeaderTest, ItRaisesItsTeammatesStat)
{
    const StatLead& lead = GetParam();
    AppointLeader(lead.leader);
    Hero(lead.leader);
    const auto teammate = SpawnHero(lead.teammate, {3, 0, 0});
    const float plain = StatOf(teammate, lead.stat);
    AnnounceTeam();
    EXPECT_NEAR(StatOf(teammate, lead.stat), plain * lead.factor + lead.addend, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Heroes, StatLeaderTest, testing::ValuesIn(statLeads),
                         [](const auto& row) { return fmt::format("{}_{}", row.param.leader, row.param.teammate); });

TEST_F(LeaderAbilitiesTest, VikingsTeamHitsScorchedFoesHarderEvenAfterHeFalls)
{
    LineUp("viking");
    EXPECT_NEAR(Strike(ally, foe, 100), 100, 1);
    LetTheLeaderFall();
    Afflict(foe, std::make_shared<ScorchedStatusEffect>(ValuePackage::Of(1)), ally);
    EXPECT_NEAR(Strike(ally, foe, 100), 120, 1);
}

TEST_F(LeaderAbilitiesTest, DynamosTeamHitsSmackersHarder)
{
    LineUp("dynamo");
    EXPECT_NEAR(Strike(ally, foe, 100), 120, 1);
    EXPECT_NEAR(Strike(ally, Foe({3, 0, 4}, "gunner"), 100), 100, 1);
    EXPECT_EQ(Strike(ally, SpawnObstacle("break_crateIron", {-3, 0, 4}), 100), 1);
}

TEST_F(LeaderAbilitiesTest, ShieldsTeammateIsShieldedOnceAsItsHealthDropsLow)
{
    LineUp("shield");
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
    Begin({.squad = {"gaia", "astro"}});
    PlayUntilThePlayerAims();
    const auto gain = [](const Handle<Actor>& hero) {
        const auto& health = hero->Data().Get<HealthDataComponent>();
        return health.GetMaxHealth() - health.CurrentHealth();
    };
    const float bonus = Heroes().front()->Data().Get<HealthDataComponent>().CurrentHealth() / 10;
    for (const Handle<Actor>& hero : Heroes())
        EXPECT_NEAR(gain(hero), bonus, 1);
}

TEST_F(CampaignLeaderTest, PunkRocksTeamGainsAccuracy)
{
    Begin({.squad = {"punkrock", "astro"}});
    PlayUntilThePlayerAims();
    for (const Handle<Actor>& hero : Heroes())
        EXPECT_NEAR(hero->Data().Get<StatDataComponent>().GetStatValue(StatEffectAccuracy), 0.25f, 0.001f);
}

} // namespace
} // namespace glimmets
