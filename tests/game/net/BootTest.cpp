/*
 * Boots the whole game against a server in the same process, makes the start-up fail in chosen
 * ways, and checks what the player sees and still owns. The fixture has reached the landing page
 * once when a test begins, so its tests can note the server's holdings, queue faults and then call
 * Game::Restart to run into them. The last test stands outside the fixture because its faults must
 * strike the very first start.
 */
#include "driver/Driver.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "game/maps/data/TowersMapData.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"
#include "server/LocalServer.h"
#include "support/Holdings.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

using server::Fault;

class BootTest : public testing::Test
{
protected:
    // Each test boots a second time, with the server prepared.
    BootTest() { game.Wait("LandingPage"); }

    void AddFault(Fault fault) { game.Game().GetLocalServer()->GetFaults().Add(std::move(fault)); }

    void AnswerStatusOnce(int status, std::string body)
    {
        AddFault({.match = "server/status", .response = {.status = status, .body = std::move(body)}});
    }

    // The account id comes from the game's own session, so a player must be logged in when this is
    // called.
    Holdings OnServer()
    {
        Holdings holdings;
        const server::AccountId id = NetworkManager::DataServer()->UserId();
        game.Game().GetLocalServer()->Transact(
            [&](server::Context& context) { holdings = HoldingsOf(server::Account(context, id)); });
        return holdings;
    }

    // What the player owns, on both sides, is what they owned before the start-up went wrong.
    void ExpectNothingLost(const Holdings& before)
    {
        const Holdings after = OnServer();
        ExpectSameHoldings(before, after);
        ExpectSameHoldings(after, HoldingsInGame(after));
    }

    driver::Driver game;
};

TEST_F(BootTest, EachRefusalOfTheServerShowsItsScreenAndContinueAsksAgain)
{
    struct Refusal
    {
        Fault fault;
        const char* header;
        const char* body;
    };
    const Refusal refusals[] = {
        {{.match = "server/status", .response = {.status = 503, .body = "{}"}}, "No connection", "does not answer"},
        {{.kind = Fault::Kind::DropRequest, .match = "server/status"}, "No connection", "does not answer"},
        {{.match = "server/status", .response = {.status = 200, .body = R"({"maintenanceMode":true})"}},
         "Back soon",
         "being polished"},
        {{.match = "server/status", .response = {.status = 200, .body = "not json"}},
         "No connection",
         "does not answer"},
    };
    const Holdings before = OnServer();
    // All four faults match the same request and strike in the order they were added, one for each
    // time the game asks. The restart meets the first, each Continue meets the next, and the
    // fourth Continue finds none left and reaches the landing page.
    for (const Refusal& refusal : refusals)
        AddFault(refusal.fault);
    Game::Restart();
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.header);
        game.Expect(refusal.header);
        game.Expect(refusal.body);
        game.Run(0.4f);
        game.Audit();
        EXPECT_EQ(Game::user(), nullptr);
        game.Tap("Continue");
    }
    game.Wait("LandingPage");
    ExpectNothingLost(before);
}

TEST_F(BootTest, AnOldVersionIsSentToTheStoreAndCannotContinue)
{
    const Holdings before = OnServer();
    AnswerStatusOnce(200, R"({"minimumVersion":"999.0.0"})");
    Game::Restart();
    game.Expect("Time to update");
    game.Expect("needs a newer version");
    game.Wait("Update");
    // A wait of 0 gives the button no time to vanish, so it must be missing already.
    game.WaitUntilGone("Continue", 0);
    // Where nothing takes the store's link, the screen says where it leads instead.
    Platform::SetUrlOpener([](const std::string&) { return false; });
    game.Tap("Update");
    game.Expect("There is no web browser");
    game.Expect("https://glimmets.example/download");
    game.Run(2);
    game.Audit();
    EXPECT_EQ(Game::user(), nullptr);
    // Other builds stay on this screen with no user loaded, so ExpectNothingLost would have no
    // session to take an account id from.
    if constexpr (GLIMMETS_DEVELOPER)
    {
        // Only a developer may go on with an old version.
        game.Tap("Bypass");
        game.Wait("LandingPage");
        ExpectNothingLost(before);
    }
}

TEST_F(BootTest, RestartComesBackToTheHubWithNothingLeftOver)
{
    game.Run(1);
    // A list that the second start fills again without emptying it first would come out larger
    // than these counts.
    const size_t roots = Scenes::Roots().size();
    const size_t towers = TowersMapData::AllTowerChallenges().size();

    Game::Restart();
    // The old landing page could satisfy the next wait at once, so the start scene has to be seen
    // first.
    game.Wait("SceneGameStart");
    game.Wait("LandingPage");
    game.Run(1);
    EXPECT_EQ(Game::user()->sessions(), 2);
    EXPECT_EQ(Scenes::Roots().size(), roots);
    EXPECT_EQ(TowersMapData::AllTowerChallenges().size(), towers);
    game.Quit();
}

// The first start of a new player, whose login and gear definitions each fail once.
TEST(BootFailureTest, ALostLoginAndAFailureHeldDuringTheStartUpEachAskForRetry)
{
    driver::Driver game;
    server::Faults& faults = game.Game().GetLocalServer()->GetFaults();
    faults.Add({.match = "hello/session"});
    faults.Add({.match = "amb/viDefList"});

    game.Wait("ConnectionErrorPopup");
    game.Expect("We lost the signal!");
    game.Expect("Exit Game");
    game.Tap("ConnectionErrorPopup/Retry");
    // Without this, the next wait could be met by the popup of the first failure.
    game.WaitUntilGone("ConnectionErrorPopup");

    // Nothing in the background may hold the queue unseen while the start-up waits on it.
    game.Wait("ConnectionErrorPopup");
    game.Expect("We lost the signal!");
    game.WaitUntilGone("ConnectionErrorPopup/Cancel", 0);
    // Both faults are used up, so this popup belongs to the second one and the retry can go
    // through.
    EXPECT_EQ(faults.Struck(), 2);
    game.Tap("CenteredRetry");
    game.Wait("LandingPage");
    game.Audit();
    game.Quit();
}

} // namespace
} // namespace glimmets
