// What each gear id does and looks like. An id names one gear at one level. The server says which ids there are, and
// each has an XML file. The definitions outlast a restart of the game.
#pragma once

#include "game/Prelude.h"
#include "game/items/gear/GearStatModifier.h"

namespace glimmets
{

struct StatModInfo
{
    /// Shared by every token, wearer and screen of its gear id.
    std::shared_ptr<GearStatModifier> mod;
    float increment = 0;
};

struct GearItemMetaData
{
    std::string LocalizedName() const;
    std::string LocalizedRewardName() const;

    std::string VirtualItemID;
    /// The name of its model; see GearUtils::GetPrefabLocationForGear.
    std::string Prefab;
    std::vector<StatModInfo> ModifierInfo;
};

namespace GearData
{
inline constexpr int MaxGearLevel = 5;
inline constexpr int NumGearSlots = 4;

/// Asks the server for the ids, unless they are loaded.
void Initialize();
bool IsLoaded();
bool DoesGearDataExist(const std::string& gearId);
/// Throws for an id without a definition.
const GearItemMetaData& GetGearItemByVirtualItemId(const std::string& gearId);
std::vector<std::string> GetAllVirtualItemIDs();
/// Null for an id without a definition.
const std::vector<StatModInfo>* GetModifierInfoForGear(const std::string& gearId);
} // namespace GearData

} // namespace glimmets
