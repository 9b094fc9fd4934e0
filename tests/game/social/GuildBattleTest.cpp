/*
 * Plays guild event battles through the running game, from joining a guild to the screens after
 * the battle. The first test checks what a win costs and earns, and the second checks that a map
 * reload in mid-battle does not disturb the battle's screens. Both create a guild first and let
 * the game run on, since CreateGuild gets empty callbacks and nothing reports its completion.
 */
#include "game/battle/BattleManager.h"
#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/menus/GuildsHexMapMenu.h"
#include "game/net/NetworkManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/GenericDialog.h"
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
    // One unit is spent on the battle, out of the 10 that an event starts with.
    EXPECT_EQ(event->GetGumptionManager()->Current(), 9);
    EXPECT_GE(event->GetNumberOfOwnedEventKeys(), 1);
    EXPECT_GT(event->GetCurrentEncounter()->Points(), 0);
}

TEST_F(GuildBattleTest, AnEventStartingOrEndingDuringABattleLeavesTheBattlesScreensAlone)
{
    NetworkManager::GuildsServer()->CreateGuild("Rollers", "", "", "en", JoinPolicy::Open, {}, {});
    game.Run(6);
    BattleManager::ShowGuildsMapMenu();
    game.Wait("GuildsHexMapMenu");
    game.Run(1);
    // With a popup over it, the map is put away as the battle begins, rather than hidden.
    GenericDialog::Show("Guilds", "A popup over the map");
    game.Wait("GenericDialog");
    const Handle<GuildsHexMapMenu> map = MenuManager::Instance().GetFirst<GuildsHexMapMenu>();
    ASSERT_TRUE(map);
    Begin({.tile = "Guilds.Siege.T1", .squad = {"viking", "astro"}, .autoPlay = true});
    // The handle must still be valid here: the map has left the screen but still exists, so it can
    // be told to reload.
    ASSERT_TRUE(map);
    // Stands for the event changing during the battle. The reload must not bring the map back over
    // the arena's HUD.
    map->OnReloadMenu();
    game.Run(1);
    EXPECT_TRUE(MenuManager::Instance().IsMenuTypeInStack<ArenaHUDMenu>());
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);
    Leave();
    // After the battle the player returns to the map that was open before it.
    game.Wait("GuildsHexMapMenu");
}

} // namespace
} // namespace glimmets
