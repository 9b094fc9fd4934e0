/*
 * Plays the real game through the driver as a player who has only just started. Every case opens a
 * screen, taps a button that is not ready, and reads the message that pops up. Hero progress and
 * coins are recorded before the first case and compared after each one, so a tap that spent or
 * raised anything would show. The cases share one running game and go in the order of the table.
 */
#include "driver/Driver.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/daily/ui/DailyMissionsMenu.h"
#include "game/ui/menus/MenuManager.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

using Tab = HeroDetailMenu::PanelType;

// A new player, who meets everything that is not ready yet.
class GreyButtonsTest : public testing::Test
{
protected:
    GreyButtonsTest() { game.Wait("LandingPage"); }

    // Folds evolution, level and skill levels into one string, so a single comparison covers all
    // three and a failure prints both states in words.
    static std::string Progress()
    {
        const auto record = GlimmetManager::Instance().GetGlimmetLevelData("viking");
        std::string text = fmt::format("evolution {}, level {}, skills", record->EvoLevel(), record->Level());
        for (const auto& [skill, level] :
             GlimmetManager::Instance().GetGlimmetSkills("viking")->GetUpgradedSkillLevels())
            text += fmt::format(" {}:{}", skill, level);
        return text;
    }

    driver::Driver game;
};

// A tap on a grey button says what it waits for, and does nothing besides.
TEST_F(GreyButtonsTest, AGreyButtonSaysWhatItWaitsFor)
{
    struct Case
    {
        // Leads from wherever the last case ended to the screen that holds the button.
        std::function<void(driver::Driver&)> open;
        std::string button;
        std::string says;
    };
    const std::vector<Case> cases{
        {[](driver::Driver& game) { game.Tap("Battle"); }, "Guilds", "beat Warlock of the Weeds"},
        {[](driver::Driver&) { HeroDetailMenu::Open("viking", Tab::Evo); }, "Evolve", "4 more Fire Slivers"},
        {[](driver::Driver&) { HeroDetailMenu::Open("viking", Tab::StarUp); }, "StarUp", "10 more Viking shards"},
        {[](driver::Driver& game) {
             // The upgrade button belongs to the panel of a single skill, so the skill is tapped
             // and its panel awaited before the loop goes on.
             HeroDetailMenu::Open("viking", Tab::Skills);
             game.Tap("Skill1");
             game.Wait("HeroSkillDetailPanel");
         },
         "Upgrade", "raise Viking to level 2 first"},
        // No screen here leads to the portals.
        {[](driver::Driver& game) {
             MenuManager::Instance().Push<DailyMissionsMenu>();
             game.Wait("DailyMissionsMenu");
             game.Run(1);
             game.Drag({0.5f, 0.75f}, {0.5f, 0.3f});
         },
         "UsePortal/Go", "tap Portals"},
    };
    // Taken once and not renewed, so a change made by one case also fails those after it.
    const std::string progress = Progress();
    const int coins = Game::user()->SoftCurrencyBalance();
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.button);
        each.open(game);
        game.Run(1);
        game.Tap(each.button);
        game.Wait("SimpleMessagePopup", 1);
        game.Expect(each.says);
        game.Audit();
        // Only the message is closed here. The screen under it stays open, and the next case opens
        // its own on top.
        game.Tap("SimpleMessagePopup/OK");
        game.WaitUntilGone("SimpleMessagePopup", 1);
        EXPECT_EQ(Progress(), progress);
        EXPECT_EQ(Game::user()->SoftCurrencyBalance(), coins);
    }
}

} // namespace
} // namespace glimmets
