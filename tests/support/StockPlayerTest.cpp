/*
 * Starts the whole game under a stock player's profile and reaches into the server it runs, to
 * read holdings or plant a fault. The constructor returns once the landing page shows, so a test
 * can tap from its first line.
 */
#include "support/StockPlayerTest.h"

#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"
#include "server/LocalServer.h"

namespace glimmets
{

namespace
{

launcher::Options As(const std::string& profile)
{
    launcher::Options options;
    options.profile = profile;
    return options;
}

} // namespace

StockPlayerTest::StockPlayerTest(const std::string& profile) : game(As(profile))
{
    game.Wait("LandingPage");
}

server::LocalServer& StockPlayerTest::Server()
{
    return *game.Game().GetLocalServer();
}

Holdings StockPlayerTest::OnServer()
{
    Holdings holdings;
    const server::AccountId id = NetworkManager::DataServer()->UserId();
    // The holdings are copied out inside the transaction, as the account ends with it.
    Server().Transact([&](server::Context& context) { holdings = HoldingsOf(server::Account(context, id)); });
    return holdings;
}

void StockPlayerTest::RefuseOnce(const std::string& endpoint)
{
    Server().GetFaults().Add({.match = endpoint, .response = {.status = 400, .body = "{}"}});
}

void StockPlayerTest::CancelErrorDialog()
{
    game.Tap("ConnectionErrorPopup/Cancel");
    // Waits for the popup to leave, so that the next tap does not meet it.
    game.WaitUntilGone("ConnectionErrorPopup");
}

} // namespace glimmets
