#include "driver/Driver.h"
#include "driver/SceneSearch.h"
#include "driver/TapTarget.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/BackgroundWork.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/list/IHeroButton.h"
#include "game/items/gummies/GummyManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/hub/HamburgerMenu.h"
#include "game/ui/menus/LoadScreenBase.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/MenuToken.h"

#include <gmock/gmock.h>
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

// Once the hub is up, taps each of `before` in turn and lets each screen come in.
void TapFromTheHub(driver::Driver& game, const std::vector<std::string>& before)
{
    game.Wait("LandingPage");
    game.Run(1);
    for (const std::string& name : before)
    {
        game.Tap(name);
        game.Run(1.5f);
    }
}

// Where a tap on the name would land, or "@x,y" a place on the screen as fractions from the top left.
std::optional<Vector2> PixelOf(const std::string& name)
{
    if (!name.starts_with('@'))
        return driver::TapTarget::Find(name).pixel;
    const Vector2 fraction{std::stof(name.substr(1)), std::stof(name.substr(name.find(',') + 1))};
    return Vector2(fraction.x * Screen::Size().x, (1 - fraction.y) * Screen::Size().y);
}

// Taps its way along `before` (a name, or "@x,y" for a place on the screen as fractions), then clicks `clicked` as a
// mouse does, `clicks` times with `gap` seconds between, on frames that last `frame` seconds, and lets the game settle.
void TapThenClick(driver::Driver& game, const std::vector<std::string>& before, const std::string& clicked, int clicks,
                  float gap, float frame = FrameLoop::frameTime)
{
    for (const std::string& name : before)
    {
        if (name.starts_with('@'))
            game.TapAt({std::stof(name.substr(1)), std::stof(name.substr(name.find(',') + 1))});
        else
            game.Tap(name);
        game.Run(1.5f);
    }
    if (!clicked.starts_with('@'))
        game.Wait(clicked);
    game.Run(1);
    const std::optional<Vector2> pixel = PixelOf(clicked);
    if (!pixel)
        throw driver::DriveError(fmt::format("{} is out of reach", clicked));
    for (int click = 0; click < clicks; ++click)
    {
        Input::PostPress(*pixel);
        Input::PostRelease(*pixel);
        for (int frames = Math::RoundToInt(gap / frame); frames > 0; --frames)
        {
            BackgroundWork::WaitUntilIdle();
            FrameLoop::Step(frame);
        }
    }
    game.Run(3);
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
        // Between the two clicks, in seconds: a quick double click, or a slow one.
        float gap = 0.07f;
        // The length of the frames meanwhile, as a busy machine makes them.
        float frame = FrameLoop::frameTime;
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
        // The side menu's button comes up where the back arrow was.
        {"veteran", {"Dailies", "LevelUp/Go"}, "TitleBar/Back", "DailyMissionsMenu", 0.3f},
        {"veteran", {"Heroes"}, "TitleBar/Back", "LandingPage", 0.3f},
        {"veteran", {"Dailies", "LevelUp/Go", "viking"}, "BackBar/Back", "HeroImprovePanel"},
        {"veteran", {"Dailies"}, "BackBar/Back", "LandingPage"},
        {"veteran", {"Battle", "Campaign", "@0.5,0.59"}, "Attack", "BattleStartMenu"},
        {"veteran", {"Battle"}, "Arena", "UIPvpBaseMenu"},
        {"veteran", {"Battle", "Guilds"}, "Create", "GuildCreateMenu"},
        {"veteran", {"Battle", "Campaign", "@0.5,0.59", "Attack"}, "Play", "ArenaHUDMenu"},
        // On slow frames the bar sinks out of sight after the chat has begun to come in over it, and a click that is no
        // longer a double click reaches the chat strip still.
        {"veteran", {}, "ChatNav", "ChatRoomMenuHandler", 0.75f, 0.25f},
        {"veteran", {"Store"}, "BackBar/ChatGroup", "ChatRoomMenuHandler", 0.9f, 0.3f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} then a double click on {}", fmt::join(each.before, ", "), each.clicked));
        driver::Driver game({.profile = each.profile});
        game.Wait("LandingPage");
        game.Run(1);
        TapThenClick(game, each.before, each.clicked, 2, each.gap, each.frame);
        EXPECT_EQ(Count(each.opens), 1) << Stack();
        EXPECT_TRUE(std::ranges::any_of(MenuManager::Instance().EditorStack(), [&](const auto& token) {
            return token->MenuType().Name() == each.opens && token->IsShowing();
        })) << Stack();
        EXPECT_FALSE(MenuManager::Instance().Transition().SharedLoadScreen()->IsShowing()) << Stack();
        EXPECT_FALSE(GlobalUI::Instance().Hamburger()->IsShowing()) << Stack();
    }
}

