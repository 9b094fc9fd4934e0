#include "driver/Driver.h"
#include "driver/SceneSearch.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Showing.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{
using namespace engine;

// Where that piece is drawn on the screen, in pixels, if it is in sight.
std::optional<Rect> ShownPlace(const Handle<SceneObject>& piece)
{
    for (const ShownItem& item : ShownItems())
        if (item.object == piece.Get() && item.widget)
            return item.ScreenRect();
    return std::nullopt;
}

// On a card of the squad editor's list, the tick that marks a hero of the squad and the badge that says the hero can be
// improved both read whole: neither covers the other.
TEST(SquadCardLayoutTest, TheInSquadTickStandsClearOfTheHintBadge)
{
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{768, 1024}})
    {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        driver::Driver game({.width = width, .height = height, .profile = "veteran"});
        game.Wait("LandingPage");
        game.Tap("Battle");
        game.Tap("Arena");
        game.Expect("Your defenders");
        game.Tap("Edit");
        game.Wait("HeroSquadPanel");
        game.Wait("InSquad/Tick");
        game.Run(1);
        int cardsSeen = 0;
        for (const Handle<SceneObject>& tick : driver::FindActive("InSquad/Tick"))
        {
            const Handle<SceneObject> card = tick->Parent()->Parent();
            const Handle<SceneObject> badge = card->FindDescendant("Hint");
            ASSERT_TRUE(badge) << card->Path();
            const std::optional<Rect> tickPlace = ShownPlace(tick);
            const std::optional<Rect> badgePlace = ShownPlace(badge);
            if (!tickPlace || !badgePlace)
                continue;
            ++cardsSeen;
            const Rect common = tickPlace->Intersection(*badgePlace);
            EXPECT_TRUE(common.width <= 0 || common.height <= 0)
                << card->Path() << ": the badge covers " << common.width << " x " << common.height << " px of the tick";
        }
        EXPECT_GT(cardsSeen, 0) << "no card of the squad showed both its tick and its badge";
    }
}

} // namespace
} // namespace glimmets
