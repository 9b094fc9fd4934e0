/*
 * Plays the hero screens like a user, with taps, waits, steps back and simulated seconds, and
 * compares the player's records before and after. Tests open the hero's page, the summon screen or
 * the portals, start an upgrade or a pull, and let its presentation run or cut it short before
 * looking at the outcome. Server faults are armed before the step that sends the request, or they
 * would miss it. game.Tap goes by the names of scene objects, while TapAt presses a spot given as
 * shares of the screen.
 */
#include "driver/Audit.h"
#include "driver/Driver.h"
#include "driver/SceneSearch.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/creation/ActorManager.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/HeroProfilePanel.h"
#include "game/heroes/detail/feeding/HeroImprovementPanel.h"
#include "game/heroes/detail/stats/StatIncrease.h"
#include "game/heroes/detail/upgrades/HeroEvoPanel.h"
#include "game/heroes/find/HeroFindMissions.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/pulls/PortalPullDatabaseItem.h"
#include "game/heroes/pulls/PortalPullPopup.h"
#include "game/heroes/summon/MachineSequence.h"
#include "game/heroes/summon/SummonNewHero.h"
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"
#include "game/items/ItemGroup.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/menus/MenuManager.h"
#include "server/LocalServer.h"
#include "support/StockPlayerTest.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

using Tab = HeroDetailMenu::PanelType;

// Numbers in the tests rest on the stock player "collector", whose viking stands at evolution
// level 4 and four stars, one step below the top of both.
class ProgressionScreensTest : public StockPlayerTest
{
protected:
    ProgressionScreensTest() : StockPlayerTest("collector") {}

    static std::shared_ptr<GlimmetLevelProfileData> Record(const std::string& tag)
    {
        return GlimmetManager::Instance().GetGlimmetLevelData(tag);
    }

    static int Coins() { return Game::user()->SoftCurrencyBalance(); }

    // With fromAdvert the screen sends its summon request without a tap, so a refusal meant for
    // that request has to be armed before this call.
    void OpenSummon(bool fromAdvert)
    {
        MenuManager::Instance().Push<SummonNewHero>(std::make_shared<SummonNewHero::Context>("unicorn", fromAdvert));
        game.Wait("SummonNewHero");
    }

    static OrderedMap<std::string, int> Skills(const std::string& tag)
    {
        return GlimmetManager::Instance().GetGlimmetSkills(tag)->GetUpgradedSkillLevels();
    }

    void FinishPresentation()
    {
        game.Tap("HeroUpgradeSequence/Continue");
        game.WaitUntilGone("HeroUpgradeSequence", 2);
        game.Wait("HubBankNav", 1);
    }

    /// The place of the portal's machine, which the stage moves out into the world, away from the interface.
    static Handle<SceneObject> MachineLocator() { return SceneObject::Find("Detail")->FindDescendant("Machine"); }

    /// The machine in `locator` once it shows.
    static Handle<SceneObject> ShownMachine(const Handle<SceneObject>& locator)
    {
        // The handle is empty both while nothing hangs under the locator and while the machine is
        // there but inactive, which can happen because the stage keeps it between pulls.
        if (locator->GetTransform().ChildCount() == 0)
            return {};
        SceneObject& machine = locator->GetTransform().GetChild(0)->GetObject();
        return machine.ActiveSelf() ? Handle<SceneObject>(machine) : Handle<SceneObject>{};
    }
};

TEST(StatIncreaseTest, GainsAreShownAsSharesOrAsPoints)
{
    // 200 to 230 is a gain of 30 / 200, or 15%, while 0.05 to 0.075 is shown as the plain
    // difference of 2.5 points. The outer parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    EXPECT_EQ((StatIncrease{"", 200, 230, StatIncrease::IncreaseType::Relative}.ModifierString()), "+15%");
    EXPECT_EQ((StatIncrease{"", 0.05f, 0.075f, StatIncrease::IncreaseType::Absolute}.ModifierString()), "+2.5%");
}

