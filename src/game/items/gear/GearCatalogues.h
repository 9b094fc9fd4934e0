// What the servers say that gear is, costs and yields. A refresh asks only for what is missing, and a gear id keeps
// the first answer it got; a refresh that brings an answer again, or one that no gear asked for, reports it. Looking up
// an id that has none throws.
#pragma once

#include "game/items/gear/GearPayloads.h"
#include "game/publisher/ActionSetCatalogueBase.h"

#include <map>

namespace glimmets
{

class GearItemServerCatalogue
    : public ServerCatalogueBase<RetrieveGearMetaDataTransaction, RetrieveGearMetaDataResponsePayload>
{
public:
    const ServerGearItemDTO& GetMetaData(const std::string& gearId) const
    {
        return serverGearMetaDataByVirtualItemName.at(gearId);
    }
    void UpdateFromServer(const ServerGearItemDTO& gear)
    {
        serverGearMetaDataByVirtualItemName.emplace(gear.virtualItemName, gear);
    }

private:
    std::shared_ptr<RetrieveGearMetaDataTransaction> InstantiateTransaction(FinishedDelegate onFinished) override;
    void BeforeNotifyRefreshComplete(const RetrieveGearMetaDataResponsePayload& payload) override;

    std::map<std::string, ServerGearItemDTO> serverGearMetaDataByVirtualItemName;
};

struct MaterialCostInfo
{
    /// Without the group's prefix.
    std::string Id;
    int Count = 0;
};
using MaterialRewardInfo = MaterialCostInfo;

class GearUpgradeCostCatalogue : public ActionSetCatalogueBase
{
public:
    struct GearUpgradeCost
    {
        std::vector<MaterialCostInfo> MaterialReqs;
        int SoftCurrencyCost = 0;
    };

    bool Knows(const std::string& gearId) const { return upgradeCostActionSetNameByGearVirtualItemID.contains(gearId); }
    const GearUpgradeCost& GetUpgradeRequirements(const std::string& gearId) const;
    const std::vector<MaterialCostInfo>& GetMaterialsRequiredForUpgrade(const std::string& gearId) const
    {
        return GetUpgradeRequirements(gearId).MaterialReqs;
    }
    int GetSoftCurrencyCostRequiredForUpgrade(const std::string& gearId) const
    {
        return GetUpgradeRequirements(gearId).SoftCurrencyCost;
    }
    void AddActionSetDataToCatalogue(const ActionSetData& data, const std::string& gearId);

private:
    std::string ActionSetFormatString() const override { return "GEAR.Upgrade.{0}"; }
    int ActionSetIdentifierCount() const override { return 2; }
    std::vector<std::string> RetrieveActionSetsToLoad() override;
    void AddActionSetDataToCatalogue(const ActionSetData& data) override;

    std::map<std::string, std::string> upgradeCostActionSetNameByGearVirtualItemID;
    std::map<std::string, GearUpgradeCost> upgradeCostByActionSetName;
    /// The gear ids that wait for each set.
    std::map<std::string, std::vector<std::string>> actionsetNameToGearVirtualItemID;
};

class GearSellCatalogue : public ActionSetCatalogueBase
{
public:
    int GetSoftCurrencyIncreaseForSell(const std::string& gearId) const
    {
        return softCurrencyIncreaseByVirtualItemID.at(gearId);
    }
    void AddActionSetDataToCatalogue(const ActionSetData& data) override;

private:
    std::string ActionSetFormatString() const override { return "GEAR.Sell.{0}"; }
    int ActionSetIdentifierCount() const override { return 2; }
    std::vector<std::string> RetrieveActionSetsToLoad() override;

    std::map<std::string, int> softCurrencyIncreaseByVirtualItemID;
};

/// Until it is refreshed, dismantling seems to cost and yield nothing.
class GearDismantleCostCatalogue : public ActionSetCatalogueBase
{
public:
    int GetSoftCurrencyCostForDismantle(const std::string& gearId) const { return Find(gearId).SoftCurrencyCost; }
    std::vector<MaterialRewardInfo> GetMaterialsRewardedForDismantle(const std::string& gearId) const
    {
        return Find(gearId).RewardedGearMaterials;
    }

private:
    struct GearDismantleInfo
    {
        std::vector<MaterialRewardInfo> RewardedGearMaterials;
        int SoftCurrencyCost = 0;
    };

    std::string ActionSetFormatString() const override { return "GEAR.Dismantle.{0}"; }
    int ActionSetIdentifierCount() const override { return 3; }
    std::vector<std::string> RetrieveActionSetsToLoad() override;
    void AddActionSetDataToCatalogue(const ActionSetData& data) override;
    GearDismantleInfo Find(const std::string& gearId) const;

    std::map<std::string, GearDismantleInfo> dismantleCostByGearVirtualItemID;
};

} // namespace glimmets
