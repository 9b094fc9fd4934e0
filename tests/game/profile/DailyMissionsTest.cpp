#include "driver/Driver.h"
#include "driver/SceneSearch.h"
#include "driver/TapTarget.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/maps/menus/HexMapMenu.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/daily/DailyMissionsManager.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/tutorial/FTUEManager.h"
#include "game/ui/tutorial/FTUEMenu.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

// A shopper past the store's advert, on the daily missions screen once it has come in.
void OpenDailies(driver::Driver& game)
{
    game.Wait("AdvertMenu");
    game.Tap("Continue");
    game.Tap("Dailies");
    game.Wait("DailyMissionsMenu");
    game.Run(0.5f);
}

// Presses and lets go at once at the middle of what goes by the name, as a mouse click does, stamped with its moment.
void ClickOn(const std::string& name)
{
    const driver::TapTarget target = driver::TapTarget::Find(name);
    if (!target.pixel)
        throw driver::DriveError(fmt::format("{} is out of reach: {}", name, target.obstacle));
    Input::PostPress(*target.pixel);
    Input::PostRelease(*target.pixel);
}

class DailyMissionsTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        DailyMissionsManager::Instance().Initialize();
    }

    static DailyMissionsProfileDataManager& Daily() { return DailyMissionsProfileDataManager::Instance(); }
};

TEST_F(DailyMissionsTest, AMissionPaysOnceAndOnlyWhenCompleted)
{
    const DailyMissionsData::Mission& mission = Item<DailyMissionsData>().Missions().at("PlayBattle");
    const int itemsBefore = Me().GetInventoryAmount(mission.VirtualItemName);
    Daily().SetDailyMissionCollected(mission.Id);
    EXPECT_EQ(Me().SoftCurrencyBalance(), 0);

    Daily().SetDailyMissionCompleted(mission.Id);
    EXPECT_EQ(Daily().GetNumberOfReadyToClaimDailyMissions(), 1);
    Daily().SetDailyMissionCollected(mission.Id);
    // The hub was busy with the first save, so the second follows by itself.
    ASSERT_TRUE(Await([&] { return AmountOnServer(ItemIds::SoftCurrency) > 0; }));

    StartAgain();
    Daily().SetDailyMissionCollected(mission.Id);
    EXPECT_EQ(Me().SoftCurrencyBalance(), mission.CurrencyReward);
    EXPECT_EQ(Me().GetPlayerXPAmount(), mission.XPReward);
    EXPECT_EQ(Me().GetInventoryAmount(mission.VirtualItemName), itemsBefore + mission.VirtualItemCount);
}

TEST_F(DailyMissionsTest, AMissionThatIsNoLongerDefinedDoesNotBlockTheFinalReward)
{
    const int defined = Daily().getNumberOfTotalMissions();
    Daily().AddDailyMissionToList("Retired");
    EXPECT_EQ(Daily().getNumberOfTotalMissions(), defined);
    for (const std::string& id : Daily().GetDailyMissionsList())
    {
        EXPECT_FALSE(Daily().IsMetaRewardReadyToBeCollected());
        Daily().SetDailyMissionCompleted(id);
        Daily().SetDailyMissionCollected(id);
    }
    EXPECT_TRUE(Daily().IsMetaRewardReadyToBeCollected());
    Daily().SetMetaRewardCollected();
    Daily().SetMetaRewardCollected();
    EXPECT_EQ(Me().HardCurrencyBalance(), 10);
}

TEST_F(DailyMissionsTest, ASaveAfterMidnightStillBelongsToTheOldDay)
{
    Daily().SetDailyMissionCompleted("LevelUp");
    ASSERT_TRUE(AwaitIdle());
    Clock::Skip(TimeSpan::FromDays(1));
    Daily().SetDailyMissionCollected("LevelUp");
    Daily().SetMetaRewardCollected();
    ASSERT_TRUE(Save());

    StartAgain();
    EXPECT_EQ(Daily().getCompletedMissionsCount(), 0);
    EXPECT_FALSE(Daily().isDailyMissionCollected("LevelUp"));
    EXPECT_FALSE(Daily().IsMetaRewardCollected());
}

