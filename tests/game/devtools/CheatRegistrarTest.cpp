/*
 * Tests the cheat tree at two levels. The first tests use a few cheats registered under "Sample"
 * and look at rows, values and history directly. The `GameCheats` tests start the game through a
 * driver: one checks the declared cheats against a table, runs them by walking the tree, and holds
 * back those that would upset the walk; the others cover a restart from the menu and commands the
 * save queue refuses. A preference named "Canary" shows whether a wipe has happened.
 */
#include "game/devtools/cheats/CheatRegistrar.h"

#if GLIMMETS_DEVELOPER

#include "driver/Driver.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FrameLoop.h"
#include "game/assets/AssetsUsageLogger.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatHistory.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "support/EngineTest.h"

namespace glimmets::Cheats
{
namespace
{
RunState<int> level;

// Called with true to run the cheat and with false to read its value, so drawing a row leaves the
// level as it is.
int Level(bool change)
{
    return *level += change ? 1 : 0;
}

void Fail()
{
    throw Error("no");
}

CheatItem::List Entries()
{
    // Z stands before A so that the row test can tell given order from sorted order.
    return {std::make_shared<CheatItem>("Z", true, Fail), std::make_shared<CheatItem>("A", true, Fail)};
}

CHEAT_VALUE("Sample/Level", Level);
// A value on the same path as a command takes its place.
CHEAT("Sample/Level", Fail);
CHEAT("Sample/fail", Fail);
CHEAT_FOLDER("Sample/Entries", Entries);

class CheatRegistrarTest : public EngineTest
{
protected:
    CheatRegistrarTest() { Platform::SetDataFolder(TempFolder()); }
    ~CheatRegistrarTest() override { Platform::SetDataFolder({}); }

