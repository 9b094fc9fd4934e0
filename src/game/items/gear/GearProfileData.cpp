/*
 * Changes and reads the two worn-gear records: the slots of one hero, and the player's total of
 * worn units for each id. Neither updates the other.
 */
#include "game/items/gear/GearProfileData.h"

#include "game/items/gear/GearData.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ProfileDataManager.h"
#include "game/publisher/AmbServer.h"
#include "game/social/pvp/PvpSquadProfileData.h"

namespace glimmets
{

REGISTER_TYPE(GlimmetGearProfileData, ProfileData);
REGISTER_TYPE(UserGearProfileData, ProfileData);

HeroGearData GlimmetGearProfileData::ConstructDefaultData()
{
    // Four empty entries, so that slots 1 to 4 can be indexed on a new hero.
    return {EquippedGear(GearData::NumGearSlots)};
}

void GlimmetGearProfileData::SetSlot(int slotNumber, OptionalText gearId)
{
    Data().equippedGear.at(size_t(slotNumber - 1)) = std::move(gearId);
    MarkAsChanged();
    // Comes after the change, since it passes only the hero's id and the record must already hold
    // the new gear.
    PvpSquadProfileDataManager::UpdateHeroForPvpSquads(InstanceId());
}

std::shared_ptr<UserGearProfileData> UserGearProfileData::Get()
{
    return NetworkManager::DataServer()->PlayerData().GetOrCreateProfileData<UserGearProfileData>();
}

int UserGearProfileData::GetEquippedGearCount(const std::string& gearId) const
{
    const int* count = Data().equippedGearCount.Find(gearId);
    return count ? *count : 0;
}

void UserGearProfileData::EquipGear(const std::string& gearId)
{
    ++Data().equippedGearCount[gearId];
    MarkAsChanged();
}

void UserGearProfileData::UnequipGear(const std::string& gearId)
{
    // The last unit removes the entry, which keeps zeros out: 2 becomes 1 and stays, 1 becomes 0
    // and goes. An id that nobody wears makes at() throw.
    if (--Data().equippedGearCount.at(gearId) < 1)
        Data().equippedGearCount.erase(gearId);
    MarkAsChanged();
}

} // namespace glimmets