TEST_F(DailyMissionsTest, ADamagedRepetitionCountStartsAgainFromNothing)
{
    const std::string today = Clock::Today().ToString();
    NetworkManager::DataServer()->PlayerData().LoadProfileData(
        "DailyMissionsProfileData.DailyMissions",
        fmt::format(R"(<ProfileData><LevelUp date="{0}"/><SellGummy date="{0}" numCompleted="x"/></ProfileData>)",
                    today),
        true);
    for (const char* id : {"LevelUp", "SellGummy"})
    {
        Daily().IncreaseTimesMissionDone(id);
        EXPECT_EQ(Daily().GetTimesMissionDone(id), "1") << id;
    }
}

// Collecting a daily mission shows what it gave, which the list itself no longer can.
TEST(DailyRewardsTest, ACollectedMissionShowsWhatItGave)
{
    driver::Driver game({.profile = "shopper"});
    OpenDailies(game);
    const int coins = Game::user()->SoftCurrencyBalance();
    const size_t open = DailyMissionsProfileDataManager::Instance().GetUnclaimedDailyMissionsList().size();
    game.Tap("Collect");
    game.Wait("RewardListPopup", 1);
    for (const char* reward : {"5 Gumption", "100 Coins", "10 XP"})
        game.Expect(reward);
    game.Run(1);
    game.Tap("RewardListPopup/Continue");
    game.Wait("DailyMissionsMenu");
    EXPECT_EQ(Game::user()->SoftCurrencyBalance(), coins + 100);
    EXPECT_EQ(DailyMissionsProfileDataManager::Instance().GetUnclaimedDailyMissionsList().size(), open - 1);
}

// Each mission's row shows by icon and number the coins and gumption that collecting it gives (the XP it also gives
// only in the list of what it gave), and the final reward's button the gems that it gives.
TEST(DailyRewardsTest, EachRowAndTheFinalRewardShowWhatCollectingGives)
{
    struct Shown
    {
        const char* icon;
        const char* item;
        const char* name;
    };
    const std::vector<Shown> pictures{{"Icon_Coin", ItemIds::SoftCurrency, "Coins"},
                                      {"Icon_Energy", ItemIds::Stamina, "Gumption"},
                                      {"Icon_Gem", ItemIds::HardCurrency, "Gems"},
                                      {"", ItemIds::PlayerXP, "XP"}};
    const auto pictureOf = [&](const std::string& item) {
        const auto found = std::ranges::find(pictures, item, &Shown::item);
        return found != pictures.end() ? *found : Shown{"?", "?", "?"};
    };
    // The items shown, each by an icon beside its amount; a hidden icon shows nothing.
    const auto shownIn = [&](const std::vector<std::pair<std::string, std::string>>& iconsAndAmounts) {
        std::map<std::string, int> shown;
        for (const auto& [iconPlace, amountPlace] : iconsAndAmounts)
            for (const auto& icon : driver::FindActive(iconPlace))
            {
                const std::string& sprite = icon->GetComponent<SpriteWidget>()->SpriteName();
                const auto found = std::ranges::find(pictures, sprite, &Shown::icon);
                const std::string item = found != pictures.end() ? found->item : sprite;
                shown[item] += std::stoi(driver::FindActive(amountPlace).at(0)->GetComponent<Label>()->Text());
            }
        return shown;
    };
    std::map<std::string, int> given;
    driver::Driver game({.profile = "shopper"});
    OpenDailies(game);
    Game::user()->OnInventoryChange += [&](const std::string& item, int delta) { given[item] += delta; };
    DailyMissionsProfileDataManager& progress = DailyMissionsProfileDataManager::Instance();
    const std::vector<std::string> missions = progress.GetReadyToClaimDailyMissionsList();
    ASSERT_EQ(missions.size(), Database::Instance().GetItem<DailyMissionsData>().Missions().size());
    for (const std::string& id : missions)
    {
        SCOPED_TRACE(id);
        const std::map<std::string, int> shown =
            shownIn({{id + "/Coins/Icon", id + "/Coins/Label"}, {id + "/Gumption/Icon", id + "/Gumption/Label"}});
        given.clear();
        game.Tap(id + "/Collect");
        game.Wait("RewardListPopup", 1);
        std::map<std::string, int> givenButXP = given;
        givenButXP.erase(ItemIds::PlayerXP);
        EXPECT_EQ(shown, givenButXP);
        for (const auto& [item, amount] : given)
            if (const Shown picture = pictureOf(item); *picture.name != '?')
                game.Expect(fmt::format("{} {}", amount, picture.name));
        game.Run(1);
        game.Tap("RewardListPopup/Continue");
        game.Wait("DailyMissionsMenu");
        game.Run(0.5f);
    }
    game.Wait("FinalReward/Claim");
    const std::map<std::string, int> shown = shownIn({{"FinalReward/Claim/Currency", "FinalReward/Claim/Price"}});
    given.clear();
    game.Tap("FinalReward/Claim");
    game.Wait("AllDone");
    EXPECT_EQ(shown, given);
}