// The side menu's button sits where other screens have their back arrow, but a click that is not the second of a
// double click on something else there opens the menu, however soon after the button came up.
TEST(DoubleClickTest, AClickOfItsOwnOpensTheSideMenu)
{
    struct Case
    {
        std::vector<std::string> before;
        // Clicked first, then the side menu's button after the gap, in seconds.
        const char* first;
        float gap;
    };
    const std::vector<Case> cases = {
        {{}, "Dailies", 1.5f},
        {{"Dailies"}, "BackBar/Back", 0.35f},
        {{"Dailies", "LevelUp/Go"}, "TitleBar/Back", 0.7f},
        {{"Heroes"}, "TitleBar/Back", 0.7f},
        {{"Dailies", "PlayBattle/Go"}, "BackBar/Back", 0.35f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} then {} and the side menu's button", fmt::join(each.before, ", "), each.first));
        driver::Driver game({.profile = "veteran"});
        TapFromTheHub(game, each.before);
        game.Wait(each.first);
        game.Run(1);
        for (const std::string& name : {std::string(each.first), std::string("Menu")})
        {
            const std::optional<Vector2> pixel = driver::TapTarget::Find(name).pixel;
            ASSERT_TRUE(pixel) << name;
            Input::PostPress(*pixel);
            Input::PostRelease(*pixel);
            game.Run(each.gap);
        }
        game.Run(1);
        EXPECT_TRUE(GlobalUI::Instance().Hamburger()->IsShowing()) << Stack();
    }
}

// A second click well away from the first is aimed, however soon it comes: the bars that come up with a screen take
// it. So does a click that the game makes in code, which comes with no press of its own.
TEST(DoubleClickTest, AClickAwayFromTheLastOrMadeInCodeCounts)
{
    struct Case
    {
        const char* first;
        const char* second;
        // Between the two clicks, in seconds.
        float gap;
        bool secondInCode;
        // The menu on top once the second click has answered.
        const char* top;
    };
    const std::vector<Case> cases = {
        {"Store", "BackBar/Back", 0.38f, false, "LandingPage"},
        {"Store", "BackBar/ChatGroup", 0.38f, false, "ChatRoomMenuHandler"},
        {"Dailies", "BackBar/Back", 1.5f, true, "LandingPage"},
        {"Store", "BackBar/ChatGroup", 1.5f, true, "ChatRoomMenuHandler"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} then {}{} after {} s", each.first, each.second,
                                 each.secondInCode ? " in code" : "", each.gap));
        driver::Driver game({.profile = "veteran"});
        game.Wait("LandingPage");
        game.Run(1);
        const std::optional<Vector2> first = driver::TapTarget::Find(each.first).pixel;
        ASSERT_TRUE(first);
        Input::PostPress(*first);
        Input::PostRelease(*first);
        game.Run(each.gap);
        const std::optional<Vector2> second = driver::TapTarget::Find(each.second).pixel;
        ASSERT_TRUE(second) << driver::TapTarget::Find(each.second).obstacle;
        if (each.secondInCode)
            driver::FindActive(each.second).front()->GetComponent<UIButton>()->OnClick();
        else
        {
            Input::PostPress(*second);
            Input::PostRelease(*second);
        }
        game.Run(2);
        EXPECT_EQ(MenuManager::Instance().EditorStack().front()->MenuType().Name(), each.top) << Stack();
    }
}

