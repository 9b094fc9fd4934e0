// The units of one gear id that the player owns.
#pragma once

#include "game/items/gear/GearData.h"

namespace glimmets
{

struct GearToken
{
    GearToken(std::string gearId, int level, int slot, int starValue)
        : Level(level), VirtualItemID(std::move(gearId)), Rarity(starValue), SlotNumber(slot),
          MetaData(GearData::GetGearItemByVirtualItemId(VirtualItemID))
    {
    }

    const int Level;
    const std::string VirtualItemID;
    /// Worn ones included.
    int Count = 1;
    const int Rarity;
    /// From 1.
    const int SlotNumber;
    const GearItemMetaData& MetaData;
};

/// Screens and actors may hold a token after its last unit is gone.
using GearTokenPtr = std::shared_ptr<GearToken>;

} // namespace glimmets
