#include "driver/SceneSearch.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchArea.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/data/Database.h"
#include "game/foundation/EventManager.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/portal/PortalHeroVisualization.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/ui/GearIcon.h"
#include "game/items/gear/ui/GearInventoryCard.h"
#include "game/items/gear/ui/GearsSubPage.h"
#include "game/items/gear/ui/HeroGearDetailMenu.h"
#include "game/items/gear/ui/HeroGearInventoryPanel.h"
#include "game/items/gear/ui/HeroGearRecycleMenu.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/ui/GummyCapacity.h"
#include "game/items/gummies/ui/UIGummySelect.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/buttons/ButtonLock.h"
#include "game/ui/grids/UIGridScroller.h"
#include "game/ui/menus/MenuManager.h"
#include "server/LocalServer.h"
#include "support/StockPlayerTest.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

constexpr const char* Twig = "GEAR.TwigSword_1";
constexpr const char* Sunsplitter = "GEAR.Sunsplitter_1";

/// The gear screens of a veteran, who owns two of every piece, against the game's own server.
class GearScreensTest : public StockPlayerTest
{
protected:
    GearScreensTest() : StockPlayerTest("veteran")
    {
        game.AllowError("400");
        HeroDetailMenu::Open("viking");
        game.Wait("HeroDetailMenu");
        game.Run(2);
        game.Tap("GearTab");
    }

    /// The request is refused once; the player cancels the error dialog, and nothing has changed on either side.
    void RefuseAndCancel(const std::string& endpoint, const std::function<void()>& request)
    {
        SCOPED_TRACE(endpoint);
        NetworkManager::SavePlayer({}, false);
        ASSERT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
        const Holdings before = OnServer();
        RefuseOnce(endpoint);
        request();
        CancelErrorDialog();
        ExpectSameHoldings(before, OnServer());
        ExpectSameHoldings(before, HoldingsInGame(before));
    }

    /// Wears the twig sword and upgrades it level by level, first calling `atLevel` on the upgrade screen of each.
    void RaiseTwigToItsTopLevel(const std::function<void(int level)>& atLevel)
    {
        game.Tap("GearPanel/Slot1");
        game.Tap("TwigSword");
        game.Tap("Equip");
        game.Wait("EquippedPanel");
        game.Tap("EquippedPanel/Upgrade");
        game.Wait("HeroGearUpgradeMenu");
        game.Run(0.5f);
        for (int level = 1; level < GearData::MaxGearLevel; ++level)
        {
            atLevel(level);
            game.Tap("Offer/Upgrade");
            game.Wait("Continue");
            game.Run(0.7f);
            game.Tap("Continue");
            game.Run(0.5f);
        }
    }

    /// The cards shown on the inventory's page of a slot, in the order of the page.
    static std::vector<Handle<SceneObject>> CardsOfPage(int slot)
    {
        for (const auto& page : driver::FindActive("GearsSubPage"))
        {
            const auto& shown = std::any_cast<std::shared_ptr<GearsSubPage::ContextData>>(
                page->GetComponent<GearsSubPage>()->Context());
            if (shown && shown->slot == slot)
            {
                std::vector<Handle<SceneObject>> cards;
                for (const Handle<GearInventoryCard>& card : page->GetComponentsInChildren<GearInventoryCard>())
                    cards.push_back(card->GetObject());
                return cards;
            }
        }
        return {};
    }

    static std::string Worn(int slot)
    {
        const GearTokenPtr token = GearManager::Instance().GetGearTokenEquippedForSlot(slot, "viking");
        return token ? token->VirtualItemID : "";
    }

    /// Once every reply is in, the twig sword is worn, and the hero on the stage shows it.
    void ExpectTwigWornOnStageOnceAnswered()
    {
        ASSERT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
        game.Run(0.5f);
        EXPECT_EQ(Worn(1), Twig);
        ExpectStageStatsFromRecords();
    }

