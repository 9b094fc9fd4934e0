/*
 * Opens tutorial cards from one step's UI data and checks which parts come into sight, what a card
 * loads for itself and which time scale is left once it closes. Each card is opened through
 * OpenCard and closed by a tap on GotIt. The visible parts are read from the scene, the loaded
 * assets from the registrar's buckets.
 */
#include "game/ui/tutorial/FTUEMenu.h"
#include "game/assets/AssetsRegistrar.h"
#include "support/MenuTest.h"

namespace glimmets
{

namespace
{

class FTUEMenuTest : public MenuTest
{
protected:
    // The time scale is shared by the whole process, so it goes back to 1 here for whatever test
    // runs next.
    ~FTUEMenuTest() override { Time::SetTimeScale(1); }

    static Handle<FTUEMenu> OpenCard(FTUE::StepData::UI ui)
    {
        FTUE::StepData step;
        step.ui = std::move(ui);
        return Open<FTUEMenu>(std::make_shared<FTUEMenu::FTUEMenuContextData>(std::move(step)),
                              MenuManager::Options::None);
    }

    // The parts of the card that are in sight, of those that it may show.
    static std::vector<std::string> Shown(const FTUEMenu& card)
    {
        std::vector<std::string> shown;
        // The result follows the order of this list, so the expected vectors must too. Every part
        // has to exist in the card even when hidden, since the found object is used unchecked.
        for (const char* part : {"Header", "Info", "Action", "Image", "Video", "Locator", "GotIt"})
            if (card.GetObject().FindDescendant(part)->ActiveInHierarchy())
                shown.push_back(part);
        return shown;
    }

    // What the card has loaded for itself.
    static std::set<std::string> Loaded(const AssetsRegistrar::Requester& card)
    {
        const auto& buckets = AssetsRegistrar::Instance().Buckets();
        const auto found = buckets.find(card);
        // A requester without a bucket counts as having loaded nothing, which lets the card be
        // asked about after it has closed.
        return found == buckets.end() ? std::set<std::string>() : found->second->loadedAssets;
    }
};

struct CardCase
{
    const char* what;
    FTUE::StepData::UI ui;
    std::vector<std::string> shown;
    std::set<std::string> loaded;
};

TEST_F(FTUEMenuTest, ACardShowsItsTextsAndTheFirstOfItsMedia)
{
    const CardCase cases[] = {
        {"nothing", {}, {"GotIt"}, {}},
        {"texts", {.header = "TUTORIAL_WELCOME_HEADER", .action = "TUTORIAL_CLOSE"}, {"Header", "Action", "GotIt"}, {}},
        {"a picture before an animation",
         {.info = "TUTORIAL_AIMING_INFO",
          .imagePath = "UI/Help/SlidePull",
          .animationPrefabPath = "UI/Tutorial/Welcome"},
         {"Info", "Image", "GotIt"},
         {}},
        {"an animation", {.animationPrefabPath = "UI/Tutorial/Welcome"}, {"Locator", "GotIt"}, {"UI/Tutorial/Welcome"}},
    };
    for (const CardCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        const Handle<FTUEMenu> card = OpenCard(each.ui);
        ASSERT_TRUE(card);
        EXPECT_EQ(Shown(*card), each.shown);
        // Made while the card is still open, so that the same key can be looked up after the tap.
        const AssetsRegistrar::Requester requester = card;
        EXPECT_EQ(Loaded(requester), each.loaded);
        Tap("GotIt");
        EXPECT_TRUE(Loaded(requester).empty());
        EXPECT_FALSE(Menus().GetFirst<FTUEMenu>());
    }
}

TEST_F(FTUEMenuTest, AVideoComesBeforeAPicture)
{
    const Handle<FTUEMenu> card = OpenCard({.imagePath = "UI/Help/SlidePull", .videoPath = "intro.ogv"});
    ASSERT_TRUE(card);
    EXPECT_EQ(Shown(*card), (std::vector<std::string>{"Video", "GotIt"}));
}

TEST_F(FTUEMenuTest, ClosingACardOutsideABattleGivesBackAnyRunningSpeedItFound)
{
    // Nothing stands still outside a battle, whatever was left behind.
    for (const auto [found, after] : {std::pair{1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}})
    {
        // Set before the card opens, as this is the speed it finds: 0.5 stays 0.5, but 0 becomes
        // 1.
        Time::SetTimeScale(found);
        OpenCard({});
        Tap("GotIt");
        EXPECT_EQ(Time::TimeScale(), after) << found;
    }
}

} // namespace

} // namespace glimmets