// Each moment gets a hero of its own, so that none starts from the result of an earlier evolution.
// Back does the skipping, and Continue must then follow within 0.2 seconds.
TEST_F(ProgressionScreensTest, AnEvolutionSkippedAtAnyMomentEndsWithTheNewModelOnTheStage)
{
    // From before the first model has loaded until after the swap.
    for (const auto& [tag, seconds] : {std::pair{"viking", 0.f}, {"astro", 0.7f}, {"blizzard", 2.f}})
    {
        SCOPED_TRACE(tag);
        const int before = Record(tag)->EvoLevel();
        HeroDetailMenu::Open(tag, Tab::Evo);
        game.Tap("Evolve");
        game.Wait("HeroUpgradeSequence");
        game.Run(seconds);
        game.Back();
        game.Wait("HeroUpgradeSequence/Continue", 0.2f);
        FinishPresentation();
        game.Run(1);
        EXPECT_EQ(Record(tag)->EvoLevel(), before + 1);
        EXPECT_TRUE(PortalStage::Instance().HeroVisualizer->IsActorVisualizationLoaded());
        // Stage and visualizer both refer to an actor, and a skip in the middle of the swap must
        // not leave them with different ones.
        EXPECT_EQ(PortalStage::Instance().GetActor(), PortalStage::Instance().HeroVisualizer->GetActor());
        game.Back();
        game.WaitUntilGone("HeroDetailMenu");
    }
}

// Both taps go to the same spot with no wait in between, so the second comes while the first
// evolution is under way. One level and not two must be gained.
TEST_F(ProgressionScreensTest, ATapOnEvolveWhileAnEvolutionIsUnderWayDoesNothing)
{
    HeroDetailMenu::Open("viking", Tab::Evo);
    game.Wait("Evolve");
    game.Run(1);
    const int before = Record("viking")->EvoLevel();
    const std::vector<ShownItem> shown = driver::VisibleItems();
    // Objects without a touch area are given an empty name here, so a label or picture called
    // Evolve can't be taken for the button.
    const auto evolve = std::ranges::find(
        shown, "Evolve", [](const ShownItem& item) { return item.touchArea ? item.object->Name() : ""; });
    ASSERT_NE(evolve, shown.end());
    const Vector2 pixel = evolve->ScreenRect().Center();
    // TapAt wants shares of the screen with the vertical axis turned round: a pixel at a quarter
    // of the height becomes 0.75.
    const Vector2 place{pixel.x / Screen::Size().x, 1 - pixel.y / Screen::Size().y};
    game.TapAt(place);
    game.TapAt(place);
    game.Wait("HeroUpgradeSequence");
    EXPECT_EQ(Record("viking")->EvoLevel(), before + 1);
}

TEST_F(ProgressionScreensTest, ASecondPreloadOfTheNewModelReplacesTheFirstOnItsWay)
{
    HeroDetailMenu::Open("astro", Tab::Evo);
    game.Wait("Evolve");
    game.Run(2);
    const auto menu = MenuManager::Instance().GetFirst<HeroDetailMenu>();
    const size_t heroes = ActorManager::Instance().GetActorsByTag("astro").size();
    // The screen's assets are still loading when the second preload replaces the first.
    AssetsRegistrar::LoadAssets(menu, {"UI/Arena/ArenaPauseMenu"}, {});
    ASSERT_TRUE(AssetsRegistrar::IsBucketLoading(menu));
    menu->PreloadNewActorModel();
    menu->PreloadNewActorModel();
    ASSERT_TRUE(game.RunUntil([&] { return !menu->IsPreloadingActor(); }, 5));
    // A late actor from the first preload would turn up in this extra second and make the count
    // two higher instead of one.
    game.Run(1);
    EXPECT_EQ(ActorManager::Instance().GetActorsByTag("astro").size(), heroes + 1);
}

