// The game's own client against a real server. OnlineTest is logged in when the test begins; in a ClientTest the
// test calls LogIn itself, after preparing the server.
#pragma once

#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"
#include "support/ServerTest.h"

namespace glimmets
{

class ClientTest : public ServerTest
{
protected:
    /// Makes a new hub, in place of any earlier one, as a start of the game does.
    void CreateHub();
    /// Creates a hub and runs the login to its end. Answers whether it succeeded.
    bool LogIn();
    /// Steps frames until the condition holds, for at most that much game time. Unlike RunUntil it does not wait
    /// long for a reply, so it also suits requests that the server holds back.
    static bool Await(const std::function<bool()>& condition, float seconds = 30);
    /// Until the hub's queue has run out, or is held by a failure. Answers whether it ran out.
    static bool AwaitIdle();
    /// Saves in the background and waits. Answers whether the save succeeded.
    static bool Save();

    static NetworkManager& Hub() { return *NetworkManager::Instance(); }
    static VirtualItemManager& Inventory() { return NetworkManager::DataServer()->Inventory(); }
    static ProfileDataManager& PlayerData() { return NetworkManager::DataServer()->PlayerData(); }

    // The logged-in player's account, on the server.
    void WithMyAccount(const std::function<void(server::Account&)>& work);
    int AmountOnServer(const std::string& item);
    using ServerTest::AmountOnServer;

    void AddFault(server::Fault fault) { Server().GetFaults().Add(std::move(fault)); }
};

class OnlineTest : public ClientTest
{
protected:
    void SetUp() override { ASSERT_TRUE(LogIn()); }
};

} // namespace glimmets
