// The whole game played by taps against its own server, signed in as one of the server's stock players, with a view of
// what the server holds for that player.
#pragma once

#include "driver/Driver.h"
#include "support/Holdings.h"

#include <gtest/gtest.h>

namespace server
{
class LocalServer;
} // namespace server

namespace glimmets
{

class StockPlayerTest : public testing::Test
{
protected:
    /// Waits for the landing page.
    explicit StockPlayerTest(const std::string& profile);

    server::LocalServer& Server();
    Holdings OnServer();
    /// The next request whose path contains `endpoint` is refused.
    void RefuseOnce(const std::string& endpoint);
    void CancelErrorDialog();

    driver::Driver game;
};

} // namespace glimmets