// A popup that closes uncovers what lay beneath it, and one that opens may put its own button where the pointer is: the
// second click of a double click acts on neither, and the player ends up where one click would have led.
TEST(DoubleClickTest, ADoubleClickActsOnlyOnWhatItsFirstClickWasAimedAt)
{
    struct Case
    {
        const char* profile;
        std::vector<std::string> before;
        const char* clicked;
        // Between the two clicks, in seconds.
        float gap = 0.15f;
    };
    const std::vector<Case> cases = {
        // The welcome card over the hub's bubble that leads to signing in.
        {"newcomer", {}, "GotIt"},
        // The count popup, whose Sell comes up where the gummy's Sell was.
        {"veteran",
         {"Dailies", "SellGummy/Go", "Sort", "Sort", "a.earth.097500.earth.Earth Jumbo Gummy"},
         "UIGummyInfoPopup/Sell"},
        // An offer and its "Buy This?".
        {"veteran", {"Store", "Coins"}, "Row2/Offer1"},
        // Gear for a slot that is taken, and the question whether to take off what is there.
        {"veteran", {"Heroes", "viking", "GearTab", "GearPanel/Slot1", "TwigSword", "Equip", "Sunsplitter"}, "Equip"},
        {"veteran", {"Heroes", "viking", "GearTab", "GearPanel/Slot1", "TwigSword", "Equip"}, "EquippedPanel/Unequip"},
        // A mail's gift, and the list of what it gave.
        {"veteran", {"Menu", "Icon_Mail"}, "Collect"},
        // A slow double click on what opens a screen: what the new one puts under the pointer (the squad's "Fight!",
        // the top daily's Collect, the portal's free pull, a hero, the back arrow a screen further down) stays put.
        {"veteran", {"Battle", "Campaign", "@0.5,0.59"}, "Attack", 0.3f},
        {"veteran", {}, "Dailies", 0.3f},
        {"veteran", {}, "Portals", 0.3f},
        {"veteran", {}, "Heroes", 0.3f},
        {"veteran", {"Heroes", "viking"}, "BackBar/Back", 0.3f},
        {"veteran", {"Dailies"}, "LevelUp/Go", 0.3f},
    };
    // What the clicks led to: the menus, the purse and the sign-in sheet.
    const auto click = [](const Case& each, int times) {
        driver::Driver game({.profile = each.profile});
        game.Run(1);
        TapThenClick(game, each.before, each.clicked, times, each.gap);
        return fmt::format("{}coins {}, gems {}, sign-in {}", Stack(), Game::user()->SoftCurrencyBalance(),
                           Game::user()->HardCurrencyBalance(), driver::FindActive("SignInSheet").size());
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} then a double click on {}", fmt::join(each.before, ", "), each.clicked));
        EXPECT_EQ(click(each, 2), click(each, 1));
    }
}

// A brisk player clicks on at one place as each button comes up there: a press made once the new button has been in
// sight for a moment is aimed at it, and counts, though it comes within a double click's time of the last.
TEST(DoubleClickTest, AQuickClickOnWhatCameUpAMomentBeforeCounts)
{
    struct Case
    {
        std::vector<std::string> before;
        const char* clicked;
        // Presses at the place, and the popup that must be up once they have all answered.
        int clicks;
        const char* popup;
        int popups;
    };
    const std::vector<Case> cases = {
        // The offer, then the No of its "Buy This?" that comes up over its lower half, then the offer again.
        {{"Store", "Coins"}, "@0.29,0.6", 2, "UIPurchaseConfirmPopup", 0},
        {{"Store", "Coins"}, "@0.29,0.6", 3, "UIPurchaseConfirmPopup", 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} then {} clicks on {}", fmt::join(each.before, ", "), each.clicks, each.clicked));
        driver::Driver game({.profile = "veteran"});
        game.Wait("LandingPage");
        game.Run(1);
        TapThenClick(game, each.before, each.clicked, each.clicks, 0.45f);
        EXPECT_EQ(Count(each.popup), each.popups) << Stack();
    }
}

