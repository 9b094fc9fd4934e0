#include "engine/io/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "game/actors/core/Actor.h"
#include "game/adverts/AdvertManager.h"
#include "game/adverts/AdvertMenu.h"
#include "game/adverts/ExecDemoAdvertUI.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ItemIds.h"
#include "game/ui/popups/GenericDialog.h"
#include "server/core/Context.h"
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

// The developers' ways of wiping the account or copying another over it end the game once the server has done it.
// Changes whose save was turned away while a request waited for the player belong to the account that is gone, so the
// quit must not save them onto the one that took its place.
struct Replacement
{
    const char* name;
    void (*replace)(ExecDemoAdvertUI& demo);
};

void PrintTo(const Replacement& replacement, std::ostream* out)
{
    *out << replacement.name;
}

class AccountReplacedTest : public AdvertsTest, public testing::WithParamInterface<Replacement>
{
protected:
    static constexpr server::AccountId demoAccount = 82944;

    void SetUp() override
    {
        options.developer = true;
        options.demoAccounts = {demoAccount};
        Server().Transact([](server::Context& context) {
            context.db.Execute("INSERT INTO accounts (id, social_id, created_at) VALUES (?, 'demo', 0)", demoAccount);
        });
        AdvertsTest::SetUp();
    }
};

TEST_P(AccountReplacedTest, KeepsTheGoneAccountsUnsavedChangesOffTheNewOne)
{
    AdvertManager::Instance().AddAdvert("Test", {true, "ExecDemoAdvert", {}});
    const Handle<AdvertMenu> menu = OpenAdvert("Test");
    ASSERT_TRUE(menu);
    const server::AccountId me = NetworkManager::DataServer()->UserId();
    // A save that wants the player's attention is under way, so the hub turns the next one away.
    Me().AddInventory(ItemIds::SoftCurrency, 1, "Test");
    NetworkManager::SavePlayer();
    ASSERT_TRUE(NetworkManager::IsBusy());
    Me().AddInventory(ItemIds::SoftCurrency, 1000, "Test");
    NetworkManager::BackgroundSavePlayer();
    ASSERT_TRUE(AwaitIdle());

    GetParam().replace(*menu->GetComponentInChildren<ExecDemoAdvertUI>());
    ASSERT_TRUE(RunUntil(FrameLoop::QuitRequested));
    ASSERT_TRUE(AwaitIdle());
    const int replaced = AmountOnServer(me, ItemIds::SoftCurrency);
    FrameLoop::NotifyQuit();
    EXPECT_EQ(AmountOnServer(me, ItemIds::SoftCurrency), replaced);
}

INSTANTIATE_TEST_SUITE_P(
    Developers, AccountReplacedTest,
    testing::Values(Replacement{"DemoReset", [](ExecDemoAdvertUI& demo) { demo.OnResetProfile(); }},
                    Replacement{"DemoCopy", [](ExecDemoAdvertUI& demo) { demo.OnCopyProfile(); }},
                    Replacement{"CheatReset", [](ExecDemoAdvertUI&) { CheatUtils::ResetPlayer(); }},
                    Replacement{"CheatCopy", [](ExecDemoAdvertUI&) { CheatUtils::CopyPreparedPlayer(); }}),
    [](const testing::TestParamInfo<Replacement>& info) { return std::string(info.param.name); });

} // namespace

} // namespace glimmets