TEST_F(ProgressionScreensTest, ASecondStarUpCountsOnFromTheFirst)
{
    HeroDetailMenu::Open("blizzard", Tab::StarUp);
    game.Wait("StarUp");
    const auto menu = MenuManager::Instance().GetFirst<HeroDetailMenu>();
    // Read before the star-up, because the actor's figures change with it. The value promised here
    // has to be the one from which the next star counts.
    const float promised = StatIncrease::GetForStarUp(*menu->DataOnlyActor()).at(0).To;
    game.Tap("StarUp");
    game.Run(0.5f);
    // A touch in the middle of the screen cuts the presentation short, which is why Continue is
    // expected so soon.
    game.TapAt({0.5f, 0.5f});
    game.Wait("HeroUpgradeSequence/Continue", 0.2f);
    FinishPresentation();
    EXPECT_FLOAT_EQ(StatIncrease::GetForStarUp(*menu->DataOnlyActor()).at(0).From, promised);
}

// With every star earned there are no shards left to collect: the tab shows no count of them, neither right after the
// last star (when the count was that of the star before) nor when the tab or the hero is opened again.
TEST_F(ProgressionScreensTest, AHeroWithEveryStarShowsNoShardsStillToCollect)
{
    HeroDetailMenu::Open("viking", Tab::StarUp);
    ASSERT_EQ(Record("viking")->StarRating(), GlimmetLevelProfileData::MaxStarRating - 1);
    game.Tap("StarUp");
    game.Run(0.5f);
    game.TapAt({0.5f, 0.5f});
    game.Wait("HeroUpgradeSequence/Continue", 0.2f);
    FinishPresentation();
    ASSERT_EQ(Record("viking")->StarRating(), GlimmetLevelProfileData::MaxStarRating);
    // Called for three ways of arriving at the tab; the trace tells which of them failed.
    const auto noShardCount = [&](const char* when) {
        SCOPED_TRACE(when);
        game.Expect("Every star earned!");
        EXPECT_TRUE(driver::FindActive("HeroStarUpPanel/Shards").empty());
        EXPECT_TRUE(driver::FindActive("HeroStarUpPanel/StarUp").empty());
    };
    noShardCount("after the last star");
    game.Tap("EvoTab");
    game.Tap("StarsTab");
    noShardCount("on the tab again");
    game.Back();
    game.WaitUntilGone("HeroDetailMenu");
    HeroDetailMenu::Open("viking", Tab::StarUp);
    game.Run(1);
    noShardCount("on the hero's page again");
}

TEST_F(ProgressionScreensTest, ACancelledRequestChangesNothingAndCanBeMadeAgain)
{
    game.AllowError("400");
    const int coins = Coins();
    HeroDetailMenu::Open("viking");
    // Both upgrades send requests that match "heroUpgrade/", so one pattern serves for the two.
    // The refusal is armed anew in each round because it is spent on a single request.
    for (const auto& [tab, button] : {std::pair{"EvoTab", "Evolve"}, {"StarsTab", "StarUp"}})
    {
        RefuseOnce("heroUpgrade/");
        game.Tap(tab);
        game.Tap(button);
        CancelErrorDialog();
        game.WaitUntilGone("HeroUpgradeSequence", 0);
    }
    EXPECT_EQ(Record("viking")->EvoLevel(), 4);
    EXPECT_EQ(Record("viking")->StarRating(), 4);

    OpenSummon(false);
    RefuseOnce("heroUpgrade/");
    game.Tap("SummonNewHero/Summon");
    CancelErrorDialog();
    EXPECT_EQ(Coins(), coins);
    game.Tap("SummonNewHero/Summon");
    game.Wait("SummonCompletePopup");
    EXPECT_TRUE(GlimmetManager::Instance().ContainsGlimmet("unicorn"));
}