// A mouse's double click on Collect: the list is built again at the first click, so the second lands on the row that
// has moved up, an open mission's Go or the next one's Collect.
TEST(DailyRewardsTest, ADoubleTapOnCollectCollectsOneMissionAndShowsItsRewards)
{
    struct Case
    {
        const char* profile;
        const char* completed;
        const char* under;
    };
    for (const Case& each : {Case{"shopper", "", "Play5Battles/Collect"}, Case{"veteran", "LevelUp", "PlayBattle/Go"}})
    {
        SCOPED_TRACE(each.profile);
        driver::Driver game({.profile = each.profile});
        // The guild event is advertised to the shopper first.
        if (*each.completed == 0)
        {
            game.Wait("AdvertMenu");
            game.Tap("Continue");
        }
        game.Wait("LandingPage");
        DailyMissionsProfileDataManager& progress = DailyMissionsProfileDataManager::Instance();
        if (*each.completed)
            progress.SetDailyMissionCompleted(each.completed);
        game.Tap("Dailies");
        game.Wait("DailyMissionsMenu");
        game.Run(1);
        const std::string first = *each.completed ? each.completed : progress.GetUnclaimedDailyMissionsList().front();
        const std::optional<Vector2> pixel = driver::TapTarget::Find("Collect").pixel;
        ASSERT_TRUE(pixel);
        const Vector2 place{pixel->x / Screen::Size().x, 1 - pixel->y / Screen::Size().y};
        game.TapAt(place);
        game.Run(0.05f);
        // Where the row below lies, whether or not the screen takes touches while it slides away.
        const auto isUnderThePointer = [&](const engine::ShownItem& item) {
            const auto same = [&](const Handle<SceneObject>& object) { return object.Get() == item.object; };
            return std::ranges::any_of(driver::FindActive(each.under), same) &&
                   item.Clipped(item.ScreenRect()).Contains(*pixel);
        };
        ASSERT_TRUE(std::ranges::any_of(engine::ShownItems(), isUnderThePointer)) << "the row below has moved up";
        game.TapAt(place);
        game.Run(1);
        game.WaitUntilGone("RewardRevealPopup", 10);

        EXPECT_TRUE(progress.isDailyMissionCollected(first));
        EXPECT_EQ(progress.GetNumberOfReadyToClaimDailyMissions(), each.completed[0] ? 0 : 6);
        MenuManager& menus = MenuManager::Instance();
        EXPECT_FALSE(menus.IsMenuTypeInStack<HexMap::HexMapMenu>());
        std::string stack;
        for (const auto& token : menus.EditorStack())
            stack += token->MenuType().Name() + (token->IsShowing() ? "* " : " ");
        ASSERT_TRUE(menus.Peek().As<RewardListPopup>()) << stack;
        game.Expect(first == "LevelUp" ? "200 Coins" : "5 Gumption");
        game.Tap("RewardListPopup/Continue");
        game.Wait("DailyMissionsMenu");
        game.Run(1);
        EXPECT_EQ(menus.Count(), 2) << "the hub and the daily missions";
    }
}

