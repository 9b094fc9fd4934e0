// The guild event's map as a player sees it.
#include "driver/Driver.h"
#include "driver/SceneSearch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/touch/TouchArea.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/profile/rewards/RewardFactory.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// Where the vault appears on the map as it first opens, and where a tile is once it has been chosen.
constexpr Vector2 vault{0.28f, 0.59f};
constexpr Vector2 centredTile{0.5f, 0.59f};

void OpenTheMap(driver::Driver& game)
{
    for (const char* control : {"Battle", "Guilds", "GuildJoinSuggestionCard/Join"})
        game.Tap(control);
    game.Wait("GuildsHexMapMenu");
    game.Run(1);
}

// Where a piece of the map shows on the screen, and what a touch there reaches first.
struct Seen
{
    Vector2 pixel;
    Handle<SceneObject> cover;
};

Seen SeenOnScreen(std::string_view name)
{
    const Handle<SceneObject> object = driver::FindActive(name).at(0);
    for (const Handle<Camera>& camera : Scenes::FindAll<Camera>())
        if (camera->Enabled() && camera->cullingMask.Contains(object->Layer()))
        {
            const Vector3 seen = camera->WorldToScreenPoint(object->GetTransform().Position());
            const Vector2 pixel{seen.x, seen.y};
            return {pixel, TouchRouter::HitAt(pixel)};
        }
    throw std::runtime_error(std::string(name) + " is seen by no camera");
}

class GuildTilesTest : public testing::Test
{
protected:
    GuildTilesTest() { OpenTheMap(game); }

    static bool MayLaunch() { return SceneObject::Find("Launch")->GetComponent<TouchArea>()->Enabled(); }

    driver::Driver game{{.profile = "veteran"}};
};

TEST_F(GuildTilesTest, TheVaultOpensOnlyForEnoughKeys)
{
    game.TapAt(vault);
    game.Expect("Your keys: 0");
    EXPECT_FALSE(MayLaunch());
    game.Tap("Cancel");
    game.Run(0.5f);

    RewardFactory::Create({"INVENTORY.EVENT_KEY", 1}, ERewardSource::MissionComplete)->Grant();
    game.TapAt(centredTile);
    game.Expect("Your keys: 1");
    EXPECT_TRUE(MayLaunch());
    game.Tap("Launch");
    game.WaitUntilGone("SocialNodePopup");
}

// The boss's countdown hangs by its health meter, so that the panel of a chosen mission hides both or neither.
TEST(GuildBossTileTest, TheCountdownStandsWithTheBossMeter)
{
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{768, 1024}})
    {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        driver::Driver game({.width = width, .height = height, .profile = "veteran"});
        OpenTheMap(game);
        // Choosing the vault and letting it go again brings the boss into view beside the first mission.
        game.TapAt(vault);
        game.Tap("Cancel");
        game.Run(0.5f);
        const Seen meter = SeenOnScreen("UIBossMobHealthMeter/Track");
        const Seen countdown = SeenOnScreen("BossMobTileModel/Timer");
        // Pixels count upwards from the bottom of the screen.
        const float below = meter.pixel.y - countdown.pixel.y;
        EXPECT_TRUE(below > 0 && below < 0.04f * static_cast<float>(height))
            << "the countdown is " << below << " px below the meter";
        EXPECT_LT(std::abs(countdown.pixel.x - meter.pixel.x), 0.04f * static_cast<float>(width));

        game.TapAt({0.73f, 0.59f});
        game.Run(1);
        game.Expect("The Outer Camp");
        const Seen meterBehind = SeenOnScreen("UIBossMobHealthMeter/Track");
        const Seen countdownBehind = SeenOnScreen("BossMobTileModel/Timer");
        const auto path = [](const Seen& seen) { return seen.cover ? seen.cover->Path() : std::string("nothing"); };
        EXPECT_EQ(path(countdownBehind), path(meterBehind)) << "the meter lies under one thing, its countdown another";
    }
}

} // namespace
} // namespace glimmets