// A reward list's wide Continue lies over the back bar: a quick player who closes the list and clicks Back a moment
// later, once the arrow has been in plain sight, goes back as one who takes their time does.
TEST(DoubleClickTest, BackAMomentAfterAListClosedOverItGoesBack)
{
    const auto closeThenBack = [](float gap) {
        driver::Driver game({.profile = "shopper"});
        game.Wait("AdvertMenu");
        game.Tap("Continue");
        game.Tap("Dailies");
        game.Wait("DailyMissionsMenu");
        game.Run(1);
        game.Tap("Collect");
        game.Wait("RewardListPopup");
        game.WaitUntilGone("RewardRevealPopup", 10);
        game.Run(1);
        const std::optional<Vector2> next = driver::TapTarget::Find("RewardListPopup/Continue").pixel;
        if (!next)
            throw driver::DriveError("the list's Continue is out of reach");
        Input::PostPress(*next);
        Input::PostRelease(*next);
        game.Run(gap);
        const std::optional<Vector2> back = driver::TapTarget::Find("BackBar/Back").pixel;
        if (!back)
            throw driver::DriveError("the back arrow is out of reach");
        Input::PostPress(*back);
        Input::PostRelease(*back);
        game.Run(2);
        return Stack();
    };
    const std::string unhurried = closeThenBack(1);
    EXPECT_EQ(unhurried.find("RewardListPopup"), std::string::npos) << unhurried;
    for (const float gap : {0.34f, 0.38f})
        EXPECT_EQ(closeThenBack(gap), unhurried) << gap << " s after Continue";
}

// On slow frames the presses of a quick player wait their turn, and the game takes each long after it was made: those
// made on a reward list, still waiting when it closes, land on the chat strip that lay beneath it and open no chat. A
// click made once the list has gone opens the chat, though the game takes it only after them.
TEST(DoubleClickTest, ClicksMadeOnAListThatClosedMeanwhileActOnNothingBeneathIt)
{
    struct Case
    {
        // In seconds. A click is made as each frame begins, for as long as the list is up.
        float frame;
        // Whether the player clicks again 0.7 s after the last of those, once the list has gone.
        bool again;
    };
    const std::vector<Case> cases = {{0.2f, false}, {0.3f, false}, {1 / 3.0f, false}, {0.4f, false},
                                     {0.2f, true},  {0.3f, true},  {0.4f, true}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("frames of {} s{}", each.frame, each.again ? ", then a click" : ""));
        driver::Driver game({.profile = "veteran"});
        game.Wait("LandingPage");
        game.Run(1);
        game.Tap("Menu");
        game.Run(1.5f);
        game.Tap("Icon_Mail");
        game.Run(1.5f);
        const std::optional<Vector2> chat = driver::TapTarget::Find("BackBar/ChatGroup").pixel;
        ASSERT_TRUE(chat);
        game.Tap("Collect");
        game.Wait("RewardListPopup");
        double lastPress = 0;
        const auto frame = [&] {
            BackgroundWork::WaitUntilIdle();
            FrameLoop::Step(each.frame);
        };
        for (int frames = 0; Count("RewardListPopup") > 0; ++frames)
        {
            ASSERT_LT(frames, 60) << Stack();
            lastPress = Time::Realtime();
            Input::PostPress(*chat);
            Input::PostRelease(*chat);
            frame();
        }
        if (each.again)
        {
            while (Time::Realtime() < lastPress + 0.7)
                frame();
            ASSERT_TRUE(Input::HasPendingEvents()) << "the clicks before are still to be taken";
            Input::PostPress(*chat);
            Input::PostRelease(*chat);
        }
        for (int frames = 0; frames < 30; ++frames)
            frame();
        game.Run(2);
        EXPECT_EQ(Count("ChatRoomMenuHandler"), each.again ? 1 : 0) << Stack();
    }
}

