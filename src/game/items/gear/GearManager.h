// The player's gear, as one token for each gear id, and the way to every change of it. The server decides the
// changes; only its replies alter the tokens.
#pragma once

#include "game/foundation/Singleton.h"
#include "game/items/gear/GearCatalogues.h"
#include "game/items/gear/GearService.h"
#include "game/items/gear/GearToken.h"

namespace glimmets
{

class GearManager : public Singleton<GearManager>
{
public:
    /// Loads the definitions and then the player's gear; after login, and before any hero or gear reward is made.
    static Routine Load();
    void Initialize();
    bool IsReady() const { return isReady; }

    void AddGear(const std::string& gearId, const std::string& reason, GearService::OnNewGear onFinished);
    void EquipGear(const std::string& reason, const std::string& heroId, const std::string& gearId,
                   GearService::OnDone onFinished);
    void UnequipGear(const std::string& reason, const std::string& heroId, const std::string& gearId,
                     GearService::OnDone onFinished);
    void EquipAndUnequipGear(const std::string& reason, const std::string& heroId, const std::string& gearId,
                             const std::string& wornGearId, GearService::OnDone onFinished);
    void EquipAndDestroyGear(const std::string& reason, const std::string& heroId, const std::string& gearId,
                             const std::string& wornGearId, GearService::OnDone onFinished);
    void UpgradeGearEquipped(const std::string& reason, const std::string& heroId, const std::string& gearId,
                             GearService::OnNewGear onFinished);
    void UpgradeGearNotEquipped(const std::string& reason, const std::string& gearId,
                                GearService::OnNewGear onFinished);
    void DismantleGear(const std::string& reason, const std::string& gearId, GearService::OnDismantled onFinished);
    void SellGear(const std::string& reason, const std::string& gearId, GearService::OnSold onFinished);

    GearTokenPtr CreateOrAddNewGearToken(const std::string& gearId, int level, int slot, int starValue);
    void RemoveOldGearToken(const std::string& gearId);

    /// Null when the player has none.
    GearTokenPtr TryGetPlayerGearToken(const std::string& gearId) const;
    std::vector<GearTokenPtr> GetPlayerGearTokens() const;
    int GetGearCountAvailableForEquip(const std::string& gearId) const;
    /// Null for an empty slot.
    GearTokenPtr GetGearTokenEquippedForSlot(int slotNumber, const std::string& heroId) const;
    std::vector<std::string> GetVirtualItemNamesOwnedForSlot(int slotNumber) const;
    /// Each token once for every unit of it that nobody wears.
    std::vector<GearTokenPtr> GetAllTokensOwnedForSlot(int slotNumber) const;
    bool HasAvailableEquippableGearForHero(const std::string& heroId) const;
    /// Goes by the materials alone, once the upgrade costs have been refreshed.
    bool IsUpgradeAvailable(const GearToken& token) const;

    GearUpgradeCostCatalogue UpgradeCostCatalogue;
    GearDismantleCostCatalogue DismantleCostCatalogue;
    GearSellCatalogue SellCatalogue;
    GearItemServerCatalogue ServerGearItemCatalogue;

private:
    void OnRefreshCatalogueComplete();

    OrderedMap<std::string, GearTokenPtr> gearTokens;
    bool isReady = false;
};

} // namespace glimmets
