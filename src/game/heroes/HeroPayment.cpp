#include "game/heroes/HeroPayment.h"

#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets
{

bool HasCoinsOrOffersMore(int cost, bool /*unloadActiveMenu*/)
{
    if (Game::user()->SoftCurrencyBalance() >= cost)
        return true;
    // TODO(wire): push UINotEnoughPopup for ItemIds::SoftCurrency, with unloadActiveMenu
    return false;
}

} // namespace glimmets
