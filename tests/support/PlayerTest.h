// A logged-in player with the starting heroes, against a real server, with the assets and static data ready.
#pragma once

#include "game/data/Database.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/SquadManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "support/GameTest.h"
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

    /// What the player owns, as one side sees it: each item's amount, the units of each gear id, and who wears what
    /// ("viking/1" for a hero's slot, "worn/GEAR.x" for the units worn across heroes).
    struct Holdings
    {
        std::map<std::string, int> items;
        std::map<std::string, int> gear;
        std::map<std::string, std::string> worn;
    };

    Holdings HoldingsOnServer();
    /// The game's amounts of the items that the server names, its gear tokens and its gear records.
    static Holdings HoldingsInGame(const Holdings& onServer);
    /// Both sides the same, and no amount negative.
    static void ExpectSameHoldings(const Holdings& expected, const Holdings& actual);

    template <class T>
    static T& Item()
    {
        return Database::Instance().GetItem<T>();
    }
};

} // namespace glimmets
