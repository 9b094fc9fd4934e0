#include "game/actors/ActorUtils.h"
#include "game/battle/loot/LootGenerators.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/WeightedReward.h"
#include "support/BattleTest.h"

namespace glimmets
{
namespace
{

using enum TrackableIndex;

class BattleStatisticsTest : public BattleTest
{
protected:
    int Score(TrackableIndex index) const { return Battle().dataTracker->GetIndexScore(index); }
};

TEST_F(BattleStatisticsTest, AFoughtBattleAddsUpToItsLog)
{
    Begin({.tile = "Campaign.Map1.T2", .autoPlay = true});
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);

    EXPECT_EQ(Score(WonBattle), 1);
    EXPECT_EQ(Score(Kills), 3);
    EXPECT_GT(Score(SingleHits), 0);
    EXPECT_LE(Score(SingleHits), Log().Count("launch"));
    EXPECT_LE(Score(DoubleHits), Score(SingleHits));
    EXPECT_GT(Score(Bounces), 0);
    int byElement = 0;
    for (int flag = 1; flag < static_cast<int>(ElementConstraints::All); flag *= 2)
        byElement += Battle().dataTracker->GetIndexScore(DamageDealt, {.elementConstraints = ElementConstraints(flag)});
    EXPECT_GT(byElement, 0);
    EXPECT_EQ(byElement, Score(DamageDealt));
}

class BattleLootTest : public BattleTest
{
protected:
    static std::shared_ptr<WeightedReward> Once(const std::string& id)
    {
        return WeightedReward::CreateFromList({{{.id = id, .amount = 5}, 1, 1}});
    }
    static size_t Pending() { return Game::user()->GetAllPendingRewards().size(); }
    static ActorList Alive(ActorCategory category) { return ActorUtils::GetAliveActorsByCategory(category); }
};

TEST_F(BattleLootTest, AnObstacleDropsARewardOrElseAPowerUp)
{
    Begin({.tile = "Campaign.Map1.T2"});
    PlayUntilThePlayerAims();
    Battle().obstaclePrizeballGenerators[0] = std::make_shared<PrizeballGenerator>(Once("INVENTORY.CURRENCY"));
    Battle().obstaclePowerupGenerators[0] = std::make_shared<PowerupGenerator>(Once("powerUp_heal"));
    const ActorList crates = Alive(ActorCategory::Obstacle);

    Kill(Heroes().front(), {crates.at(0)});
    EXPECT_EQ(Pending(), 1u);
    EXPECT_TRUE(Alive(ActorCategory::PowerUp).empty());

    Kill(Heroes().front(), {crates.at(1)});
    EXPECT_EQ(Pending(), 1u);
    EXPECT_EQ(Alive(ActorCategory::PowerUp).size(), 1u);
    EXPECT_EQ(Battle().dataTracker->GetIndexScore(BrokenObstacles), 2);

    game.Run(1.5f);
    EXPECT_EQ(SceneObject::Find("LeftChain")->GetTransform().ChildCount(), 1);
}

} // namespace
} // namespace glimmets
