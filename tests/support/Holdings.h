// What a player owns, as the server has it and as the game has it, so that tests can hold the two side by side.
#pragma once

#include "server/accounts/Account.h"

namespace glimmets
{

/// Each item's amount, the units of each gear id, and who wears what ("viking/1" for a hero's slot, "worn/GEAR.x"
/// for the units of a gear id worn across heroes).
struct Holdings
{
    std::map<std::string, int> items;
    std::map<std::string, int> gear;
    std::map<std::string, std::string> worn;
};

Holdings HoldingsOf(const server::Account& account);
/// The game's amounts of the items that the server names, its gear tokens and its gear records.
Holdings HoldingsInGame(const Holdings& onServer);
/// Both sides the same, and no amount negative.
void ExpectSameHoldings(const Holdings& expected, const Holdings& actual);

} // namespace glimmets