    /// The attack of the hero on the stage, against that of a hero made afresh from what the records say it wears.
    static void ExpectStageStatsFromRecords()
    {
        const auto fresh = ActorManager::Instance().GetNewActor(
            "viking", ActorCategory::Hero, PlayerHeroActorConfiguration(Vector3()), ActorFilterType::Combat);
        const auto attack = [](const Actor& actor) {
            return actor.Data().Get<StatDataComponent>().GetStatValue(StatType::StatPhysicalDamage);
        };
        EXPECT_FLOAT_EQ(attack(*PortalStage::Instance().GetActor()), attack(*fresh));
        ActorManager::Instance().DiscardActor(fresh);
    }
};

TEST_F(GearScreensTest, RefusedOrCancelledGearRequestsChangeNothingAndCanBeMadeAgain)
{
    game.Tap("GearPanel/Slot1");
    game.Tap("TwigSword");
    RefuseAndCancel("gear/equipGearToken", [&] { game.Tap("Equip"); });
    EXPECT_EQ(Worn(1), "");
    ExpectStageStatsFromRecords();
    // The cursor has gone with the tap; the card brings it back.
    game.Tap("TwigSword");
    game.Tap("Equip");
    game.Wait("EquippedPanel");
    EXPECT_EQ(Worn(1), Twig);

    for (const auto& [endpoint, button] :
         {std::pair{"gear/equipGearTokenAndUnequip", "HeroGearAddOrRemovePopup/Unequip"},
          {"gear/equipGearTokenAndDestroy", "Destroy"}})
        RefuseAndCancel(endpoint, [&] {
            game.Tap("Sunsplitter");
            game.Tap("Equip");
            game.Tap(button);
        });
    EXPECT_EQ(Worn(1), Twig);
    ExpectStageStatsFromRecords();
    game.Tap("Sunsplitter");
    game.Tap("Equip");
    game.Tap("HeroGearAddOrRemovePopup/Unequip");
    game.WaitUntilGone("ComparePanel");
    EXPECT_EQ(Worn(1), Sunsplitter);
    ExpectStageStatsFromRecords();

    RefuseAndCancel("gear/unequipGearToken", [&] {
        game.Tap("EquippedPanel/Unequip");
        game.Tap("HeroGearAddOrRemovePopup/Unequip");
    });
    EXPECT_EQ(Worn(1), Sunsplitter);
    ExpectStageStatsFromRecords();

    game.Tap("EquippedPanel/Upgrade");
    game.Wait("HeroGearUpgradeMenu");
    game.Run(0.5f);
    RefuseAndCancel("gear/upgradeGearTokenEquipped", [&] { game.Tap("Offer/Upgrade"); });
    EXPECT_EQ(Worn(1), Sunsplitter);
    game.Tap("Offer/Upgrade");
    game.Wait("Continue");
    game.Run(0.7f);
    game.Tap("Continue");
    EXPECT_NE(Worn(1), Sunsplitter);
    // The price shown is now that of the next level.
    const int price = GearManager::Instance().UpgradeCostCatalogue.GetSoftCurrencyCostRequiredForUpgrade(Worn(1));
    EXPECT_NE(price, GearManager::Instance().UpgradeCostCatalogue.GetSoftCurrencyCostRequiredForUpgrade(Sunsplitter));
    game.Expect(std::to_string(price));
    game.Tap("HeroGearUpgradeMenu/Close");
    game.WaitUntilGone("HeroGearUpgradeMenu");
    ExpectStageStatsFromRecords();

    game.Tap("IronSword");
    game.Tap("Recycle");
    game.Wait("HeroGearRecycleMenu");
    game.Run(0.5f);
    RefuseAndCancel("gear/sellgeartoken", [&] { game.Tap("Sell"); });
    EXPECT_EQ(GearManager::Instance().TryGetPlayerGearToken("GEAR.IronSword_1")->Count, 2);
    game.Tap("Sell");
    game.WaitUntilGone("HeroGearRecycleMenu");
    EXPECT_EQ(GearManager::Instance().TryGetPlayerGearToken("GEAR.IronSword_1")->Count, 1);
}