// A button that spends stays where it is under the pointer, and comes back on as soon as the game has answered: the
// second click of a double click spends nothing more, while a click made after the result is seen spends again.
TEST(DoubleClickTest, ADoubleClickOnAButtonThatSpendsSpendsOnce)
{
    struct Case
    {
        std::vector<std::string> before;
        const char* clicked;
    };
    const std::vector<Case> cases = {
        {{"Heroes", "viking", "SkillsTab", "Skill1"}, "Upgrade"},
        {{"Heroes", "viking", "GearTab", "GearPanel/Slot1", "TwigSword", "Equip", "EquippedPanel/Upgrade"},
         "Offer/Upgrade"},
        {{"Heroes", "viking", "StarsTab"}, "StarUp"},
        {{"Heroes", "viking", "EvoTab"}, "Evolve"},
        {{"Heroes", "viking", "Feed", "@0.15,0.7"}, "Eat"},
        {{"Store", "Coins", "Row2/Offer1"}, "Yes"},
        {{"Portals"}, "Hard/Free"},
        {{"Portals"}, "Soft/Free"},
        {{"Dailies", "SellGummy/Go", "Sort", "Sort", "a.earth.097500.earth.Earth Jumbo Gummy", "UIGummyInfoPopup/Sell"},
         "UIGummySellPopup/Sell"},
    };
    // What the clicks led to: the menus, the purse, the gummies and the hero.
    const auto click = [](const Case& each, int times, float gap) {
        driver::Driver game({.profile = "veteran"});
        game.Run(1);
        TapThenClick(game, each.before, each.clicked, times, gap);
        const auto hero = GlimmetManager::Instance().GetGlimmetLevelData("viking");
        std::string skills;
        for (const auto& [skill, level] :
             GlimmetManager::Instance().GetGlimmetSkills("viking")->GetUpgradedSkillLevels())
            skills += fmt::format(" {} {}", skill, level);
        return fmt::format("{}coins {}, gems {}, gummies {}, hero {} {} {} {},{}", Stack(),
                           Game::user()->SoftCurrencyBalance(), Game::user()->HardCurrencyBalance(),
                           GummyManager::Instance().gummies().size(), hero->Level(), hero->Xp(), hero->StarRating(),
                           hero->EvoLevel(), skills);
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} then a double click on {}", fmt::join(each.before, ", "), each.clicked));
        EXPECT_EQ(click(each, 2, 0.15f), click(each, 1, 0));
    }
    // A player who waits for the upgrade or the sale to show upgrades or sells again.
    for (const Case& again : {cases.front(), cases.back()})
        EXPECT_NE(click(again, 2, 0.8f), click(again, 1, 0)) << again.clicked;
}

// The first click of a double click may spend what the button needed, and switch it off: the second click says nothing
// of what it now waits for, while a click of its own a moment later does.
TEST(DoubleClickTest, ADoubleClickThatSwitchesItsButtonOffRaisesNoRefusal)
{
    // A hero one level above its first skill, so that one upgrade brings the skill up to the hero.
    const auto click = [](int times, float gap) {
        driver::Driver game;
        game.Wait("LandingPage");
        const auto hero = GlimmetManager::Instance().GetGlimmetLevelData("viking");
        hero->ApplyXp("viking", hero->GetXpReqForLevelUp());
        TapThenClick(game, {"Heroes", "viking", "SkillsTab", "Skill1"}, "Upgrade", times, gap);
        std::string skills;
        for (const auto& [skill, level] :
             GlimmetManager::Instance().GetGlimmetSkills("viking")->GetUpgradedSkillLevels())
            skills += fmt::format(" {} {}", skill, level);
        return fmt::format("{}coins {}, skills{}", Stack(), Game::user()->SoftCurrencyBalance(), skills);
    };
    const std::string once = click(1, 0);
    EXPECT_THAT(once, testing::StartsWith("HeroSkillDetailPanel*"));
    EXPECT_EQ(click(2, 0.15f), once);
    EXPECT_THAT(click(2, 0.8f), testing::StartsWith("SimpleMessagePopup* HeroSkillDetailPanel*"));
}

