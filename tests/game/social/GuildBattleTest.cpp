#include "game/battle/BattleManager.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/net/NetworkManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "support/BattleTest.h"

namespace glimmets
{
namespace
{

class GuildBattleTest : public BattleTest
{
protected:
    GuildBattleTest() : BattleTest("veteran") {}
};

TEST_F(GuildBattleTest, AWinCostsEventStaminaScoresAndGivesTheFirstPrize)
{
    const std::string tile = "Guilds.Siege.T1";
    NetworkManager::GuildsServer()->CreateGuild("Rollers", "", "", "en", JoinPolicy::Open, {}, {});
    game.Run(6);
    Begin({.tile = tile, .squad = {"viking", "astro"}, .autoPlay = true});
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);
    game.Wait("PostBattleXPMenu");
    game.Tap("Next");
    game.Expect("Battle Rewards");
    game.WaitUntilGone("RewardRevealPopup");
    game.Expect(" Points");
    game.Expect("Boss Damage");
    game.Audit();
    Leave();

    const GuildEventPtr event = GuildEventManager::RunningEvent();
    EXPECT_TRUE(BattleManager::Data()->GetTile(tile)->IsWon());
    EXPECT_EQ(event->GetGumptionManager()->Current(), 9);
    EXPECT_GE(event->GetNumberOfOwnedEventKeys(), 1);
    EXPECT_GT(event->GetCurrentEncounter()->Points(), 0);
}

} // namespace
} // namespace glimmets
