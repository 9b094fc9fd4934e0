// Who wears what. The server writes both records, and a reply replaces them.
#pragma once

#include "game/Texts.h"
#include "game/profile/ProfileData.h"

namespace glimmets
{

/// The gear id in each slot, from slot 1.
using EquippedGear = std::vector<OptionalText>;

struct HeroGearData
{
    static void Describe(Type<HeroGearData>& type) { type.Field("equippedGear", &HeroGearData::equippedGear); }

    EquippedGear equippedGear;
};

class GlimmetGearProfileData : public JsonProfileData<HeroGearData>
{
public:
    const EquippedGear& EquippedGearVirtualItemIDArray() const { return Data().equippedGear; }
    void EquipGear(const std::string& gearId, int slotNumber) { SetSlot(slotNumber, gearId); }
    void UnequipGear(int slotNumber) { SetSlot(slotNumber, std::nullopt); }

private:
    HeroGearData ConstructDefaultData() override;
    void SetSlot(int slotNumber, OptionalText gearId);
};

struct UserGearData
{
    static void Describe(Type<UserGearData>& type)
    {
        type.Field("equippedGearCount", &UserGearData::equippedGearCount);
    }

    /// The units worn across all heroes; never 0.
    OrderedMap<std::string, int> equippedGearCount;
};

class UserGearProfileData : public JsonProfileData<UserGearData>
{
public:
    static std::shared_ptr<UserGearProfileData> Get();

    int GetEquippedGearCount(const std::string& gearId) const;
    void EquipGear(const std::string& gearId);
    void UnequipGear(const std::string& gearId);
    OrderedMap<std::string, int> GetEquippedCountDictionaryCopy() const { return Data().equippedGearCount; }

private:
    UserGearData ConstructDefaultData() override { return {}; }
};

} // namespace glimmets
