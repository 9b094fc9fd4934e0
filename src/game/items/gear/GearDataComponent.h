// The gear that an actor wears, whose modifiers it puts on the actor's stats.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/items/gear/GearProfileData.h"
#include "game/items/gear/GearToken.h"

namespace glimmets
{

class GearDataComponent : public DataComponent
{
public:
    void AssignEquippedGearListWithProfile(const GlimmetGearProfileData& record)
    {
        AssignEquippedGearListNoProfile(record.EquippedGearVirtualItemIDArray());
    }
    /// An id counts only while the player owns a token of it, also on an opponent.
    void AssignEquippedGearListNoProfile(const EquippedGear& gearIds);

    // For the gear screens, once the server has agreed.
    void EquipGear(const GearTokenPtr& token);
    void UnequipGear(const GearTokenPtr& token);
    void EquipGearAndUnequip(const GearTokenPtr& oldToken, const GearTokenPtr& newToken);
    void EquipGearAndDestroy(const GearTokenPtr& oldToken, const GearTokenPtr& newToken)
    {
        EquipGearAndUnequip(oldToken, newToken);
    }

private:
    void OnShutdown() override { equippedGearTokenObjects = {}; }
    /// In place of what that slot held; null empties it.
    void Wear(size_t index, const GearTokenPtr& token);
    void ApplyStatsForGear(const GearToken& token);
    void RemoveStatsForGear(const GearToken& token);

    std::array<GearTokenPtr, GearData::NumGearSlots> equippedGearTokenObjects;
};

} // namespace glimmets