TEST_F(GearScreensTest, GearRaisedToItsTopLevelKeepsItsUpgradeInSightLockedAndShowsNothingBeyondTheTop)
{
    RaiseTwigToItsTopLevel([](int) {});
    ASSERT_EQ(Worn(1), "GEAR.TwigSword_5");

    const auto shown = [](const std::string& path) { return driver::FindActive("HeroGearUpgradeMenu/" + path).size(); };
    ASSERT_EQ(shown("Offer/Upgrade"), 1u);
    EXPECT_FALSE(driver::FindActive("HeroGearUpgradeMenu/Offer/Upgrade")[0]->GetComponent<TouchArea>()->Enabled());
    game.Expect("Materials needed");
    EXPECT_EQ(shown("Materials/MaterialItem"), 0u);
    for (const char* beyondTheTop : {"Levels/Next", "Row1/Next", "Upgrade/Price", "Upgrade/Currency"})
        EXPECT_EQ(shown(beyondTheTop), 0u) << beyondTheTop;
}

TEST_F(GearScreensTest, TheUpgradeScreenShowsTheStatAtEachLevelAsAWholeShare)
{
    // The twig sword gives 4% attack and 2% more a level, worked out in floats: at level 3 it comes to 9.9999994%.
    RaiseTwigToItsTopLevel([](int level) {
        const auto shown = [](const std::string& path) {
            return driver::FindActive("HeroGearUpgradeMenu/" + path).at(0)->GetComponent<Label>()->Text();
        };
        EXPECT_EQ(shown("Row1/Now"), std::to_string(4 + 2 * level) + "%") << level;
        EXPECT_EQ(shown("Row1/Next/Value"), std::to_string(6 + 2 * level) + "%") << level;
    });
}

TEST_F(GearScreensTest, ARefusedFusionChangesNothingAndCanBeMadeAgain)
{
    game.Tap("EvoTab");
    game.Tap("EvoMatCost_1");
    game.Tap("Grade3");
    RefuseAndCancel("evomaterial/", [&] { game.Tap("Fuse"); });
    game.Tap("Fuse");
    game.Expect("201");
}

TEST_F(GearScreensTest, TheNextBattleAfterARestartShowsTheUpgradedGearsStats)
{
    const auto practise = [&] {
        game.Restart();
        game.Wait("LandingPage");
        HeroDetailMenu::Open("viking");
        game.Tap("SkillsTab");
        game.Tap("Practice");
        game.Wait("ArenaHUDMenu");
        // The squad takes the stage after the menu.
        game.Run(2);
        std::vector<Handle<Actor>> heroes;
        for (const Handle<Actor>& actor : ActorManager::Instance().GetActorsByTag("viking"))
            if (actor->Category() == ActorCategory::Hero && actor->FilterState() == ActorFilterType::Combat)
                heroes.push_back(actor);
        EXPECT_EQ(heroes.size(), 1u);
        return heroes.at(0);
    };
    const auto attack = [](const Actor& hero) {
        return hero.Data().Get<StatDataComponent>().GetStatValue(StatType::StatPhysicalDamage);
    };
    const float bare = attack(*practise());

    game.Restart();
    game.Wait("LandingPage");
    GearManager& gear = GearManager::Instance();
    // One request at a time, as the screens send them.
    bool done = false;
    gear.EquipGear("Test", "viking", Twig, [&](const BasicResponsePayload&) { done = true; });
    ASSERT_TRUE(game.RunUntil([&] { return std::exchange(done, false); }, 10));
    gear.UpgradeGearEquipped("Test", "viking", Twig, [&](const UpgradeGearTokenResponsePayload&) { done = true; });
    ASSERT_TRUE(game.RunUntil([&] { return done; }, 10));
    const GearTokenPtr upgraded = GearManager::Instance().GetGearTokenEquippedForSlot(1, "viking");
    ASSERT_TRUE(upgraded);
    ASSERT_GT(upgraded->Level, 1);

    // The twig sword gives 4 % of attack, and 2 % more for each level.
    EXPECT_NEAR(attack(*practise()) / bare, 1.04f + 0.02f * float(upgraded->Level), 1e-4f);
}

TEST_F(GearScreensTest, AnEquipAnsweredLateWearsWhatItWasSentForWhateverIsComparedMeanwhile)
{
    game.Tap("GearPanel/Slot1");
    game.Tap("TwigSword");
    Server().GetFaults().Add(
        {.kind = server::Fault::Kind::Delay, .match = "gear/equipGearToken", .delay = std::chrono::milliseconds(1500)});
    game.Tap("Equip");
    game.Tap("IronSword");
    game.Expect("Iron Sword");
    ExpectTwigWornOnStageOnceAnswered();
}