    static CheatItem& At(std::string_view path) { return Require(CheatRegistrar::GetItemInTree(path, false)); }
};

TEST_F(CheatRegistrarTest, ShowsOpenFoldersSortedExceptForMadeEntries)
{
    // Executing a folder opens it, and its children join the visible rows.
    At("Sample").Execute();
    At("Sample/Entries").Execute();
    std::string rows;
    for (const auto& row : CheatRegistrar::GetVisibleTree())
    {
        if (row->Path().starts_with("Sample"))
            rows += fmt::format("{}{} ", row->Depth(), row->DisplayName());
    }
    // The digit is the depth. Entries, fail and Level are sorted without regard to case, since a
    // plain character sort would put Level before fail; the entries made by the folder keep Z
    // before A.
    EXPECT_EQ(rows, "1Sample 2Entries 3Z 3A 2fail 2Level ");
}

TEST_F(CheatRegistrarTest, RemembersTheLastCommandThatRan)
{
    At("Sample/Level").Execute();
    // A command that throws is not remembered, so the row on top still names the one before it.
    EXPECT_THROW(At("Sample/fail").Execute(), Error);

    const auto recent = CheatRegistrar::GetVisibleTree().front();
    EXPECT_TRUE(recent->IsHistory());
    EXPECT_EQ(recent->DisplayName(), "Sample/Level");
    EXPECT_EQ(recent->DisplayValue(), "1");
    EXPECT_EQ(CheatHistory().GetHistory(), std::vector<std::string>{"Sample/Level"});
}
/// Every cheat that the game declares, and whether it is a folder.
const std::map<std::string, bool> gameCheats{
    {"Control Panels", true},
    {"Game/Reset Game", false},
    {"Guilds/Create", false},
    {"Guilds/Destroy", false},
    {"Guilds/Leave", false},
    {"Guilds/Test Map", true},
    {"Info/Actionables Tree", false},
    {"Inventory/Energy/Add 50", false},
    {"Inventory/Energy/Remove All", false},
    {"Inventory/Event Energy/Add 50", false},
    {"Inventory/Event Energy/Remove All", false},
    {"Inventory/Evo Materials", true},
    {"Inventory/Gear Materials", true},
    {"Inventory/Guild Currency/Add 1,000", false},
    {"Inventory/Guild Currency/Remove All", false},
    {"Inventory/Guild Keys/Add 1", false},
    {"Inventory/Guild Keys/Remove All", false},
    {"Inventory/Heroes/Unlock All", false},
    {"Inventory/Tickets/Add 100,000", false},
    {"Inventory/Tickets/Remove All", false},
    {"Inventory/XP Pods", true},
    {"Missions/Lock All", false},
    {"Missions/Unlock All", false},
    {"Missions/Unlock Next", false},
    {"Player/Duplicate Max Out Heroes Profile", false},
    {"Player/Level", false},
    {"Player/Level Reset", false},
    {"Player/Reset From Server/CONFIRM RESET PLAYER!", false},
    {"Shortcuts/Battle", true},
    {"Shortcuts/Evo Up", true},
    {"Shortcuts/New Gears Inventory", false},
    {"Shortcuts/Push Menu", true},
    {"Shortcuts/Star Up", true},
    {"TestGridMenu", false},
    {"Test Modes/Active Tower Event", true},
    {"Test Modes/Auto Battle", false},
    {"Test Modes/Bloom", false},
    {"Test Modes/Do Platform Crash", false},
    {"Test Modes/Evo Up", false},
    {"Test Modes/FTUE", false},
    {"Test Modes/GE Notifs", false},
    {"Test Modes/Navs", true},
    {"Test Modes/Record 10 min Assets/THIS WILL RESET PLAYER!", false},
    {"Test Modes/Show Debug Maps", false},
    {"Test Modes/Star Up", false},
    {"Test Modes/Summon New Hero", false},
};

/// Those that end the run, wipe the player or fail on purpose, which the walk leaves to the end.
const std::set<std::string> lastCheats{"Game/Reset Game",
                                       "Player/Duplicate Max Out Heroes Profile",
                                       "Player/Reset From Server/CONFIRM RESET PLAYER!",
                                       "Test Modes/Do Platform Crash",
                                       "Test Modes/Record 10 min Assets/THIS WILL RESET PLAYER!",
                                       "Test Modes/Show Debug Maps",
                                       "Sample"};

/// Runs every command at and below `node`; of the entries that a folder makes, only the first.
void RunAll(driver::Driver& game, CheatItem& node, std::vector<std::string>& ran)
{
    // Tested before the folder case, so a folder named in the set is skipped with all below it, as
    // with "Sample", some of whose commands throw.
    if (lastCheats.contains(node.Path()))
        return;
    if (!node.IsFolder())
    {
        node.Execute();
        // Reached only if the command did not throw, so `ran` lists commands that finished.
        ran.push_back(node.Path());
        (void)node.ExtractValue();
        // Gives what the command started a little time to show up before the next one runs.
        game.Run(0.2f);
        return;
    }
    node.Execute();
    // Folders above the listed paths, such as "Inventory", are not in the table, and `at` would
    // throw for them; they count as plain folders and are walked in full.
    const bool makesEntries = gameCheats.contains(node.Path()) && gameCheats.at(node.Path());
    // The count is asked for anew each round, since running a child may change the tree. An empty
    // folder gives no rounds.
    for (int child = 0; child < (makesEntries ? std::min(1, node.ChildrenCount()) : node.ChildrenCount()); ++child)
        RunAll(game, *node.Item(child), ran);
}

TEST(GameCheats, EveryCheatIsInItsPlaceAndRuns)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Run(1);
    for (const auto& [path, isFolder] : gameCheats)
    {
        const auto item = CheatRegistrar::GetItemInTree(path, false);
        ASSERT_TRUE(item) << path;
        EXPECT_EQ(item->IsFolder(), isFolder) << path;
    }

    std::vector<std::string> ran;
    // TestGridMenu sits at the top level, so its parent is the root of the tree.
    RunAll(game, Require(CheatRegistrar::GetItemInTree("TestGridMenu", false)->Parent()), ran);
    for (const auto& [path, isFolder] : gameCheats)
    {
        // A folder passes if something below it ran. The slash matters: without it, "Player/Level
        // Reset" would vouch for "Player/Level".
        const auto inside = [&](const std::string& each) { return each == path || each.starts_with(path + "/"); };
        EXPECT_TRUE(lastCheats.contains(path) || std::ranges::any_of(ran, inside)) << path;
    }
    EXPECT_THROW(CheatRegistrar::GetItemInTree("Test Modes/Do Platform Crash", false)->Execute(), Error);

