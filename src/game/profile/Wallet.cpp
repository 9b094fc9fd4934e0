#include "game/profile/Wallet.h"

#include "game/devtools/cheats/Cheat.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets::Wallet
{

namespace
{

using enum ECurrencyType;

const OrderedMap<ECurrencyType, std::string> fixedCurrencyTypeToId{
    {InGame_Hard, ItemIds::HardCurrency}, {InGame_Soft, ItemIds::SoftCurrency}, {Stamina_Campaign, ItemIds::Stamina}};

/// How the ids of an event's items begin.
const OrderedMap<ECurrencyType, std::string> eventCurrencyTypeToBaseId{{InGame_Event, "INVENTORY.EVENT_CURRENCY"},
                                                                       {Stamina_Event, "INVENTORY.EVENT_GUMPTION"},
                                                                       {Event_Key, "INVENTORY.EVENT_KEY"}};

#if GLIMMETS_DEVELOPER
constexpr const char* CheatReason = "Debug";

std::string CheatAddCurrencies(bool change)
{
    if (change)
        Game::user()->AddInventory(ItemIds::SoftCurrency, 100000, CheatReason);
    return ToText(Game::user()->SoftCurrencyBalance(), "N0");
}

void CheatClearCurrencies()
{
    if (const int balance = Game::user()->SoftCurrencyBalance(); balance > 0)
        Game::user()->RemoveInventory(ItemIds::SoftCurrency, balance, CheatReason);
}

std::string CheatAddEnergy(bool change)
{
    if (change)
        Game::user()->Gumption().AddStamina(50, CheatReason);
    return ToText(Game::user()->Gumption().Current(), "N0");
}

void CheatClearEnergy()
{
    if (const int current = Game::user()->Gumption().Current(); current > 0)
        Game::user()->Gumption().ConsumeStamina(current, CheatReason);
}
#endif

} // namespace

CHEAT_VALUE("Inventory/Tickets/Add 100,000", CheatAddCurrencies);
CHEAT("Inventory/Tickets/Remove All", CheatClearCurrencies);
CHEAT_VALUE("Inventory/Energy/Add 50", CheatAddEnergy);
CHEAT("Inventory/Energy/Remove All", CheatClearEnergy);
// TODO(wire): the cheats that add and clear the keys, currency and energy of GuildEventManager::GetCurrentEvent

bool IsFixedCurrencyType(ECurrencyType currencyType)
{
    return fixedCurrencyTypeToId.contains(currencyType);
}

const std::string& GetInventoryIdForFixedCurrencyType(ECurrencyType currencyType)
{
    return fixedCurrencyTypeToId.at(currencyType);
}

bool IsEventCurrencyType(ECurrencyType currencyType)
{
    return eventCurrencyTypeToBaseId.contains(currencyType);
}

ECurrencyType GetCurrencyTypeForInventoryId(const std::string& id)
{
    for (const auto& [type, fixedId] : fixedCurrencyTypeToId)
    {
        if (id == fixedId)
            return type;
    }
    for (const auto& [type, baseId] : eventCurrencyTypeToBaseId)
    {
        if (id.starts_with(baseId))
            return type;
    }
    return Invalid;
}

} // namespace glimmets::Wallet