// The panel keeps its button off after a failure, so the way back to the upgrade is to open the panel again.
TEST_F(ProgressionScreensTest, ARefusedSkillUpgradeChangesNothingAndCanBeMadeAgain)
{
    game.AllowError("400");
    const int coins = Coins();
    const auto skills = Skills("viking");
    HeroDetailMenu::Open("viking");
    game.Tap("SkillsTab");
    for (bool refused : {true, false})
    {
        game.Tap("Skill1");
        game.Wait("HeroSkillDetailPanel");
        game.Run(0.5f);
        if (refused)
            RefuseOnce("ability/");
        game.Tap("Upgrade");
        if (refused)
        {
            CancelErrorDialog();
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(Skills("viking"), skills);
            game.Tap("HeroSkillDetailPanel/Close");
            game.WaitUntilGone("HeroSkillDetailPanel");
        }
    }
    game.Expect("At level 3");
    EXPECT_NE(Skills("viking"), skills);
    EXPECT_LT(Coins(), coins);
}

// A grey Evolve lists what is missing as a sentence: one of a material is named once, and the last two are joined by
// "and".
TEST_F(ProgressionScreensTest, AGreyEvolveListsTheMissingMaterialsAsASentence)
{
    const HeroEvoPanel::Costs costs = HeroEvoPanel::GetMaterialCosts("viking");
    ASSERT_GE(costs.size(), 2u);
    ASSERT_GE(costs[1].Cost, 2);
    // Leaves one fewer than needed: with 10 available and a cost of 4 it removes 7 and keeps 3.
    // The second material is removed altogether, so its whole cost is missing, and as that is at
    // least 2 the sentence needs the plural.
    EvoMaterialsManager::RemoveEvoMaterial(costs[0].MaterialTag, "test", costs[0].Available - costs[0].Cost + 1);
    EvoMaterialsManager::RemoveEvoMaterial(costs[1].MaterialTag, "test", costs[1].Available);
    HeroDetailMenu::Open("viking", Tab::Evo);
    game.Run(1);
    game.Tap("Evolve");
    game.Wait("SimpleMessagePopup", 1);
    game.Expect(fmt::format("takes 1 more {} and {} more {}s.", LocalizeUtils::GetString(costs[0].MaterialTag),
                            costs[1].Cost, LocalizeUtils::GetString(costs[1].MaterialTag)));
    game.Audit();
}

// A grey Evolve of a hero in its final form says so, and its title does not promise more to come.
TEST_F(ProgressionScreensTest, AGreyEvolveOfAHeroInItsFinalFormSaysItIsFullyEvolved)
{
    HeroDetailMenu::Open("viking", Tab::Evo);
    game.Tap("Evolve");
    game.Run(0.5f);
    game.TapAt({0.5f, 0.5f});
    game.Wait("HeroUpgradeSequence/Continue", 0.2f);
    FinishPresentation();
    // An empty list of costs is how the final form shows, so this confirms that one evolution was
    // enough to get there.
    ASSERT_TRUE(HeroEvoPanel::GetMaterialCosts("viking").empty());
    game.Tap("Evolve");
    game.Wait("SimpleMessagePopup", 1);
    const auto title = driver::FindActive("SimpleMessagePopup/Title");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title.front()->GetComponentInChildren<Label>()->Text(), "Fully evolved");
    game.Expect("This hero has reached its final form.");
    game.Audit();
}

