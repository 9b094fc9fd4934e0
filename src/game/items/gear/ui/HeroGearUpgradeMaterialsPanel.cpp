/*
 * Builds one row for each material that the next upgrade costs, and tells the upgrade menu whether
 * the player owns enough of all of them. ResetMaterialData has to run before
 * DoesPlayerHaveEnoughMaterials, which asks the rows and not the cost catalogue. The answer uses
 * the counts owned at that moment, while a row's text and colours stay as Display last set them.
 * Clicking a row leads to the missions that reward its material.
 */
#include "game/items/gear/ui/HeroGearUpgradeMaterialsPanel.h"

#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/find/HeroFindMissions.h"
#include "game/items/gear/GearManager.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(HeroGearMaterialItem, Component);
REGISTER_TYPE(HeroGearUpgradeMaterialsPanel, Component);

void HeroGearMaterialItem::Describe(Type<HeroGearMaterialItem>& type)
{
    type.Field("countNeeded", &HeroGearMaterialItem::countNeeded);
    type.Field("materialName", &HeroGearMaterialItem::materialName);
    type.Field("icon", &HeroGearMaterialItem::icon);
    type.Field("upgradeReadySprite", &HeroGearMaterialItem::upgradeReadySprite);
    type.Field("upgradeNotReadySprite", &HeroGearMaterialItem::upgradeNotReadySprite);
    type.Method("ClickMaterial", &HeroGearMaterialItem::ClickMaterial);
}

void HeroGearMaterialItem::Display(const MaterialDatabaseItem::Data& matData, int count)
{
    // Both fields must be set before HasEnoughMaterials is called below, since it reads them and
    // not the parameters.
    materialId = matData.ID;
    materialCount = count;
    icon->SetMainTexture(matData.GetTexture());
    materialName->SetText(LocalizeUtils::GetString(materialId));
    // Owning exactly the needed amount is enough. With 5 needed, 3 owned gives 3 >= 5, so red text
    // and the not-ready sprite; 5 owned gives green text and the ready sprite.
    const bool enough = HasEnoughMaterials();
    countNeeded->SetText(
        LocalizeUtils::GetString("GEAR_MATERIAL_UPGRADE_COUNT", MaterialsManager::GetMaterialCount(materialId), count));
    countNeeded->SetColor(enough ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    upgradeReadySprite->SetActive(enough);
    upgradeNotReadySprite->SetActive(!enough);
}

void HeroGearMaterialItem::ClickMaterial()
{
    const BattleDataManager& battles = *BattleManager::Data();
    const auto context = std::make_shared<HeroFindMissions::Context>();
    context->DataTag = materialId;
    context->Title = LocalizeUtils::GetString("GEAR_UPGRADE_DETAIL_HEADER_FIND");
    // Only tiles that the battle data allows to be displayed are listed. When none qualifies, the
    // mission menu still opens, with an empty list.
    for (const std::string& tileId : battles.GetAllTilesRewardingEnumerator(ItemGroups::materials.IdOf(materialId)))
        if (battles.ShouldTileBeDisplayed(tileId))
            context->Missions.push_back(tileId);
    MenuManager::Instance().Push<HeroFindMissions>(context, MenuManager::Options::UnloadActiveMenu);
}

void HeroGearUpgradeMaterialsPanel::Describe(Type<HeroGearUpgradeMaterialsPanel>& type)
{
    type.Field("materialsGrid", &HeroGearUpgradeMaterialsPanel::materialsGrid);
    type.Field("materialPrefab", &HeroGearUpgradeMaterialsPanel::materialPrefab);
    type.Field("MaterialsText", &HeroGearUpgradeMaterialsPanel::MaterialsText);
}

void HeroGearUpgradeMaterialsPanel::ResetMaterialData(const GearToken& gearToken)
{
    UIUtils::ClearChildren(*materialsGrid);
    // Emptied together with the grid: a leftover handle would point to a removed row, and
    // DoesPlayerHaveEnoughMaterials would still ask it.
    materialItemList.clear();
    // Gear at its top level has no further upgrade to pay for: the panel stays, with no rows.
    if (gearToken.Level >= GearData::MaxGearLevel)
        return;
    const auto& definitions = Database::Instance().GetItem<MaterialDatabaseItem>();
    for (const MaterialCostInfo& cost :
         GearManager::Instance().UpgradeCostCatalogue.GetMaterialsRequiredForUpgrade(gearToken.VirtualItemID))
    {
        // The row is stored before it is filled, so back() on the next line is the row just made,
        // and the list keeps the order of the costs.
        materialItemList.push_back(Instantiate(materialPrefab, materialsGrid));
        materialItemList.back()->Display(definitions.GetByID(cost.Id), cost.Count);
    }
}

bool HeroGearUpgradeMaterialsPanel::DoesPlayerHaveEnoughMaterials() const
{
    // With no rows this is true, so gear at its top level passes. Callers have to test the level
    // themselves, as RefreshUpgradeButton does.
    return std::ranges::all_of(materialItemList, [](const auto& item) { return item->HasEnoughMaterials(); });
}

// The caller passes the verdict in, because it also depends on coins and on the gear's level, not
// on the materials alone.
void HeroGearUpgradeMaterialsPanel::SetMaterialNeededText(bool isReady)
{
    MaterialsText->SetText(
        LocalizeUtils::GetString(isReady ? "GEAR_MATERIAL_HEADER_READY" : "GEAR_MATERIAL_HEADER_DEFAULT"));
}

} // namespace glimmets
