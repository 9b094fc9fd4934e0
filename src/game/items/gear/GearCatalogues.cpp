/*
 * Compares the gear the player owns with what is already known, asks the servers for the
 * difference and files the replies under full gear ids. The metadata has to arrive first, because
 * the upgrade, sell and dismantle catalogues read it to work out which action sets to load.
 * Upgrade costs are found in two steps, from gear to set and from set to cost, so gear that shares
 * a set shares one record.
 */
#include "game/items/gear/GearCatalogues.h"

#include "game/items/ItemGroup.h"
#include "game/items/gear/GearManager.h"
#include "game/profile/ItemIds.h"

#include <set>

namespace glimmets
{

namespace
{
// A set may take or give currency, and both come back positive: a change of -250 gives 250. A set
// that leaves the currency alone gives 0.
int SoftCurrencyOf(const ActionSetData& data)
{
    const int* change = data.ItemChanges.Find(ItemIds::SoftCurrency);
    return change ? std::abs(*change) : 0;
}

// The changes keep their sign here, so a set that takes three of a material yields -3. Evo
// materials are left out, since "EVOMATERIALS." does not begin with "MATERIALS.".
std::vector<MaterialCostInfo> MaterialsOf(const ActionSetData& data)
{
    std::vector<MaterialCostInfo> materials;
    for (const auto& [id, change] : data.ItemChanges)
        if (ItemGroups::materials.Holds(id))
            materials.push_back({ItemGroups::materials.NameOf(id), change});
    return materials;
}

/// Sets are named "GEAR.<operation>.<gear name>".
std::string GearIdOf(const ActionSetData& data)
{
    return ItemGroups::gear.IdOf(data.Identifiers.at(1));
}

// Works with any map keyed by full gear id. GetMetaData throws for gear whose metadata has not
// arrived, so one such token ends the whole listing. `known` is not updated on the way, so tokens
// with the same id yield a record apiece.
template <class Map>
std::vector<ServerGearItemDTO> OwnedGearMissingFrom(const Map& known)
{
    const GearManager& gear = GearManager::Instance();
    std::vector<ServerGearItemDTO> missing;
    for (const GearTokenPtr& token : gear.GetPlayerGearTokens())
        if (!known.contains(token->VirtualItemID))
            missing.push_back(gear.ServerGearItemCatalogue.GetMetaData(token->VirtualItemID));
    return missing;
}
} // namespace

std::shared_ptr<RetrieveGearMetaDataTransaction> GearItemServerCatalogue::InstantiateTransaction(
    FinishedDelegate onFinished)
{
    RetrieveGearMetaDataRequest request;
    // Owned gives names without the prefix, while the catalogue's keys have it, so the id is
    // rebuilt before the lookup.
    for (const auto& [name, amount] : ItemGroups::gear.Owned())
        if (std::string id = ItemGroups::gear.IdOf(name); !serverGearMetaDataByVirtualItemName.contains(id))
            request.virtualItemNameList.push_back(std::move(id));
    // With nothing missing there is no transaction at all, rather than a request with an empty
    // list.
    if (request.virtualItemNameList.empty())
        return nullptr;
    return std::make_shared<RetrieveGearMetaDataTransaction>(NetworkManager::GameServer(), request,
                                                             std::move(onFinished));
}

void GearItemServerCatalogue::BeforeNotifyRefreshComplete(const RetrieveGearMetaDataResponsePayload& payload)
{
    // A refresh asks only for the ids still missing, so a known one coming back means that two refreshes crossed or
    // that the server repeats itself. The first record stays, and the rest of the reply is kept all the same, so that
    // the gear still loads.
    for (const ServerGearItemDTO& gear : payload.ServerGearItemList)
        Guarded([&] {
            if (!serverGearMetaDataByVirtualItemName.emplace(gear.virtualItemName, gear).second)
                throw InvalidOperationError(fmt::format(
                    "The game server sent the metadata of {}, which is already known", gear.virtualItemName));
        });
}

const GearUpgradeCostCatalogue::GearUpgradeCost& GearUpgradeCostCatalogue::GetUpgradeRequirements(
    const std::string& gearId) const
{
    // Either lookup throws when it finds nothing. Knows answers for the first one, so callers can
    // ask it beforehand.
    return upgradeCostByActionSetName.at(upgradeCostActionSetNameByGearVirtualItemID.at(gearId));
}

std::vector<std::string> GearUpgradeCostCatalogue::RetrieveActionSetsToLoad()
{
    // The waiting list belongs to one refresh. Without clearing it, gear from an earlier round
    // would still count as waiting.
    actionsetNameToGearVirtualItemID.clear();
    std::vector<std::string> names;
    for (const ServerGearItemDTO& gear : OwnedGearMissingFrom(upgradeCostActionSetNameByGearVirtualItemID))
    {
        names.push_back(gear.upgradeActionsetName);
        // Two gear ids with the same upgrade set both end up under its name, so one reply prices
        // both.
        actionsetNameToGearVirtualItemID[gear.upgradeActionsetName].push_back(gear.virtualItemName);
    }
    return names;
}

void GearUpgradeCostCatalogue::AddActionSetDataToCatalogue(const ActionSetData& data)
{
    GearUpgradeCost cost{MaterialsOf(data), SoftCurrencyOf(data)};
    // An upgrade takes materials, so a change of -3 becomes a requirement of 3 that can be
    // compared with what the player has.
    for (MaterialCostInfo& material : cost.MaterialReqs)
        material.Count = std::abs(material.Count);
    upgradeCostByActionSetName.emplace(data.FullName, std::move(cost));
    // Only sets asked for on behalf of some gear are expected; one that no gear waits for prices nothing.
    const auto waiting = actionsetNameToGearVirtualItemID.find(data.FullName);
    if (waiting == actionsetNameToGearVirtualItemID.end())
        throw InvalidOperationError(fmt::format("No gear waits for the upgrade costs of {}", data.FullName));
    for (const std::string& gearId : waiting->second)
        upgradeCostActionSetNameByGearVirtualItemID.emplace(gearId, data.FullName);
}

void GearUpgradeCostCatalogue::AddActionSetDataToCatalogue(const ActionSetData& data, const std::string& gearId)
{
    // Puts the gear on the waiting list first, because the other overload throws for a set that no
    // gear waits for.
    actionsetNameToGearVirtualItemID[data.FullName].push_back(gearId);
    AddActionSetDataToCatalogue(data);
}

std::vector<std::string> GearSellCatalogue::RetrieveActionSetsToLoad()
{
    // The set drops repeated names, so a sell set shared by several pieces of gear is requested
    // once.
    std::set<std::string> names;
    for (const ServerGearItemDTO& gear : OwnedGearMissingFrom(softCurrencyIncreaseByVirtualItemID))
        names.insert(gear.sellActionsetName);
    return {names.begin(), names.end()};
}

void GearSellCatalogue::AddActionSetDataToCatalogue(const ActionSetData& data)
{
    softCurrencyIncreaseByVirtualItemID.emplace(GearIdOf(data), SoftCurrencyOf(data));
}

std::vector<std::string> GearDismantleCostCatalogue::RetrieveActionSetsToLoad()
{
    std::vector<std::string> names;
    // The set's name is built from the gear's name instead of being read from its metadata. The
    // prefix is cut off first, as the format string brings its own "GEAR.".
    for (const ServerGearItemDTO& gear : OwnedGearMissingFrom(dismantleCostByGearVirtualItemID))
        names.push_back(GetActionSetName(ItemGroups::gear.NameOf(gear.virtualItemName)));
    return names;
}

void GearDismantleCostCatalogue::AddActionSetDataToCatalogue(const ActionSetData& data)
{
    // Each gear has one way of being dismantled; a second record for it means the servers disagree with themselves.
    const std::string gearId = GearIdOf(data);
    // Unlike upgrade costs, the material counts keep their sign, since dismantling yields them.
    if (!dismantleCostByGearVirtualItemID.emplace(gearId, GearDismantleInfo{MaterialsOf(data), SoftCurrencyOf(data)})
             .second)
        throw InvalidOperationError(
            fmt::format("{} names the dismantling of {}, which is already known", data.FullName, gearId));
}

// Returns a copy, because the empty answer for unknown gear is a temporary that a reference could
// not outlive.
GearDismantleCostCatalogue::GearDismantleInfo GearDismantleCostCatalogue::Find(const std::string& gearId) const
{
    const auto found = dismantleCostByGearVirtualItemID.find(gearId);
    return found != dismantleCostByGearVirtualItemID.end() ? found->second : GearDismantleInfo{};
}

} // namespace glimmets