// The hammers on the two upgrade tabs are for developers: each gives exactly what the next step lacks.
TEST_F(ProgressionScreensTest, TheUpgradeTabsDeveloperButtonsGiveWhatTheNextStepLacks)
{
    // Stocks are emptied first, so that what the button gives has to equal the full cost and an
    // excess would show.
    for (const auto& cost : HeroEvoPanel::GetMaterialCosts("viking"))
        EvoMaterialsManager::RemoveEvoMaterial(cost.MaterialTag, "test", cost.Available);
    HeroDetailMenu::Open("viking", Tab::Evo);
    game.Tap("AddEvos");
    // The amounts are those at the time of asking, so they are fetched again after the button has
    // added to them.
    const HeroEvoPanel::Costs costs = HeroEvoPanel::GetMaterialCosts("viking");
    ASSERT_FALSE(costs.empty());
    for (const auto& cost : costs)
        EXPECT_EQ(cost.Available, cost.Cost) << cost.MaterialTag;

    const int nextStar = Record("viking")->StarRating() + 1;
    // Coins and shards go down to zero, which makes the needs of the next star the exact balances
    // expected afterwards.
    Game::user()->RemoveInventory(ItemIds::SoftCurrency, Coins(), "test");
    GummyManager::Instance().RemoveGummy(HeroLookup::ShardId("viking"), "test", HeroLookup::ShardsOwned("viking"));
    game.Tap("StarsTab");
    game.Tap("AddRequirements");
    EXPECT_EQ(Coins(), HeroLookup::CoinsNeeded("viking", nextStar));
    // Whatever else the player had goes, to make room.
    EXPECT_EQ(GummyManager::Instance().GetNumGummies(), HeroLookup::ShardsNeeded("viking", nextStar));
    EXPECT_EQ(HeroLookup::ShardsOwned("viking"), HeroLookup::ShardsNeeded("viking", nextStar));
    game.Tap("StarUp");
    game.Wait("HeroUpgradeSequence");
}

TEST_F(ProgressionScreensTest, AFeedingWhoseSaveReplyIsLostEndsAndIsChargedOnce)
{
    const int gummies = GummyManager::Instance().GetNumGummies();
    const int xp = Record("viking")->Xp();
    // Just the answer to the save is lost, not the save itself, so the client's repeat must not
    // take a second gummy.
    Server().GetFaults().Add({.kind = server::Fault::Kind::DropReply, .match = "changeItemsAndSaveData"});
    HeroDetailMenu::Open("viking");
    game.Tap("Feed");
    game.Wait("HeroImprovementPanel");
    game.Run(0.6f);
    game.TapAt({0.15f, 0.7f});
    game.Tap("Eat");
    // Either the client gets through by itself or it puts up the error dialog. Both are accepted,
    // and the dialog alone needs a tap.
    ASSERT_TRUE(
        game.RunUntil([] { return !NetworkManager::IsBusy() || NetworkManager::Instance()->IsUIShowing(); }, 30));
    if (NetworkManager::Instance()->IsUIShowing())
        game.Tap("ConnectionErrorPopup/Retry");
    game.Tap("Done");
    game.WaitUntilGone("HeroImprovementPanel");
    EXPECT_EQ(Server().GetFaults().Struck(), 1);
    EXPECT_EQ(GummyManager::Instance().GetNumGummies(), gummies - 1);
    EXPECT_GT(Record("viking")->Xp(), xp);
    const Holdings onServer = OnServer();
    ExpectSameHoldings(onServer, HoldingsInGame(onServer));
}

TEST_F(ProgressionScreensTest, TheFeedingSheetLiesInTheProfilePageAndHoldsTheHerosRecord)
{
    HeroDetailMenu::Open("viking");
    game.Tap("Feed");
    game.Wait("HeroImprovementPanel");
    const auto sheet = MenuManager::Instance().GetFirst<HeroImprovementPanel>();
    const auto profile = MenuManager::Instance().GetFirst<HeroDetailMenu>()->GetComponentInChildren<HeroProfilePanel>();
    ASSERT_TRUE(sheet && profile);
    EXPECT_TRUE(sheet->GetTransform().IsChildOf(profile->GetTransform()));
    EXPECT_EQ(sheet->GetTransform().Parent()->Name(), "FeedSpot");
    // The sheet must hold the very record that the player's data holds, not a copy, or feeding
    // would change something that the rest of the game doesn't see.
    EXPECT_EQ(sheet->ContextAs<HeroImprovementPanel::Context>()->LevelProfileData, Record("viking"));
    game.Tap("Done");
    game.WaitUntilGone("HeroImprovementPanel");
}

