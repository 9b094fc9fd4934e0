/*
 * Checks developer panels at three depths: the read-outs' formatting functions called directly,
 * the arena debug menu pushed over a running battle, and a cheat grid worked by taps in a driven
 * game. The battle test calls the menu's methods and compares both its text and the shared turn
 * data. The grid test exists only where GLIMMETS_DEVELOPER is set, since the cheat is looked up by
 * name in the cheat tree.
 */
#include "engine/core/Strings.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/devtools/cheats/CheatRegistrar.h"
#include "game/devtools/panels/ArenaDebugMenu.h"
#include "game/devtools/panels/ReadOuts.h"
#include "game/ui/menus/MenuManager.h"
#include "support/BattleTest.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{

class ReadOutsTest : public EngineTest
{
};

TEST_F(ReadOutsTest, TheAveragedRateKeepsItsNewestFrameHoweverLong)
{
    const auto steady = Spawn<UIDebugFramerate>();
    int rate = 0;
    for (int frame = 0; frame < 12; ++frame)
        rate = steady->Average(0.1f);
    EXPECT_EQ(rate, 10);
    // The long frame pushes out the earlier ones and counts alone: 1 / 2 s is 0.5, cut to 0. It
    // must then go in its turn, because 1 / 0.25 s gives 4, while both together would give 2 /
    // 2.25 s, again 0.
    EXPECT_EQ(steady->Average(2), 0);
    EXPECT_EQ(steady->Average(0.25f), 4);
}

TEST_F(ReadOutsTest, RatesAndSizesReadAsTheirBoundsSay)
{
    const Color yellow = UIDebugFramerate::RateColor(30);
    for (const auto& [rate, color] : {std::pair{40, Color::white}, {39, yellow}, {20, yellow}, {19, Color{1, 0, 0, 1}}})
        EXPECT_EQ(UIDebugFramerate::RateColor(rate), color) << rate;
    // Yellow is taken from the function under test, so this rules out one colour for every rate.
    EXPECT_NE(yellow, Color::white);
    // A unit gives way only above 1024 of it, and the rest is cut off: 1025 bytes read as 1 KB.
    for (const auto& [bytes, text] :
         {std::pair<int64_t, const char*>{1024, "1024 B"}, {1025, "1 KB"}, {1048576, "1024 KB"}, {1048577, "1 MB"}})
        EXPECT_EQ(UIDebugHeapSize::SizeText(bytes), text);
}

class ArenaDebugMenuTest : public BattleTest
{
};

TEST_F(ArenaDebugMenuTest, AutomaticSelectionKeepsAChosenHeroOnAndDropsItOff)
{
    Begin({});
    PlayUntilThePlayerAims();
    ArenaTurnData& turns = Battle().turnData;
    // Starting from off makes the first toggle below the one that turns selection on.
    turns.autoSelectHeroes = false;
    if (!turns.CurrentlySelected())
        ASSERT_TRUE(turns.TrySelectActor(Heroes().front()));
    const Handle<Actor> hero = turns.CurrentlySelected();
    MenuManager::Instance().Push<ArenaDebugMenu>(
        std::make_shared<ArenaDebugMenu::ArenaDebugMenuContext>(GameStateManager::ActiveArenaData()), false);
    game.Wait("ArenaDebugMenu");
    game.Expect("God Mode: Off");
    game.Expect("Effects Always Hit: False");
    ArenaDebugMenu& menu = *MenuManager::Instance().GetFirst<ArenaDebugMenu>();

    menu.ToggleHeroSelectionMode();
    EXPECT_EQ(turns.CurrentlySelected(), hero);
    game.Expect("Hero Auto Select: On");
    menu.ToggleHeroSelectionMode();
    EXPECT_FALSE(turns.CurrentlySelected());
    game.Expect("Hero Auto Select: Off");

    menu.ClearVillainCooldowns();
    game.WaitUntilGone("ArenaDebugMenu");
}

#if GLIMMETS_DEVELOPER
TEST(TestGridTest, TheCheatOpensOneGridWhosePagesFillItsSlots)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    // The second run must not stack another grid on the first, which the count of index pages
    // below would show.
    for (int time = 0; time < 2; ++time)
    {
        Cheats::CheatRegistrar::GetItemInTree("TestGridMenu", false)->Execute();
        game.Run(0.6f);
    }
    const std::string tree = game.Tree();
    EXPECT_EQ(std::ranges::count(Strings::Lines(tree), true,
                                 [](const std::string& line) {
                                     return line.ends_with("UIDebugTestGrid/Frame/Body/PageName \"Index\"");
                                 }),
              1)
        << tree;
    game.Expect("GOTO -> WebSocket");

    game.Tap("Slot1");
    game.Expect("Leave Room");
    // The page is refreshed every thirty fixed steps.
    game.Run(0.7f);
    game.Expect("WSC State: ");
    // The page name doubles as the way back to the index.
    game.Tap("Index");
    game.Expect("GOTO -> WebSocket");
}
#endif

} // namespace
} // namespace glimmets
