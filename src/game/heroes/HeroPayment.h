// The check that comes before anything is bought for a hero.
/// With too few coins, it tells the player so, on a screen of its own or in a popup, and answers false.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

bool HasCoinsOrOffersMore(int cost, bool unloadActiveMenu);

} // namespace glimmets