// Opened from an advert, the screen sends the summon by itself, and that request is refused and
// cancelled here. The manual then covers the screen and Back shows it again, after which a tap on
// Summon makes the request. In the end no coins may be missing.
TEST_F(ProgressionScreensTest, AnAdvertsHeroIsPaidForOnceHoweverOftenItsScreenShows)
{
    game.AllowError("400");
    const int coins = Coins();
    RefuseOnce("heroUpgrade/");
    OpenSummon(true);
    CancelErrorDialog();
    game.Tap("Help");
    game.Wait("HowToManual");
    game.Run(1);
    game.Back();
    game.Tap("SummonNewHero/Summon");
    game.Tap("SummonCompletePopup/Exit");
    game.Wait("LandingPage");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(HeroLookup::ShardsOwned("unicorn"), 150);
}

TEST_F(ProgressionScreensTest, FeedingPastTheTopLevelAsksFirstAndThenRefusesMore)
{
    const auto& table = Database::Instance().GetItem<XPLevelTableDatabaseItem>();
    // Puts the viking 10 XP below the top level. The warning about 3740 wasted XP follows from
    // that: the chosen food is worth 3750, of which 10 still count.
    Record("viking")->ApplyXp("viking", table.GetXpRequirementForLevel(table.MaxLevel()) - Record("viking")->Xp() - 10);
    const int gummies = GummyManager::Instance().GetNumGummies();
    HeroDetailMenu::Open("viking");
    game.Tap("Feed");
    game.Run(1);
    game.TapAt({0.15f, 0.7f});
    // The first gummy already passes the top level, so this second one isn't taken; that is why
    // the count falls by one in the end.
    game.TapAt({0.35f, 0.7f});
    game.Tap("Eat");
    game.Expect("3740 XP would go to waste");
    // Left goes back without eating, Right eats in spite of the waste.
    game.Tap("GenericDialog/Left");
    game.WaitUntilGone("GenericDialog");
    EXPECT_EQ(GummyManager::Instance().GetNumGummies(), gummies);

    game.Tap("Eat");
    game.Tap("GenericDialog/Right");
    game.Expect("Level 50/50");
    EXPECT_EQ(GummyManager::Instance().GetNumGummies(), gummies - 1);
}

TEST_F(ProgressionScreensTest, APullSpendsItsTicketOrItsPriceAndLeavesNothingToGrantAgain)
{
    // Takes away all but one ticket, so the free pull uses the last and the next pull has to be
    // paid with coins.
    Game::user()->RemoveInventory("INVENTORY.SUMMON", 19, "test");
    const int coins = Coins();
    game.Tap("Portals");
    for (const char* button : {"Soft/Free", "Soft/Paid"})
    {
        const int gummies = GummyManager::Instance().GetNumGummies();
        game.Tap(button);
        game.Back();
        game.Wait("RewardListPopup");
        EXPECT_GT(GummyManager::Instance().GetNumGummies(), gummies);
        // The rewards are in the player's stock by the time the list shows them, so nothing may
        // stay pending, or it could be granted a second time.
        EXPECT_TRUE(Game::user()->GetAllPendingRewards().empty());
        game.Run(12);
        game.Tap("RewardListPopup/Continue");
    }
    EXPECT_EQ(Game::user()->GetInventoryAmount("INVENTORY.SUMMON"), 0);
    EXPECT_EQ(Coins(), coins - 2500);
}

