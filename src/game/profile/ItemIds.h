// The ids of the inventory items that the rules name.
#pragma once

namespace glimmets::ItemIds
{

inline constexpr const char* SoftCurrency = "INVENTORY.CURRENCY";
inline constexpr const char* HardCurrency = "INVENTORY.HARD_CURRENCY";
inline constexpr const char* Stamina = "INVENTORY.GUMPTION";
inline constexpr const char* MaxStamina = "maxStamina";
inline constexpr const char* PlayerXP = "PLAYER.XP";

} // namespace glimmets::ItemIds
