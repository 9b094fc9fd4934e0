#include "driver/Driver.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/global/GlobalUI.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// The banner of a daily mission, settled in, and the labels of a screen that it may lie over.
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
        if (dynamic_cast<const Label*>(item.widget) && item.object->Path().find(screen) != std::string::npos &&
            item.ScreenRect().Overlaps(*overlap.banner))
            overlap.covered.push_back(item.object->Path());
    return overlap;
}

TEST(DailyToastTest, OnAHerosPageTheBannerLeavesItsNameAndFiguresInSight)
{
    for (const auto& [width, height] : {std::pair(720, 1280), std::pair(768, 1024)})
    {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        driver::Driver game({.width = width, .height = height, .profile = "veteran"});
        game.Wait("LandingPage");
        game.Tap("Heroes");
        game.Tap("viking");
        game.Wait("HeroDetailMenu");
        game.Run(1);
        GlobalUI::Instance().EnqueueTrackerMessage("LevelUp");
        game.Run(0.6f);
        const Overlap overlap = FindOverlap("HeroDetailMenu");
        ASSERT_TRUE(overlap.banner);
        EXPECT_TRUE(overlap.covered.empty()) << overlap.covered.front();
    }
}

} // namespace
} // namespace glimmets
