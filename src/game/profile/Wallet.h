#pragma once

#include "game/Prelude.h"
#include "game/Texts.h"

namespace glimmets
{

enum class ECurrencyType
{
    Invalid,
    RealMoney,
    InGame_Hard,
    InGame_Soft,
    InGame_Event,
    Stamina_Campaign,
    Stamina_Event,
    Event_Key
};
ENUM_NAMES(ECurrencyType, Invalid, RealMoney, InGame_Hard, InGame_Soft, InGame_Event, Stamina_Campaign, Stamina_Event,
           Event_Key)

/// Ties the kinds of currency, which prices and icons name, to inventory items. Three kinds have a fixed item; the
/// event kinds have one for each guild event.
namespace Wallet
{
bool IsFixedCurrencyType(ECurrencyType currencyType);
/// Throws for a kind that has no fixed item.
const std::string& GetInventoryIdForFixedCurrencyType(ECurrencyType currencyType);
bool IsEventCurrencyType(ECurrencyType currencyType);
/// Absent for an unknown event, and for a kind that is not an event's.
OptionalText GetInventoryIdForEventCurrencyType(ECurrencyType currencyType, int eventId);
ECurrencyType GetCurrencyTypeForInventoryId(const std::string& id);
} // namespace Wallet

} // namespace glimmets