// A new player on the first day: the hero page that a daily's Go leads to brings the feeding lessons, and the XP that
// collecting the daily gives raises the account level. The daily screen still leads on and back afterwards.
TEST(DailyRewardsTest, ANewPlayerWhoseDailyRaisesTheirLevelStillGoesOnFromTheDailyScreen)
{
    driver::Driver game;
    game.Wait("LandingPage");
    for (const char* lesson : {"Feeding", "Summoning"})
        FTUEManager::Instance().StepMaster().steps.Find(lesson)->get()->SetIsComplete(false);
    User& user = *Game::user();
    // Five short of level 2, which the daily's 15 XP passes.
    user.AddPlayerXP(35 - user.GetPlayerXPAmount(), "Test");
    user.AddInventory("GUMMIES.Fire_MED", 1, "Test");
    ASSERT_EQ(user.GetPlayerLevel(), 1);

    game.Tap("Dailies");
    game.Tap("LevelUp/Go");
    game.Tap("viking");
    for (const char* lesson : {"Snack time", "New friends"})
    {
        game.Wait("FTUEMenu");
        game.Expect(lesson);
        game.Run(0.6f);
        game.Tap("GotIt");
        game.WaitUntilGone("FTUEMenu");
    }
    game.Tap("Feed");
    game.Wait("HeroImprovementPanel");
    game.Run(0.6f);
    game.TapAt({0.15f, 0.7f});
    game.Tap("Eat");
    game.Run(1.3f);
    game.Tap("Done");
    game.WaitUntilGone("HeroImprovementPanel");
    ASSERT_TRUE(DailyMissionsProfileDataManager::Instance().isDailyMissionComplete("LevelUp"));
    game.Tap("BackBar/Back");
    game.Wait("HeroImprovePanel");
    game.Tap("TitleBar/Back");
    game.Wait("DailyMissionsMenu");
    game.Tap("LevelUp/Collect");
    game.Wait("RewardListPopup");
    game.Run(1);
    game.Tap("RewardListPopup/Continue");
    game.WaitUntilGone("RewardListPopup");
    EXPECT_EQ(user.GetPlayerLevel(), 2);
    EXPECT_FALSE(MenuManager::Instance().IsMenuTypeInStack<FTUEMenu>());

    game.Tap("PlayBattle/Go");
    game.Wait("CampaignHexMapMenu");
    game.Run(1);
    game.Back();
    game.Wait("DailyMissionsMenu");
    game.Run(1);
    game.Tap("BackBar/Back");
    game.WaitUntilGone("DailyMissionsMenu");
    game.Wait("LandingPage");
}

// The way a new player made on the first day, with a mouse: the feeding daily's Go to the heroes list, the arrow at
// the top left back, Collect and Continue. Back, clicked a moment after Continue where the list's wide button lay,
// leads to the hub; and the portal mission's Go, which no screen here leads to, says each time where the portals are.
TEST(DailyRewardsTest, ANewPlayerGoesBackAtOnceAfterCollectingTheFeedingDailyAndEachGoOnThePortalsAnswers)
{
    driver::Driver game;
    game.Wait("LandingPage");
    DailyMissionsProfileDataManager& progress = DailyMissionsProfileDataManager::Instance();
    const auto top = [] { return MenuManager::Instance().EditorStack().front()->MenuType().Name(); };
    const auto collect = [&](const std::string& id) {
        game.Tap(id + "/Collect");
        game.Wait("RewardListPopup");
        game.WaitUntilGone("RewardRevealPopup", 10);
        game.Run(1);
    };
    progress.SetDailyMissionCompleted("PlayBattle");
    game.Tap("Dailies");
    game.Wait("DailyMissionsMenu");
    game.Run(1);
    collect("PlayBattle");
    game.Tap("RewardListPopup/Continue");
    game.WaitUntilGone("RewardListPopup");

    game.Tap("LevelUp/Go");
    game.Wait("HeroImprovePanel");
    game.Run(1);
    progress.SetDailyMissionCompleted("LevelUp");
    game.Tap("TitleBar/Back");
    game.Wait("DailyMissionsMenu");
    game.Run(1);
    collect("LevelUp");
    ClickOn("RewardListPopup/Continue");
    game.Run(0.35f);
    ClickOn("BackBar/Back");
    game.Run(2);
    ASSERT_EQ(top(), "LandingPage") << "Back 0.35 s after Continue";

    game.Tap("Dailies");
    game.Wait("UsePortal/Go");
    game.Run(1);
    const double firstClick = Time::Realtime();
    for (const double at : {firstClick, firstClick + 10})
    {
        ASSERT_TRUE(game.RunUntil([&] { return Time::Realtime() >= at; }, 11));
        ClickOn("UsePortal/Go");
        ASSERT_TRUE(game.RunUntil([] { return !driver::FindActive("SimpleMessagePopup").empty(); }, 1))
            << "Go on the portals " << at - firstClick << " s after the first";
        game.Expect("tap Portals");
        game.Tap("SimpleMessagePopup/OK");
        game.WaitUntilGone("SimpleMessagePopup");
    }
    game.Run(1);
    ClickOn("BackBar/Back");
    game.Run(2);
    EXPECT_EQ(top(), "LandingPage") << "Back after the portals' Go";
}

} // namespace

} // namespace glimmets
