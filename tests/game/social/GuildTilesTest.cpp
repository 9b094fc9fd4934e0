// The guild event's map as a player sees it.
#include "driver/Driver.h"
#include "engine/widgets/touch/TouchArea.h"
#include "game/profile/rewards/RewardFactory.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// Where the vault appears on the map as it first opens, and where a tile is once it has been chosen.
constexpr Vector2 vault{0.28f, 0.59f};
constexpr Vector2 centredTile{0.5f, 0.59f};

class GuildTilesTest : public testing::Test
{
protected:
    GuildTilesTest()
    {
        for (const char* control : {"Battle", "Guilds", "GuildJoinSuggestionCard/Join"})
            game.Tap(control);
        game.Wait("GuildsHexMapMenu");
        game.Run(1);
    }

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

} // namespace
} // namespace glimmets
