#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "game/maps/data/TowersMapData.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "server/LocalServer.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

class BootTest : public testing::Test
{
protected:
    // Each test boots a second time, with the server prepared.
    BootTest() { game.Wait("LandingPage"); }

    void AnswerStatusOnce(int status, std::string body)
    {
        game.Game().GetLocalServer()->GetFaults().Add(
            {.match = "server/status", .response = {.status = status, .body = std::move(body)}});
    }

    driver::Driver game;
};

TEST_F(BootTest, EachRefusalOfTheServerShowsItsScreenAndContinueAsksAgain)
{
    AnswerStatusOnce(503, "{}");
    AnswerStatusOnce(200, R"({"maintenanceMode":true})");
    AnswerStatusOnce(200, "not json");
    Game::Restart();
    for (const char* header : {"No connection", "Back soon", "No connection"})
    {
        game.Expect(header);
        game.Run(0.4f);
        game.Audit();
        game.Tap("Continue");
    }
    game.Wait("LandingPage");
}

TEST_F(BootTest, AnOldVersionIsSentToTheStoreAndCannotContinue)
{
    AnswerStatusOnce(200, R"({"minimumVersion":"999.0.0"})");
    Game::Restart();
    game.Expect("Time to update");
    game.Wait("Update");
    game.WaitUntilGone("Continue", 0);
    game.Run(2);
    game.Audit();
    EXPECT_EQ(Game::user(), nullptr);
}

TEST_F(BootTest, RestartComesBackToTheHubWithNothingLeftOver)
{
    game.Run(1);
    const size_t roots = Scenes::Roots().size();
    const size_t towers = TowersMapData::AllTowerChallenges().size();

    Game::Restart();
    game.Wait("SceneGameStart");
    game.Wait("LandingPage");
    game.Run(1);
    EXPECT_EQ(Game::user()->sessions(), 2);
    EXPECT_EQ(Scenes::Roots().size(), roots);
    EXPECT_EQ(TowersMapData::AllTowerChallenges().size(), towers);
    game.Quit();
}

} // namespace
} // namespace glimmets
