#include "engine/io/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "game/actors/core/Actor.h"
#include "game/adverts/AdvertManager.h"
#include "game/adverts/AdvertMenu.h"
#include "game/adverts/ExecDemoAdvertUI.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ItemIds.h"
#include "game/ui/popups/GenericDialog.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

class AdvertsTest : public WithMenus<PlayerTest>
{
protected:
    static Handle<AdvertMenu> OpenAdvert(const std::string& location)
    {
        return Open<AdvertMenu>(std::make_shared<AdvertMenu::Context>(location), MenuManager::Options::None);
    }
};

TEST_F(AdvertsTest, AnUnknownIdShowsItsHeroAndAnUnknownLocationNothing)
{
    EXPECT_FALSE(OpenAdvert("HERO"));

    AdvertManager::Instance().AddAdvert("HERO", {true, "Anything", {"HERO.viking"}});
    const Handle<AdvertMenu> menu = OpenAdvert("HERO");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(RunUntil([&] { return bool(menu->GetComponentInChildren<Actor>()); }));
    EXPECT_TRUE(Shows("Featured Hero"));
    Back();
    EXPECT_EQ(Menus().Count(), 0);
}

TEST_F(AdvertsTest, ACopyOrResetOfTheDemoAccountThatTheServerCannotTakeIsToldAndLeavesTheAdvertUsable)
{
    struct Row
    {
        void (ExecDemoAdvertUI::*press)();
        const char* told;
    };
    for (const Row& row : {Row{&ExecDemoAdvertUI::OnCopyProfile, "nothing was copied"},
                           Row{&ExecDemoAdvertUI::OnResetProfile, "nothing was reset"}})
    {
        SCOPED_TRACE(row.told);
        AdvertManager::Instance().AddAdvert("Test", {true, "ExecDemoAdvert", {}});
        const Handle<AdvertMenu> menu = OpenAdvert("Test");
        ASSERT_TRUE(menu);
        Preferences::SetInt("kept", 7);
        // A save that wants the player's attention is under way, and the hub takes nothing beside it. The button
        // is pressed at once, as a tap takes frames in which the save could finish.
        Me().AddInventory(ItemIds::SoftCurrency, 1, "Test");
        NetworkManager::SavePlayer();
        ASSERT_TRUE(NetworkManager::IsBusy());
        ((*menu->GetComponentInChildren<ExecDemoAdvertUI>()).*row.press)();
        Settle();

        EXPECT_TRUE(Menus().GetFirst<GenericDialog>());
        EXPECT_TRUE(Shows(row.told));
        EXPECT_EQ(Preferences::GetInt("kept"), 7);
        EXPECT_FALSE(Preferences::HasKey(AdvertManager::ResetPreference));
        Tap("OK");
        EXPECT_FALSE(Shows("Loading"));
        Tap("Continue");
        EXPECT_FALSE(Menus().GetFirst<AdvertMenu>());
        EXPECT_FALSE(FrameLoop::QuitRequested());
        Settle();
    }
}

} // namespace

} // namespace glimmets