TEST_F(GearScreensTest, GearScreensBroughtBackAfterTheHeroListFindTheirHeroOnTheStageAgain)
{
    game.Tap("GearPanel/Slot1");
    game.Wait("GearsInventoryMenu");
    game.Run(1);
    // The side menu's hero list puts the gear screens away; the same hero's screen opened from it and closed again
    // takes that hero off the stage.
    game.Tap("Menu");
    game.Run(0.5f);
    game.Tap("SideMenuButton#5");
    game.Wait("HeroImprovePanel");
    game.Run(1);
    game.Tap("viking");
    game.Wait("HeroDetailMenu");
    game.Run(2);
    game.Back();
    game.Run(1);
    game.Back();
    game.Wait("GearsInventoryMenu");
    game.Run(2);

    const auto& stage = PortalStage::Instance().HeroVisualizer;
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->ActorTag(), "viking");
    EXPECT_TRUE(stage->IsActorVisualizationLoaded());
    const auto gearMenu = MenuManager::Instance().GetFirst<HeroGearDetailMenu>();
    ASSERT_TRUE(gearMenu);
    EXPECT_TRUE(ActorManager::Instance().IsRegistered(gearMenu->Hero()));
    // What is worn now shows on the hero that came back.
    game.Tap("TwigSword");
    game.Tap("Equip");
    ExpectTwigWornOnStageOnceAnswered();
}

// The inventory glides to the page of the slot it was opened for, and lights that slot's tab.
TEST_F(GearScreensTest, TheGearInventoryGlidesToThePageOfTheSlotItWasOpenedFor)
{
    game.Tap("GearPanel/Slot3");
    game.Wait("GearsInventoryMenu");
    const auto pager = driver::FindActive("GearsInventoryMenu/UIGridScroller").at(0)->GetComponent<UIGridScroller>();
    const float target = -2 * pager->GetGridCellWidth();
    const auto x = [&] { return pager->scrollPanel->GetTransform().LocalPosition().x; };
    bool passedBetween = false;
    for (int frame = 0; frame < 60; ++frame)
    {
        passedBetween = passedBetween || (x() < -1 && x() > target + 1);
        game.Run(1.0f / 60);
    }
    EXPECT_TRUE(passedBetween);
    EXPECT_NEAR(x(), target, 1);
    EXPECT_EQ(pager->Selected(), 2);
    EXPECT_EQ(driver::FindActive("GearsInventoryMenu/Lit3").size(), 1u);
}

TEST_F(GearScreensTest, EachRowOfAComparisonShowsTheGainInItsOwnStat)
{
    game.Tap("GearPanel/Slot1");
    game.Tap("Sunsplitter");
    game.Run(0.5f);
    const std::string shown = game.Tree();
    for (const char* row : {R"(Row1/Quantity " + 18%")", R"(Row2/Quantity " + 5%")", R"(Row3/Quantity " + 13%")"})
        EXPECT_NE(shown.find(row), std::string::npos) << row;
}

