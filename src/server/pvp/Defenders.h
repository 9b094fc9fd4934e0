// The copy of a player's defending squad that rivals find and fight.
#pragma once

#include "server/accounts/Account.h"

namespace server
{

/// The game keeps a copy of each defender's level, stars, evolution, gear and skills, and saves it with the player.
/// Where the server itself changes one of those records, the hero's copy is rebuilt from them at once, so that a
/// rival never meets the hero as it was before; the reply carries the new copy back to the game.
void RefreshDefender(Account& account, const std::string& heroTag);

} // namespace server
