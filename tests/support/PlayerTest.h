// A logged-in player with the starting heroes, against a real server, with the assets and static data ready.
#pragma once

#include "game/data/Database.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/SquadManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "support/GameTest.h"
#include "support/Holdings.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace glimmets
{

class PlayerTest : public WithAssets<ClientTest>
{
protected:
    void SetUp() override;

    /// Logs in again and makes a new player object, as the next start of the game would. What was not saved is lost.
    void StartAgain();
    /// Adds to the player's items on both sides.
    static void Give(const std::string& item, int amount);

    /// Waits for the request. One that is refused is cancelled, as the player would.
    static bool Succeeds();

    static User& Me() { return Require(Game::user(), "player"); }
    static GlimmetManager& Heroes() { return GlimmetManager::Instance(); }
    static SquadManager& Squads() { return SquadManager::Instance(); }

    Holdings HoldingsOnServer();

    template <class T>
    static T& Item()
    {
        return Database::Instance().GetItem<T>();
    }
};

} // namespace glimmets
