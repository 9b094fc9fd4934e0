/*
 * Compares the player's soft currency with a cost and, when it falls short, pushes the popup for
 * that currency; nothing is charged here.
 */
#include "game/heroes/HeroPayment.h"

#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/store/ui/NotEnoughPopups.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

bool HasCoinsOrOffersMore(int cost, bool unloadActiveMenu)
{
    // A balance equal to the cost is enough.
    if (Game::user()->SoftCurrencyBalance() >= cost)
        return true;
    MenuManager::Instance().Push<UINotEnoughPopup>(std::make_shared<UINotEnoughPopup::Context>(ItemIds::SoftCurrency),
                                                   unloadActiveMenu);
    return false;
}

} // namespace glimmets
