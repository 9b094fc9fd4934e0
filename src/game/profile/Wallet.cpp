/*
 * Translates between kinds of currency and inventory item ids by way of two constant tables: one
 * holds a whole id for each fixed kind, the other the beginning of an event kind's ids. From kind
 * to id, a fixed kind is read straight from its table, while an event kind needs the guild event,
 * which supplies the id itself. From id to kind, whole ids are compared first and beginnings
 * second. Developer builds add cheats that raise or empty the balances, and those for event items
 * find their ids through the same lookup, using the running event.
 */
#include "game/profile/Wallet.h"

#include "game/devtools/cheats/Cheat.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/social/events/GuildEventManager.h"

namespace glimmets::Wallet
{

namespace
{

using enum ECurrencyType;

// Read in both directions, by kind and by searching the ids, so no two kinds may share an id: the
// search would return just the first. RealMoney is in neither table, because no item stands for
// it.
const OrderedMap<ECurrencyType, std::string> fixedCurrencyTypeToId{
    {InGame_Hard, ItemIds::HardCurrency}, {InGame_Soft, ItemIds::SoftCurrency}, {Stamina_Campaign, ItemIds::Stamina}};

/// How the ids of an event's items begin.
const OrderedMap<ECurrencyType, std::string> eventCurrencyTypeToBaseId{{InGame_Event, "INVENTORY.EVENT_CURRENCY"},
                                                                       {Stamina_Event, "INVENTORY.EVENT_GUMPTION"},
                                                                       {Event_Key, "INVENTORY.EVENT_KEY"}};

#if GLIMMETS_DEVELOPER
constexpr const char* CheatReason = "Debug";

// With change false nothing is added and the text is just the present balance.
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

// An amount of 0 only reads the balance, which is how the callers pass on a call without change.
// "---" tells that no guild event is running.
std::string AddEventItem(ECurrencyType type, int amount)
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    if (!event)
        return "---";
    // value() throws when the lookup finds no id, so the type has to be one of the event kinds.
    const std::string id = GetInventoryIdForEventCurrencyType(type, event->EventID()).value();
    if (amount > 0)
        Game::user()->AddInventory(id, amount, CheatReason);
    return ToText(Game::user()->GetInventoryAmount(id), "N0");
}

void ClearEventItem(ECurrencyType type)
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    if (!event)
        return;
    const std::string id = GetInventoryIdForEventCurrencyType(type, event->EventID()).value();
    if (const int balance = Game::user()->GetInventoryAmount(id); balance > 0)
        Game::user()->RemoveInventory(id, balance, CheatReason);
}

std::string CheatAddEventKey(bool change)
{
    return AddEventItem(Event_Key, change ? 1 : 0);
}

void CheatClearEventKeys()
{
    ClearEventItem(Event_Key);
}

std::string CheatAddEventCurrency(bool change)
{
    return AddEventItem(InGame_Event, change ? 1000 : 0);
}

void CheatClearEventCurrency()
{
    ClearEventItem(InGame_Event);
}

// Event energy is kept by the running event's own gumption manager, so this does not go through
// AddEventItem as keys and event currency do.
std::string CheatAddEventEnergy(bool change)
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    if (!change || !event)
        return {};
    event->GetGumptionManager()->AddStamina(50, CheatReason);
    return ToText(event->GetGumptionManager()->Current(), "N0");
}

void CheatClearEventEnergy()
{
    if (const GuildEventPtr event = GuildEventManager::RunningEvent())
        event->GetGumptionManager()->ConsumeStamina(event->GetGumptionManager()->Current(), CheatReason);
}
#endif

} // namespace

CHEAT_VALUE("Inventory/Tickets/Add 100,000", CheatAddCurrencies);
CHEAT("Inventory/Tickets/Remove All", CheatClearCurrencies);
CHEAT_VALUE("Inventory/Energy/Add 50", CheatAddEnergy);
CHEAT("Inventory/Energy/Remove All", CheatClearEnergy);
CHEAT_VALUE("Inventory/Guild Keys/Add 1", CheatAddEventKey);
CHEAT("Inventory/Guild Keys/Remove All", CheatClearEventKeys);
CHEAT_VALUE("Inventory/Guild Currency/Add 1,000", CheatAddEventCurrency);
CHEAT("Inventory/Guild Currency/Remove All", CheatClearEventCurrency);
CHEAT_VALUE("Inventory/Event Energy/Add 50", CheatAddEventEnergy);
CHEAT("Inventory/Event Energy/Remove All", CheatClearEventEnergy);

bool IsFixedCurrencyType(ECurrencyType currencyType)
{
    return fixedCurrencyTypeToId.contains(currencyType);
}

// The reference leads into the constant table and stays valid after the call. Ask
// IsFixedCurrencyType first when the kind is not known to be fixed.
const std::string& GetInventoryIdForFixedCurrencyType(ECurrencyType currencyType)
{
    return fixedCurrencyTypeToId.at(currencyType);
}

bool IsEventCurrencyType(ECurrencyType currencyType)
{
    return eventCurrencyTypeToBaseId.contains(currencyType);
}

// After the first check only the event kinds are left, and after the keys only two of them, so one
// condition decides the rest. A kind newly added to the table of beginnings needs its own branch
// here, or it would get the id of the event's currency.
OptionalText GetInventoryIdForEventCurrencyType(ECurrencyType currencyType, int eventId)
{
    const GuildEventPtr event = GuildEventManager::Instance().GetEventById(eventId);
    if (!event || !IsEventCurrencyType(currencyType))
        return std::nullopt;
    if (currencyType == Event_Key)
        return event->EventKeyInventoryId();
    return currencyType == Stamina_Event ? event->EventStaminaInventoryId() : event->EventCurrencyInventoryId();
}

// Fixed ids must match entirely, event ids only at the start, since the rest differs by event:
// INVENTORY.EVENT_KEY with any ending gives Event_Key. No beginning in the table is the start of
// another, so their order does not affect the result.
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
