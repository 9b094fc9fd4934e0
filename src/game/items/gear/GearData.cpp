/*
 * Builds the table of gear definitions that the lookups below read. Initialize requests the list
 * of all virtual items, and the reply is narrowed down to gear, each piece being completed from
 * its own XML file. Until that reply has been handled the table is empty and gear seems not to
 * exist, so callers should wait for IsLoaded.
 */
#include "game/items/gear/GearData.h"

#include "game/data/XmlDatabaseItems.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/XMLUtils.h"
#include "game/items/ItemGroup.h"
#include "game/net/NetworkManager.h"
#include "game/profile/RequestAllVirtualItemDefinitionsTransaction.h"

#include <ranges>

namespace glimmets
{

namespace
{
constexpr const char* gearXMLPath = "Gear/";

struct Registry
{
    bool isLoaded = false;
    OrderedMap<std::string, GearItemMetaData> gearDescriptionsByVirtualItemID;
};
RunState<Registry> registry;

StatModInfo ReadModifier(const XmlNode& node)
{
    // The cast gives null for a modifier of another kind. The check must come before the return,
    // which moves the pointer away.
    auto modifier = std::dynamic_pointer_cast<GearStatModifier>(StatModifier::BuildModifier(node));
    Require(modifier, "gear stat modifier");
    return {std::move(modifier), XMLUtils::ParseRequired<float>(node, "increment")};
}

void TryAddGearDescriptionForVirtualItemID(const std::string& gearId)
{
    LegacyXmlDatabaseItem file(gearXMLPath + ItemGroups::gear.NameOf(gearId));
    // Gear that the server lists but that has no file is left out, so DoesGearDataExist answers
    // false for it.
    if (!file.Node())
        return;
    const XmlNode gear = file.Node().Elements().at(0);
    GearItemMetaData definition{gearId, XMLUtils::ParseRequired<std::string>(gear, "icon"), {}};
    for (const XmlNode& modifier : gear.Child("Stats").Elements("Modifier"))
        definition.ModifierInfo.push_back(ReadModifier(modifier));
    // Added last, so a file that fails to parse leaves no half-filled definition behind.
    registry->gearDescriptionsByVirtualItemID.Add(gearId, std::move(definition));
}

void OnDefinitionsListed(const VirtualItemDefinitionListResponsePayload& payload)
{
    // Starts afresh, because Initialize may be called again before the first reply and a second
    // list would then meet the entries of the first.
    registry->gearDescriptionsByVirtualItemID = {};
    for (const VirtualItemDefinition& item : payload.Response.virtualItemDefs)
        if (ItemGroups::gear.Holds(item.itemName))
            TryAddGearDescriptionForVirtualItemID(item.itemName);
    // Set after the loop, so that IsLoaded does not promise a table that is still being filled.
    registry->isLoaded = true;
}
} // namespace

REGISTER_TYPE(GearModStatAdditive);
REGISTER_TYPE(GearModStatMultiplier);

std::string GearItemMetaData::LocalizedName() const
{
    return LocalizeUtils::GetString(ItemGroups::gear.NameOf(VirtualItemID));
}

std::string GearItemMetaData::LocalizedRewardName() const
{
    return LocalizeUtils::GetString("GEAR_REWARD_" + VirtualItemID);
}

void GearData::Initialize()
{
    if (!IsLoaded())
        NetworkManager::AddTransaction(std::make_shared<RequestAllVirtualItemDefinitionsTransaction>(
            NetworkManager::GameServer(), OnDefinitionsListed));
}

bool GearData::IsLoaded()
{
    return registry->isLoaded;
}

bool GearData::DoesGearDataExist(const std::string& gearId)
{
    return registry->gearDescriptionsByVirtualItemID.contains(gearId);
}

const GearItemMetaData& GearData::GetGearItemByVirtualItemId(const std::string& gearId)
{
    return registry->gearDescriptionsByVirtualItemID.at(gearId);
}

std::vector<std::string> GearData::GetAllVirtualItemIDs()
{
    const auto ids = std::views::keys(registry->gearDescriptionsByVirtualItemID);
    return {ids.begin(), ids.end()};
}

// Null means unknown gear, while an empty list means gear without modifiers. The pointer leads
// into the table, so it must not be kept beyond a reload.
const std::vector<StatModInfo>* GearData::GetModifierInfoForGear(const std::string& gearId)
{
    return DoesGearDataExist(gearId) ? &GetGearItemByVirtualItemId(gearId).ModifierInfo : nullptr;
}

} // namespace glimmets
