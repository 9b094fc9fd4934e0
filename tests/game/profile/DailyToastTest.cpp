#include "driver/Driver.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/ui/global/GlobalUI.h"
#include "support/GummyTaps.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// The banner of a daily mission, settled in, and the labels and buttons of a screen that it may lie over.
struct Overlap
{
    std::optional<Rect> banner;
    std::vector<std::string> covered;
};

Overlap FindOverlap(const std::string& screen)
{
    Overlap overlap;
    const std::vector<ShownItem> items = ShownItems();
    for (const ShownItem& item : items)
        if (item.object->Name() == "Banner" && item.object->Path().find("TrackerAnnouncer") != std::string::npos)
            overlap.banner = item.ScreenRect();
    if (!overlap.banner)
        return overlap;
    for (const ShownItem& item : items)
    {
        const Rect rect = item.ScreenRect();
        // What lies behind the whole banner, such as a popup's dimmed backdrop, is not hidden by it.
        const bool isBackdrop = rect.Contains(overlap.banner->Center()) && rect.width >= overlap.banner->width;
        const bool shows = dynamic_cast<const Label*>(item.widget) || item.touchArea;
        if (shows && !isBackdrop && item.object->Path().find(screen) != std::string::npos &&
            rect.Overlaps(*overlap.banner))
            overlap.covered.push_back(item.object->Path());
    }
    return overlap;
}

// Each way to a place where a daily mission is done, ending as it is done.
struct Place
{
    const char* name;
    const char* screen;
    std::function<void(driver::Driver&)> complete;
};

const std::vector<Place> places = {
    {"a hero's page", "HeroDetailMenu",
     [](driver::Driver& game) {
         game.Tap("Heroes");
         game.Tap("viking");
         game.Wait("HeroDetailMenu");
         game.Run(1);
         GlobalUI::Instance().EnqueueTrackerMessage("LevelUp");
     }},
    // Its title and close button stand at its top, where the banner would otherwise come in.
    {"the gummy sell popup", "UIGummySellPopup",
     [](driver::Driver& game) {
         game.Tap("Dailies");
         game.Run(1);
         for (int drag = 0; drag < 2; ++drag)
         {
             game.Drag({0.5f, 0.75f}, {0.5f, 0.3f});
             game.Run(1);
         }
         game.Tap("SellGummy/Go");
         AskToSellAnEarthJumboGummy(game);
         game.Tap("UIGummySellPopup/Sell");
     }},
};

TEST(DailyToastTest, TheBannerLeavesTheNameFiguresTitleAndCloseButtonOfWhatItAnnouncesOverInSight)
{
    for (const Place& place : places)
        for (const auto& [width, height] : {std::pair(720, 1280), std::pair(768, 1024)})
        {
            SCOPED_TRACE(fmt::format("{} at {}x{}", place.name, width, height));
            driver::Driver game({.width = width, .height = height, .profile = "veteran"});
            game.Wait("LandingPage");
            place.complete(game);
            game.Run(0.6f);
            const Overlap overlap = FindOverlap(place.screen);
            ASSERT_TRUE(overlap.banner);
            EXPECT_TRUE(overlap.covered.empty()) << fmt::format("{}", fmt::join(overlap.covered, ", "));
            // It only tells: a click on it reaches what lies beneath.
            const Handle<SceneObject> hit = TouchRouter::HitAt(overlap.banner->Center());
            EXPECT_FALSE(hit && hit->Path().find("TrackerAnnouncer") != std::string::npos) << hit->Path();
        }
}

// How much of the banner's card and of what stands on it shows, for each frame it is in.
struct Fade
{
    float card = 0;
    std::map<std::string, float> onIt;
};

std::optional<Fade> SeeFade()
{
    std::optional<Fade> fade;
    for (const ShownItem& item : ShownItems())
    {
        const std::string& path = item.object->Path();
        const auto at = path.find("TrackerAnnouncer/Banner");
        if (at == std::string::npos || !item.widget)
            continue;
        if (!fade)
            fade.emplace();
        const float shows = item.alpha * item.widget->Alpha();
        if (item.object->Name() == "Banner")
            fade->card = shows;
        else
            fade->onIt[path.substr(at)] = shows;
    }
    return fade;
}

TEST(DailyToastTest, TheBannerFadesInAndOutAsAWhole)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Run(1);
    GlobalUI::Instance().EnqueueTrackerMessage("LevelUp");
    int framesHalfSeen = 0;
    float worst = 0;
    std::string worstPart;
    game.RunUntil(
        [&] {
            const std::optional<Fade> fade = SeeFade();
            if (!fade)
                return false;
            framesHalfSeen += fade->card > 0.05f && fade->card < 0.95f;
            for (const auto& [part, shows] : fade->onIt)
                if (std::abs(shows - fade->card) > worst)
                    std::tie(worst, worstPart) = std::tuple(std::abs(shows - fade->card), part);
            return false;
        },
        3);
    // Both its coming in and its going out were seen on their way.
    EXPECT_GE(framesHalfSeen, 4);
    EXPECT_LT(worst, 0.01f) << worstPart;
}

} // namespace
} // namespace glimmets
