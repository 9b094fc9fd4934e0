/*
 * Builds the player's tokens from the owned amounts and answers what is owned, worn, free to wear
 * or ready to upgrade. Load has to finish first, since the tokens depend on the definitions and on
 * the server's catalogue. Requests go straight on to GearService, whose transactions come back
 * through CreateOrAddNewGearToken and RemoveOldGearToken once the server has replied. Free units
 * are not stored but worked out from a token's Count and the worn count in UserGearProfileData.
 */
#include "game/items/gear/GearManager.h"

#include "game/heroes/GlimmetManager.h"
#include "game/items/gear/GearProfileData.h"
#include "game/items/materials/Materials.h"

#include <ranges>

namespace glimmets
{

Routine GearManager::Load()
{
    GearData::Initialize();
    // The definitions must be there before the tokens are built, because
    // OnRefreshCatalogueComplete skips each id that has none.
    co_await Until(GearData::IsLoaded);
    Instance().Initialize();
    co_await Until([] { return Instance().IsReady(); });
}

void GearManager::Initialize()
{
    ServerGearItemCatalogue.RefreshCatalogueFromServer({this, &GearManager::OnRefreshCatalogueComplete});
}

void GearManager::OnRefreshCatalogueComplete()
{
    // Starts from nothing, so a second refresh replaces the tokens instead of adding to their
    // counts.
    gearTokens = {};
    for (const auto& [name, amount] : ItemGroups::gear.Owned())
    {
        const std::string id = ItemGroups::gear.IdOf(name);
        if (!GearData::DoesGearDataExist(id))
            continue;
        const ServerGearItemDTO& gear = ServerGearItemCatalogue.GetMetaData(id);
        // The amount owned overwrites whatever Count the token got when it was made: an amount of
        // 3 gives one token with Count 3.
        CreateOrAddNewGearToken(id, gear.level, gear.slot, gear.starValue)->Count = amount;
    }
    // Set last, as Load waits for it and must not go on with half the tokens.
    isReady = true;
}

// No token appears here. ReceiveNewGear makes it, or raises its Count, when the reply arrives.
void GearManager::AddGear(const std::string& gearId, const std::string& reason, GearService::OnNewGear onFinished)
{
    NetworkManager::gearService()->AddGearToken(std::move(onFinished), reason, gearId);
}

void GearManager::EquipGear(const std::string& reason, const std::string& heroId, const std::string& gearId,
                            GearService::OnDone onFinished)
{
    NetworkManager::gearService()->EquipGearToken(std::move(onFinished), reason, heroId, gearId);
}

void GearManager::UnequipGear(const std::string& reason, const std::string& heroId, const std::string& gearId,
                              GearService::OnDone onFinished)
{
    NetworkManager::gearService()->UnequipGearToken(std::move(onFinished), reason, heroId, gearId);
}

void GearManager::EquipAndUnequipGear(const std::string& reason, const std::string& heroId, const std::string& gearId,
                                      const std::string& wornGearId, GearService::OnDone onFinished)
{
    NetworkManager::gearService()->EquipGearTokenAndUnequip(std::move(onFinished), reason, heroId, gearId, wornGearId);
}

void GearManager::EquipAndDestroyGear(const std::string& reason, const std::string& heroId, const std::string& gearId,
                                      const std::string& wornGearId, GearService::OnDone onFinished)
{
    NetworkManager::gearService()->EquipGearTokenAndDestroy(std::move(onFinished), reason, heroId, gearId, wornGearId);
}

void GearManager::UpgradeGearEquipped(const std::string& reason, const std::string& heroId, const std::string& gearId,
                                      GearService::OnNewGear onFinished)
{
    NetworkManager::gearService()->UpgradeGearTokenEquipped(std::move(onFinished), reason, heroId, gearId);
}

void GearManager::UpgradeGearNotEquipped(const std::string& reason, const std::string& gearId,
                                         GearService::OnNewGear onFinished)
{
    NetworkManager::gearService()->UpgradeGearTokenNotEquipped(std::move(onFinished), reason, gearId);
}

void GearManager::DismantleGear(const std::string& reason, const std::string& gearId,
                                GearService::OnDismantled onFinished)
{
    NetworkManager::gearService()->DismantleGearToken(std::move(onFinished), reason, gearId);
}

void GearManager::SellGear(const std::string& reason, const std::string& gearId, GearService::OnSold onFinished)
{
    NetworkManager::gearService()->SellGearToken(std::move(onFinished), reason, gearId);
}

// For an id that is already owned only Count goes up; level, slot and starValue are then ignored,
// since an id stands for one gear at one level.
GearTokenPtr GearManager::CreateOrAddNewGearToken(const std::string& gearId, int level, int slot, int starValue)
{
    if (const GearTokenPtr token = TryGetPlayerGearToken(gearId))
        ++token->Count;
    else
        gearTokens.Add(gearId, std::make_shared<GearToken>(gearId, level, slot, starValue));
    return gearTokens.at(gearId);
}

// Takes away one unit. With Count 2 the token stays with 1; with 1 it leaves the map, and
// TryGetPlayerGearToken then gives null. Whoever still holds the pointer keeps a valid token. An
// id that is not owned makes at() throw.
void GearManager::RemoveOldGearToken(const std::string& gearId)
{
    if (GearToken& token = *gearTokens.at(gearId); token.Count > 1)
        --token.Count;
    else
        gearTokens.erase(gearId);
}

GearTokenPtr GearManager::TryGetPlayerGearToken(const std::string& gearId) const
{
    const GearTokenPtr* token = gearTokens.Find(gearId);
    return token ? *token : nullptr;
}

std::vector<GearTokenPtr> GearManager::GetPlayerGearTokens() const
{
    // Copies the pointers, so the list outlives changes to the map while its tokens remain the
    // shared ones.
    const auto tokens = std::views::values(gearTokens);
    return {tokens.begin(), tokens.end()};
}

int GearManager::GetGearCountAvailableForEquip(const std::string& gearId) const
{
    // With 3 owned and 2 worn across all heroes, 1 is free. The id must be owned, or at() throws.
    return gearTokens.at(gearId)->Count - UserGearProfileData::Get()->GetEquippedGearCount(gearId);
}

GearTokenPtr GearManager::GetGearTokenEquippedForSlot(int slotNumber, const std::string& heroId) const
{
    const auto record = GlimmetManager::Instance().GetGlimmetGearProfileData(heroId);
    const OptionalText& gearId = record->EquippedGearVirtualItemIDArray().at(size_t(slotNumber - 1));
    // Null can also mean that the record names a gear for which the player has no token.
    return gearId ? TryGetPlayerGearToken(*gearId) : nullptr;
}

std::vector<std::string> GearManager::GetVirtualItemNamesOwnedForSlot(int slotNumber) const
{
    std::vector<std::string> ids;
    for (const auto& [id, token] : gearTokens)
        if (token->SlotNumber == slotNumber)
            ids.push_back(id);
    return ids;
}

std::vector<GearTokenPtr> GearManager::GetAllTokensOwnedForSlot(int slotNumber) const
{
    std::vector<GearTokenPtr> units;
    // The two counts come from different records, so the difference can fall below 0. Without the
    // clamp, -1 cast to size_t would ask for an enormous number of copies. An id with 2 free units
    // puts the same pointer in the list twice.
    for (const std::string& id : GetVirtualItemNamesOwnedForSlot(slotNumber))
        units.insert(units.end(), size_t(std::max(GetGearCountAvailableForEquip(id), 0)), gearTokens.at(id));
    return units;
}

bool GearManager::HasAvailableEquippableGearForHero(const std::string& heroId) const
{
    // True as soon as one slot is both empty on this hero and has a free unit that fits it; a
    // better gear for a filled slot does not count.
    for (int slot = 1; slot <= GearData::NumGearSlots; ++slot)
        if (!GetGearTokenEquippedForSlot(slot, heroId) && !GetAllTokensOwnedForSlot(slot).empty())
            return true;
    return false;
}

bool GearManager::IsUpgradeAvailable(const GearToken& token) const
{
    const auto isOwned = [](const MaterialCostInfo& cost) {
        return MaterialsManager::GetMaterialCount(cost.Id) >= cost.Count;
    };
    // The order matters: the top level, 5, is ruled out first, and the costs are read only for an
    // id that the catalogue knows. An empty list of materials passes, because all_of is true for
    // no elements.
    return token.Level < GearData::MaxGearLevel && UpgradeCostCatalogue.Knows(token.VirtualItemID) &&
           std::ranges::all_of(UpgradeCostCatalogue.GetMaterialsRequiredForUpgrade(token.VirtualItemID), isOwned);
}

} // namespace glimmets
