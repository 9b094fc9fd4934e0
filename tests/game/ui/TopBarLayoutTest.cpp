#include "driver/Driver.h"
#include "driver/SceneSearch.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Showing.h"
#include "engine/widgets/text/Label.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{
using namespace engine;

// Where the frontmost piece of that name lies on the screen, in pixels; for a label, where its letters are.
Rect PlaceOf(std::string_view name)
{
    const std::vector<Handle<SceneObject>> found = driver::FindActive(name);
    EXPECT_FALSE(found.empty()) << name;
    std::optional<Rect> place;
    for (const ShownItem& item : ShownItems())
        if (!found.empty() && item.object == found.front().Get())
        {
            const auto* label = dynamic_cast<const Label*>(item.widget);
            place = label ? item.root->ToScreen(label->PrintedRect(), label->GetTransform()) : item.ScreenRect();
        }
    EXPECT_TRUE(place) << name << " is not in sight";
    return place.value_or(Rect{});
}

// The countdown to the next gumption stands clear of the counter's frame, in the bar, rather than across its edge.
TEST(TopBarLayoutTest, TheGumptionCountdownStandsClearOfItsCounter)
{
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{768, 1024}})
    {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        driver::Driver game({.width = width, .height = height, .profile = "shopper"});
        game.Wait("AdvertMenu");
        game.Tap("Continue");
        game.Tap("Dailies");
        game.Wait("DailyMissionsMenu");
        game.Run(0.5f);
        game.Expect("More in");
        const Rect countdown = PlaceOf("Stamina/Recharge");
        const Rect counter = PlaceOf("Stamina/Amount");
        const Rect bar = PlaceOf("Bank");
        const Rect common = countdown.Intersection(counter);
        // Pixels count upwards from the bottom of the screen.
        EXPECT_TRUE(common.height <= 0 || common.height >= countdown.height - 1)
            << "the countdown, from " << countdown.y << " to " << countdown.YMax() << ", runs " << common.height
            << " px into the counter, whose lower edge is at " << counter.y;
        EXPECT_GE(countdown.y, bar.y) << "the countdown hangs below the bar";
    }
}

} // namespace
} // namespace glimmets