TEST_F(ProgressionScreensTest, ATouchDoesNotCutAPullsPresentationShort)
{
    game.Tap("Portals");
    game.Tap("Soft/Free");
    // Looked up straight after the tap, because once the stage has moved it away a search under
    // "Detail" would no longer find it.
    const Handle<SceneObject> locator = MachineLocator();
    const auto machineIsOn = [&] { return bool(ShownMachine(locator)); };
    ASSERT_TRUE(game.RunUntil(machineIsOn, 10));
    game.TapAt({0.05f, 0.5f});
    game.Run(0.2f);
    EXPECT_TRUE(machineIsOn());
    EXPECT_FALSE(MenuManager::Instance().IsMenuTypeInStack<RewardListPopup>());
    game.Wait("RewardListPopup");
}

// The stage keeps the machine and the ball between pulls, so a second pull loads neither template again.
TEST_F(ProgressionScreensTest, ASecondPullReusesTheMachineAndLoadsNoTemplate)
{
    game.Tap("Portals");
    const Handle<PortalPullSequence> sequence = PortalStage::Instance().GetComponent<PortalPullSequence>();
    const auto templatesHeld = [&] {
        // Buckets are listed by the object that owns them, and the sequence is compared as a
        // Tracked, hence the cast. Loading and loaded assets are added up, so the count doesn't
        // depend on how far loading has come.
        for (const auto& [owner, bucket] : AssetsRegistrar::Instance().Buckets())
            if (owner.Get() == static_cast<Tracked*>(sequence.Get()))
                return bucket->loadingAssets.size() + bucket->loadedAssets.size();
        return size_t(0);
    };
    Handle<SceneObject> firstMachine;
    // Two templates, those of the machine and the ball, are held in the first pull and none in the
    // second.
    for (const size_t held : {2u, 0u})
    {
        SCOPED_TRACE(held);
        game.Tap("Soft/Free");
        const Handle<SceneObject> locator = MachineLocator();
        ASSERT_TRUE(game.RunUntil([&] { return bool(ShownMachine(locator)); }, 10));
        EXPECT_EQ(templatesHeld(), held);
        const Handle<SceneObject> machine = ShownMachine(locator);
        // In the first round this stores the machine and compares it with itself; in the second
        // the machine must be that same object.
        EXPECT_EQ(machine, firstMachine ? firstMachine : (firstMachine = machine));
        game.Wait("RewardListPopup");
        game.Run(12);
        game.Tap("RewardListPopup/Continue");
    }
}

TEST_F(ProgressionScreensTest, EachDropOfAPullHasItsOwnPoolAndEveryOfferedDropExists)
{
    RewardSpecWithWeightDTO once;
    once.id = "GUMMIES.Fire_SML";
    // A single entry that can drop once, in two drops of three pulls: separate pools yield one
    // reward each, two in all, where a shared pool would yield one.
    once.amount = once.weight = once.maxDrops = 1;
    PortalPullSet set;
    set.drops.assign(2, {.pulls = 3, .weightedRewardDefinition = {"Once", {{once}}}});
    EXPECT_EQ(PortalPullPopup::RollRewards(set).size(), 2u);

    for (PortalPullSet offered : Database::Instance().GetItem<PortalPullDatabaseItem>().Pulls())
    {
        // Each entry can be drawn once, so this empties every pool.
        size_t entries = 0;
        for (PortalPullSet::Drop& drop : offered.drops)
        {
            drop.pulls = 100;
            // The assignment has the value 1, so the sum grows by one for each entry. A result
            // short of that sum means that an offered entry could not be rolled.
            for (RewardSpecWithWeightDTO& entry : *drop.weightedRewardDefinition.possibilites)
                entries += size_t(entry.maxDrops = 1);
        }
        EXPECT_EQ(PortalPullPopup::RollRewards(offered).size(), entries) << offered.name;
    }
}