    // A copy that the server refuses is shown, and the game goes on.
    CheatRegistrar::GetItemInTree("Player/Duplicate Max Out Heroes Profile", false)->Execute();
    game.Wait("ConnectionErrorPopup");
    game.Tap("Cancel");
    game.Run(1);
    EXPECT_FALSE(FrameLoop::QuitRequested());

    CheatRegistrar::GetItemInTree("Game/Reset Game", false)->Execute();
    game.Wait("LandingPage");
    game.Run(1);

    // The player is wiped on the server first; only then are the preferences, and the game quits.
    Preferences::SetInt("Canary", 1);
    CheatRegistrar::GetItemInTree("Test Modes/Record 10 min Assets/THIS WILL RESET PLAYER!", false)->Execute();
    // No frame has been run since the command, so a wipe that did not wait for the server would
    // show here.
    EXPECT_TRUE(Preferences::HasKey("Canary"));
    EXPECT_FALSE(FrameLoop::QuitRequested());
    EXPECT_TRUE(game.RunUntil(FrameLoop::QuitRequested, 5));
    EXPECT_FALSE(Preferences::HasKey("Canary"));
    EXPECT_TRUE(AssetsUsageLogger::Instance().IsRecording());
}

TEST(GameCheats, ResetGameTappedInTheMenuRestartsWithoutTouchingTheGonePlayer)
{
    driver::Driver game;
    game.Wait("LandingPage");
    // Taps through the menu instead of calling `Execute`, so that the menu is open when the
    // restart comes.
    game.Tap("Menu");
    game.Tap("Debug");
    game.Tap("Player");
    game.Tap("Game");
    // The menu used to redraw the player's level after the command, reading the player that the restart had just
    // let go.
    game.Tap("Reset Game");
    game.Wait("LandingPage");
}

TEST(GameCheats, AWipeOrCopyThatTheQueueRefusesIsToldAndChangesNothing)
{
    driver::Driver game;
    game.Wait("LandingPage");
    game.Run(1);
    // Set once for the four rounds, so a wipe in one of them is still noticed in later ones.
    Preferences::SetInt("Canary", 1);
    // The last row has no path and calls the copy directly, past the cheat.
    for (const auto& [cheat, told] : {std::pair{"Player/Reset From Server/CONFIRM RESET PLAYER!", "nothing was wiped"},
                                      {"Test Modes/Record 10 min Assets/THIS WILL RESET PLAYER!", "nothing was wiped"},
                                      {"Player/Duplicate Max Out Heroes Profile", "nothing was copied"},
                                      {"", "nothing was copied"}})
    {
        SCOPED_TRACE(told);
        // A save that wants the player's attention is under way, and the queue takes nothing beside it.
        Game::user()->AddInventory(ItemIds::SoftCurrency, 1, "Test");
        NetworkManager::SavePlayer({}, false);
        // Without a save under way the command would not be refused, and the round would really
        // wipe or copy the player.
        ASSERT_TRUE(NetworkManager::IsBusy());
        if (*cheat)
            CheatRegistrar::GetItemInTree(cheat, false)->Execute();
        else
            CheatUtils::CopyPreparedPlayer();
        game.Wait("GenericDialog");
        game.Expect(told);
        game.Tap("GenericDialog/OK");
        game.WaitUntilGone("GenericDialog");
        // Time for a late quit or wipe to happen before the checks say there was none.
        game.Run(2);
        EXPECT_FALSE(FrameLoop::QuitRequested());
        EXPECT_TRUE(Preferences::HasKey("Canary"));
        EXPECT_FALSE(AssetsUsageLogger::Instance().IsRecording());
    }
}

} // namespace
} // namespace glimmets::Cheats

#endif