// No screen holds the plain list of one slot's gear, so it is put together here: an item for each free unit, each
// with an icon sized against its item, and a drag on any of them moves the list.
TEST_F(GearScreensTest, ASlotsListHasAnItemForEachFreeUnitWhoseIconFitsItAndWhoseDragsMoveTheList)
{
    const Handle<SceneObject> list = Instantiate(Templates::Build(Json::Parse(R"({"name": "SlotList",
        "components": {"HeroGearInventoryPanel": {"inventoryEmpty": "$Empty", "statDescription": "$About",
            "inventoryHeader": "$Header", "gearInventoryGrid": "$Grid", "gearInventoryPrefab": "$Item",
            "gearScrollView": "$Scroll"}},
        "children": [{"name": "Empty"}, {"name": "About", "active": false},
            {"name": "Header", "components": {"Label": {}}},
            {"name": "Scroll", "components": {"Panel": {}, "ScrollView": {}},
                "children": [{"name": "Grid", "components": {"UIGrid": {"cellWidth": 100}}}]},
            {"name": "Item", "scale": [0.5, 0.5, 0.5],
                "components": {"HeroGearInventoryItem": {"baseColor": "$Base", "borderColor": "$Base",
                    "gearLocator": "$Locator", "gearIconScale": 4}},
                "children": [{"name": "Base", "components": {"UIColorWidget": {}}}, {"name": "Locator"}]}]})")));
    list->GetComponent<HeroGearInventoryPanel>()->Show(1);

    const size_t free = GearManager::Instance().GetAllTokensOwnedForSlot(1).size();
    ASSERT_GT(free, 1u);
    const Handle<Transform> grid = driver::FindActive("SlotList/Scroll/Grid").at(0)->GetTransform();
    ASSERT_EQ(grid->ChildCount(), free);
    std::set<float> columns;
    for (const Handle<Transform>& item : grid->Children())
    {
        const Handle<GearIcon> icon = item->GetObject().GetComponentInChildren<GearIcon>();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->GetTransform().LocalScale(), Vector3::one * 2);
        EXPECT_EQ(item->GetObject().GetComponent<ScrollDrag>()->scrollView, list->GetComponentInChildren<ScrollView>());
        columns.insert(item->LocalPosition().x);
    }
    EXPECT_EQ(columns.size(), free);
    EXPECT_EQ(driver::FindActive("SlotList/About").size(), 1u);
    EXPECT_TRUE(driver::FindActive("SlotList/Empty").empty());
}

TEST_F(GearScreensTest, TheRecycleScreenShowsOnlyThePieceItWasOpenedFor)
{
    game.Tap("GearPanel/Slot1");
    for (const char* piece : {"IronSword", "TwigSword", "IronSword"})
    {
        SCOPED_TRACE(piece);
        game.Tap(piece);
        game.Tap("Recycle");
        game.Wait("HeroGearRecycleMenu");
        game.Run(0.5f);
        const auto locators = driver::FindActive("HeroGearRecycleMenu/Locator");
        ASSERT_EQ(locators.size(), 1u);
        EXPECT_EQ(locators[0]->GetTransform().ChildCount(), 1);
        game.Back();
        game.WaitUntilGone("HeroGearRecycleMenu");
    }
}