// A portal's card names the grades of crystal that it gives, and no other, so that a player who opens it for what the
// card promised finds it among the rewards.
TEST_F(ProgressionScreensTest, APortalsCardNamesTheMaterialsThatItGives)
{
    const auto& materials = Database::Instance().GetItem<EvoMaterialDatabaseItem>();
    const auto lower = [](std::string text) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold, so
        // the characters go through unsigned char.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    const auto& pulls = Database::Instance().GetItem<PortalPullDatabaseItem>().Pulls();
    ASSERT_FALSE(pulls.empty());
    for (const PortalPullSet& set : pulls)
    {
        SCOPED_TRACE(set.name);
        std::set<size_t> grades;
        for (const PortalPullSet::Drop& drop : set.drops)
            for (const RewardSpecWithWeightDTO& entry : *drop.weightedRewardDefinition.possibilites)
            {
                // Cuts off the part before the dot: "EVOMATERIALS.Fire1" becomes "Fire1". An id
                // without a dot stays whole, as npos + 1 is 0.
                const std::string material = entry.id.substr(entry.id.find('.') + 1);
                if (entry.id.starts_with("EVOMATERIALS.") && materials.IsMaterial(material))
                {
                    const auto group = materials.GetAllMaterialsFromSameGroup(material);
                    // A material's grade is its place in its group, counted from 0.
                    grades.insert(size_t(std::ranges::find(group, material) - group.begin()));
                }
            }
        const std::string body = lower(LocalizeUtils::GetString("PORTALPULL_BODY_" + lower(set.name)));
        for (size_t grade = 0; grade < 3; ++grade)
        {
            const std::string name = lower(LocalizeUtils::GetString("EVO_MAT_GRADE_" + std::to_string(grade)));
            // Checked in both directions: a grade that the portal gives must be named, and one
            // that it doesn't give must not appear.
            EXPECT_EQ(body.find(name) != std::string::npos, grades.contains(grade)) << body << " / " << name;
        }
    }
}

TEST_F(ProgressionScreensTest, AMissionFoundForShardsLeadsBackThroughItsMapToTheHub)
{
    // Opens all missions first, so that the way from the popup doesn't depend on how far the
    // player has come.
    BattleManager::CheatUnlockAllMissions();
    HeroDetailMenu::Open("viking", Tab::StarUp);
    game.Tap("Find");
    game.Tap("Go");
    // Go leads to the battle's start screen with the campaign map behind it, so two steps back
    // pass through both to the hub.
    for (const char* screen : {"BattleStartMenu", "CampaignHexMapMenu"})
    {
        game.Wait(screen);
        game.Run(1);
        game.Back();
    }
    game.Wait("LandingPage");
}

TEST_F(ProgressionScreensTest, TheWhereToFindPopupGrowsWithItsMissionsUpToAScrollingList)
{
    const std::vector<std::string> found =
        BattleManager::Data()->GetAllTilesRewardingEnumerator(ItemGroups::gummies.IdOf(HeroLookup::ShardId("viking")));
    ASSERT_FALSE(found.empty());
    const auto popupHeight = [&](size_t missions) {
        const auto context = std::make_shared<HeroFindMissions::Context>();
        context->Title = "Viking shards";
        // One real mission repeated makes a list of the wanted length, so the heights differ by
        // the count alone.
        context->Missions.assign(missions, found.front());
        MenuManager::Instance().Push<HeroFindMissions>(context);
        game.Wait("HeroFindMissions");
        game.Run(0.5);
        const auto menu = MenuManager::Instance().GetFirst<HeroFindMissions>();
        const float height = menu->GetObject().FindDescendant("Frame")->GetComponent<Widget>()->Size().y;
        game.Tap("HeroFindMissions/Close");
        game.WaitUntilGone("HeroFindMissions");
        return height;
    };
    const float none = popupHeight(0), one = popupHeight(1), two = popupHeight(2);
    EXPECT_LT(none, one);
    EXPECT_GT(two - one, 100.0f);
    // Nine and twelve missions are both past the limit, where the frame stops growing and the list
    // scrolls instead.
    EXPECT_EQ(popupHeight(9), popupHeight(12));
    EXPECT_GT(popupHeight(9), two);
}

} // namespace
} // namespace glimmets