// On a slow disk a screen's load screen can be up at the first click of a double click and gone at the second: the
// second lands on what the loaded screen put under the pointer, which the player never saw, and must open nothing.
TEST(DoubleClickTest, ADoubleClickThatBeginsOnTheLoadScreenOpensNothingThatCameUpAfter)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Tap("Dailies");
    game.Wait("LevelUp/Go");
    game.Run(1);
    const Vector2 pixel = *driver::TapTarget::Find("LevelUp/Go").pixel;
    const auto click = [&] {
        Input::PostPress(pixel);
        Input::PostRelease(pixel);
        game.Run(2 * FrameLoop::frameTime);
    };
    // The heroes list's assets are held back until the second click is due.
    AssetsRegistrar::GroupLoader& loader = *AssetsRegistrar::AssetLoaderWithErrorHandling;
    const AssetsRegistrar::GroupLoader load = loader;
    std::vector<std::pair<std::shared_ptr<VAMAssetLoadGroup>, Callback>> held;
    loader = [&](const std::shared_ptr<VAMAssetLoadGroup>& group, const Callback& onLoaded) {
        held.emplace_back(group, onLoaded);
    };
    click();
    // Long enough for the next click to be one of its own.
    game.Run(1);
    ASSERT_FALSE(held.empty());
    const auto under = [&](std::string_view name) {
        const Handle<SceneObject> hit = TouchRouter::HitAt(pixel);
        return hit && hit->Name() == name;
    };
    ASSERT_TRUE(under("LoadScreen")) << Stack();
    click();
    loader = load;
    for (const auto& [group, onLoaded] : std::exchange(held, {}))
        load(group, onLoaded);
    const auto heroUnder = [&] {
        const Handle<SceneObject> hit = TouchRouter::HitAt(pixel);
        return hit && hit->GetComponentInParent<IHeroButton>();
    };
    ASSERT_TRUE(game.RunUntil(heroUnder, 0.25f)) << Stack();
    click();
    game.Run(2);
    EXPECT_EQ(Count("HeroDetailMenu"), 0) << Stack();

    // A click of its own on the same hero opens its page.
    click();
    game.Run(2);
    EXPECT_EQ(Count("HeroDetailMenu"), 1) << Stack();
}

// An impatient click, or one queued behind slow frames, can land in the very first frame of a screen or popup, while it
// is still wholly clear: it acts on nothing, neither on what the new one puts there nor on what it is about to cover.
TEST(DoubleClickTest, AClickInTheFirstFrameOfAScreenActsOnNothingThatItCovers)
{
    struct Case
    {
        std::vector<std::string> before;
        // Tapped to open it, and what shows once it has come in.
        const char* opener;
        const char* comes;
        // Where the click lands: a name on the settled screen, or "@" a place as fractions from the top left.
        const char* clicked;
    };
    const std::vector<Case> cases = {
        // The offer beside the one tapped lies under "Buy This?"'s Yes, and the back arrow under its dim.
        {{"Store", "Coins"}, "Row2/Offer1", "UIPurchaseConfirmPopup", "Yes"},
        {{"Store", "Coins"}, "Row2/Offer1", "UIPurchaseConfirmPopup", "@0.08,0.95"},
        // The mission's card drops in over other missions of the map.
        {{"Battle", "Campaign"}, "@0.5,0.59", "Overlay", "@0.5,0.3"},
        {{}, "Dailies", "DailyMissionsMenu", "LevelUp/Go"},
    };
    // Opens the screen and clicks at the place in its first frame, or not at all; then what it led to.
    const auto open = [&](const Case& each, std::optional<Vector2> click) {
        driver::Driver game({.profile = "veteran"});
        TapFromTheHub(game, each.before);
        if (!std::string_view(each.opener).starts_with('@'))
            game.Wait(each.opener);
        game.Run(1);
        const Vector2 opener = *PixelOf(each.opener);
        Input::PostPress(opener);
        Input::PostRelease(opener);
        const auto inSight = [&] {
            return !driver::FindActive(each.comes).empty() && driver::FindActive("LoadScreen").empty() &&
                   driver::FindActive("InputBlocker").empty();
        };
        for (int frames = 0; !inSight(); ++frames)
        {
            if (frames > 600)
                throw driver::DriveError(fmt::format("{} never came", each.comes));
            BackgroundWork::WaitUntilIdle();
            FrameLoop::Step(FrameLoop::frameTime);
        }
        if (click)
        {
            Input::PostPress(*click);
            Input::PostRelease(*click);
        }
        game.Run(2.5f);
        const std::optional<Vector2> clicked = PixelOf(each.clicked);
        return std::pair(fmt::format("{}coins {}, gems {}", Stack(), Game::user()->SoftCurrencyBalance(),
                                     Game::user()->HardCurrencyBalance()),
                         clicked);
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(
            fmt::format("{}, {}, then a click on {}", fmt::join(each.before, ", "), each.opener, each.clicked));
        const auto [untouched, clicked] = open(each, std::nullopt);
        ASSERT_TRUE(clicked);
        EXPECT_EQ(open(each, clicked).first, untouched);
    }
}

} // namespace
} // namespace glimmets