// The screen shows what a dismantling would cost and yield, as the server's dismantling of a two-star piece of level
// 1 says, and leaves the sell button as a purchase under way has set it.
TEST_F(GearScreensTest, TheRecycleScreenShowsTheDismantleCostAndKeepsThePurchaseLockOnSelling)
{
    const auto sellIsUsable = [] {
        const auto sell = driver::FindActive("HeroGearRecycleMenu/Sell");
        return sell.size() == 1 && sell[0]->GetComponent<TouchArea>()->Enabled();
    };
    game.Tap("GearPanel/Slot1");
    game.Tap("IronSword");
    game.Tap("Recycle");
    game.Wait("HeroGearRecycleMenu");
    game.Run(0.5f);
    const auto costText = driver::FindActive("HeroGearRecycleMenu/Cost");
    EXPECT_EQ(costText.size(), 1u);
    for (const auto& shown : costText)
        EXPECT_EQ(shown->GetComponent<Label>()->Text(), "Costs 50 coins");
    const auto yield = driver::FindActive("HeroGearRecycleMenu/Yield");
    ASSERT_EQ(yield.size(), 1u);
    EXPECT_EQ(yield[0]->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(sellIsUsable());
    game.Back();
    game.WaitUntilGone("HeroGearRecycleMenu");

    EventManager::NotifyEvent(ButtonLock::lockEvent);
    game.Tap("IronSword");
    game.Tap("Recycle");
    game.Wait("HeroGearRecycleMenu");
    game.Run(0.5f);
    EXPECT_FALSE(sellIsUsable());
    EventManager::NotifyEvent(ButtonLock::unlockEvent);
    EXPECT_TRUE(sellIsUsable());
}

// A reply gives back only the button that was pressed, also when the server refused: here with the workshop open and
// the sell button held by something else.
TEST_F(GearScreensTest, ARecycleReplyGivesBackOnlyThePressedButton)
{
    const auto usable = [](const Handle<SceneObject>& button) { return button->GetComponent<TouchArea>()->Enabled(); };
    game.Tap("GearPanel/Slot1");
    game.Tap("IronSword");
    game.Tap("Recycle");
    game.Wait("HeroGearRecycleMenu");
    game.Run(0.5f);
    EventManager::NotifyEvent(ButtonLock::unlockEvent);
    const Handle<SceneObject> sell = driver::FindActive("HeroGearRecycleMenu/Sell").at(0);
    const Handle<SceneObject> dismantle = driver::FindActive("HeroGearRecycleMenu/Dismantle").at(0);
    sell->GetComponent<ButtonLock>()->OnLock();
    ASSERT_TRUE(usable(dismantle));

    RefuseAndCancel("gear/dismantlegeartoken", [&] { game.Tap("HeroGearRecycleMenu/Dismantle"); });
    EXPECT_TRUE(usable(dismantle));
    EXPECT_FALSE(usable(sell));
    game.Tap("HeroGearRecycleMenu/Dismantle");
    game.WaitUntilGone("HeroGearRecycleMenu");
    EXPECT_EQ(GearManager::Instance().TryGetPlayerGearToken("GEAR.IronSword_1")->Count, 1);
    EXPECT_TRUE(usable(dismantle));
    EXPECT_FALSE(usable(sell));
}

// Selling the piece of the last card leaves one card fewer, and the card that held the cursor is put away without
// being drawn again: the cursor, with its equip button, goes with it rather than staying over an empty place.
TEST_F(GearScreensTest, SellingThePieceOfTheLastCardTakesTheCursorOffThePage)
{
    game.Tap("GearPanel/Slot1");
    game.Wait("GearsInventoryMenu");
    game.Run(1);
    const auto cards = CardsOfPage(1);
    ASSERT_GT(cards.size(), 1u);
    // The gear's icon inside each card bears the gear's name too.
    const std::string last = cards.back()->Name();
    const auto named = driver::FindActive(last);
    game.Tap(fmt::format("{}#{}", last, std::ranges::find(named, cards.back()) - named.begin() + 1));
    ASSERT_EQ(driver::FindActive("GearInventoryCursor").size(), 1u);
    game.Tap("Recycle");
    game.Wait("HeroGearRecycleMenu");
    game.Run(0.5f);
    game.Tap("HeroGearRecycleMenu/Sell");
    game.WaitUntilGone("HeroGearRecycleMenu");
    game.Run(0.5f);

    EXPECT_EQ(CardsOfPage(1).size(), cards.size() - 1);
    EXPECT_TRUE(driver::FindActive("GearInventoryCursor").empty());
}

// A sale asked for while an equip is still on its way cannot be sent; the sell button comes back at once, so that the
// player can sell once the equip has been answered. (The driver's frames wait for every reply, so the equip is sent
// and the sell button pressed within one frame, as a slow connection lets the player do.)
TEST_F(GearScreensTest, ASaleAskedForWhileAnEquipIsOnItsWayGivesTheSellButtonBack)
{
    const auto sellIsUsable = [] {
        const auto sell = driver::FindActive("HeroGearRecycleMenu/Sell");
        return sell.size() == 1 && sell[0]->GetComponent<TouchArea>()->Enabled();
    };
    const auto ironSwords = [] { return GearManager::Instance().TryGetPlayerGearToken("GEAR.IronSword_1")->Count; };
    game.Tap("GearPanel/Slot1");
    game.Tap("IronSword");
    game.Tap("Recycle");
    game.Wait("HeroGearRecycleMenu");
    game.Run(0.5f);
    ASSERT_TRUE(sellIsUsable());

    GearManager::Instance().EquipGear("equip", "viking", Twig, {});
    ASSERT_TRUE(NetworkManager::IsBusy());
    MenuManager::Instance().GetFirst<HeroGearRecycleMenu>()->SellGearPiece();
    EXPECT_TRUE(sellIsUsable());
    ASSERT_TRUE(game.RunUntil([] { return !NetworkManager::IsBusy(); }, 10));
    EXPECT_EQ(Worn(1), Twig);
    EXPECT_EQ(ironSwords(), 2);

    game.Tap("HeroGearRecycleMenu/Sell");
    game.WaitUntilGone("HeroGearRecycleMenu");
    EXPECT_EQ(ironSwords(), 1);
}

// Each gummy cell is named for the order shown, and the names set the order: with equal names so far, the shorter one
// comes later, as its name goes on with a full stop.
TEST_F(GearScreensTest, GummyCellsAreNamedAndPlacedByTheFieldsOfTheSortOrder)
{
    // Without the star shards, which come first by name, the elemental gummies are in view.
    for (const auto& [id, gummy] : Database::Instance().GetItem<GummiesDatabaseItem>().Gummies)
        if (gummy.IsHero())
            Game::user()->RemoveInventory("GUMMIES." + id, GummyManager::Instance().GetNumGummies(id), "Test");
    const auto firstPlace = [](const std::string& name) {
        std::optional<std::pair<float, float>> first;
        for (const auto& cell : driver::FindActive("UIGummySelect/" + name))
        {
            const Vector3 at = cell->GetTransform().Position();
            first = std::min(first.value_or(std::pair(-at.y, at.x)), std::pair(-at.y, at.x));
        }
        return first;
    };
    struct Case
    {
        int sortPresses;
        std::string before, after;
    };
    const Case cases[] = {
        {0, "a.097500.097500.earth.Earth Jumbo Gummy", "a.097500.097500.fire.Fire Jumbo Gummy"},
        {1, "a.Earth Gummy Drop.099900.earth.Earth Gummy Drop", "a.Earth Gummy.099500.earth.Earth Gummy"},
        {1, "a.Earth Gummy.099500.earth.Earth Gummy", "a.Earth Jumbo Gummy.097500.earth.Earth Jumbo Gummy"},
        {2, "a.earth.097500.earth.Earth Jumbo Gummy", "a.earth.099500.earth.Earth Gummy"},
    };
    for (const Case& order : cases)
    {
        SCOPED_TRACE(order.before);
        MenuManager::Instance().PushIfNoneExist<UIGummySelect>({}, true);
        game.Wait("UIGummySelect");
        game.Run(0.5f);
        for (int i = 0; i < order.sortPresses; ++i)
            game.Tap("Sort");
        game.Run(0.5f);
        const auto before = firstPlace(order.before);
        const auto after = firstPlace(order.after);
        ASSERT_TRUE(before && after);
        EXPECT_LT(*before, *after);
        game.Back();
        game.WaitUntilGone("UIGummySelect");
    }
}

// Room in the gummy jar is paid for on the device and saved afterwards; a player short of coins is offered more.
TEST_F(GearScreensTest, GummySlotsThatThePlayerCannotAffordAreNotAdded)
{
    User& me = *Game::user();
    const int cost = Database::Instance().GetItem<GummiesDatabaseItem>().AddGummyInventoryCost;
    me.RemoveInventory(ItemIds::SoftCurrency, me.SoftCurrencyBalance() - cost + 1, "Test");
    const int slots = me.currentGummySlotCount();
    MenuManager::Instance().PushIfNoneExist<UIGummySelect>({}, true, [] { UIAddGummyInventory::Open(); });
    game.Wait("UIAddGummyInventory");
    game.Run(0.5f);
    game.Tap("Buy");
    game.Wait("UINotEnoughPopup");
    EXPECT_EQ(me.currentGummySlotCount(), slots);
    EXPECT_EQ(me.SoftCurrencyBalance(), cost - 1);

    game.Back();
    game.WaitUntilGone("UINotEnoughPopup");
    me.AddInventory(ItemIds::SoftCurrency, 1, "Test");
    game.Tap("Overflow");
    game.Tap("Slots");
    game.Wait("UIAddGummyInventory");
    game.Run(0.5f);
    game.Tap("Buy");
    game.WaitUntilGone("UIAddGummyInventory");
    EXPECT_GT(me.currentGummySlotCount(), slots);
    EXPECT_EQ(me.SoftCurrencyBalance(), 0);
}

} // namespace
} // namespace glimmets
