#include "driver/Driver.h"
#include "driver/TapTarget.h"
#include "engine/input/Input.h"
#include "game/ui/menus/LoadScreenBase.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/MenuToken.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// From the top down; those that show are marked.
std::string Stack()
{
    std::string names;
    for (const auto& token : MenuManager::Instance().EditorStack())
        names += token->MenuType().Name() + (token->IsShowing() ? "* " : " ");
    return names;
}

long Count(std::string_view type)
{
    return std::ranges::count_if(MenuManager::Instance().EditorStack(),
                                 [&](const auto& token) { return token->MenuType().Name() == type; });
}

// A mouse's double click lands its second click a few frames after the first, while the screen that the first
// opened is still on its way in and the one beneath it on its way out.
TEST(DoubleClickTest, ADoubleClickOpensAScreenOrGoesBackOnce)
{
    struct Case
    {
        const char* profile;
        // The taps that lead there; "@" names a place, as fractions of the screen from its top left.
        std::vector<std::string> before;
        const char* clicked;
        // The menu that must be in the stack once, and showing.
        const char* opens;
    };
    const std::vector<Case> cases = {
        {"veteran", {}, "Heroes", "HeroImprovePanel"},
        {"veteran", {}, "Store", "UIStore"},
        {"veteran", {}, "Dailies", "DailyMissionsMenu"},
        {"veteran", {"Menu"}, "Icon_Mail", "MailboxMenu"},
        {"veteran", {"Dailies"}, "LevelUp/Go", "HeroImprovePanel"},
        {"veteran", {"Dailies"}, "PlayBattle/Go", "CampaignHexMapMenu"},
        {"veteran", {"Heroes"}, "viking", "HeroDetailMenu"},
        {"veteran", {"Dailies", "LevelUp/Go"}, "TitleBar/Back", "DailyMissionsMenu"},
        {"veteran", {"Dailies", "LevelUp/Go", "viking"}, "BackBar/Back", "HeroImprovePanel"},
        {"veteran", {"Dailies"}, "BackBar/Back", "LandingPage"},
        {"veteran", {"Battle", "Campaign", "@0.5,0.59"}, "Attack", "BattleStartMenu"},
        {"veteran", {"Battle", "Campaign", "@0.5,0.59", "Attack"}, "Play", "ArenaHUDMenu"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} then a double click on {}", fmt::join(each.before, ", "), each.clicked));
        driver::Driver game({.profile = each.profile});
        game.Wait("LandingPage");
        game.Run(1);
        for (const std::string& name : each.before)
        {
            if (name.starts_with('@'))
                game.TapAt({std::stof(name.substr(1)), std::stof(name.substr(name.find(',') + 1))});
            else
                game.Tap(name);
            game.Run(1.5f);
        }
        game.Wait(each.clicked);
        game.Run(1);
        const std::optional<Vector2> pixel = driver::TapTarget::Find(each.clicked).pixel;
        ASSERT_TRUE(pixel);
        for (int click = 0; click < 2; ++click)
        {
            Input::PostPress(*pixel);
            Input::PostRelease(*pixel);
            game.Run(0.07f);
        }
        game.Run(3);
        EXPECT_EQ(Count(each.opens), 1) << Stack();
        EXPECT_TRUE(std::ranges::any_of(MenuManager::Instance().EditorStack(), [&](const auto& token) {
            return token->MenuType().Name() == each.opens && token->IsShowing();
        })) << Stack();
        EXPECT_FALSE(MenuManager::Instance().Transition().SharedLoadScreen()->IsShowing()) << Stack();
    }
}

} // namespace
} // namespace glimmets
