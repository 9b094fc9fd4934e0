// The crafting materials that a gear upgrade needs, against those that the player owns.
#pragma once

#include "game/Prelude.h"
#include "game/items/gear/GearToken.h"
#include "game/items/materials/Materials.h"

namespace engine
{
class Label;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class HeroGearMaterialItem : public Component
{
public:
    static void Describe(Type<HeroGearMaterialItem>& type);

    void Display(const MaterialDatabaseItem::Data& matData, int count);
    bool HasEnoughMaterials() const { return MaterialsManager::GetMaterialCount(materialId) >= materialCount; }
    /// Lists the missions that drop it.
    void ClickMaterial();

private:
    Handle<Label> countNeeded;
    Handle<Label> materialName;
    Handle<TextureWidget> icon;
    Handle<SceneObject> upgradeReadySprite;
    Handle<SceneObject> upgradeNotReadySprite;
    std::string materialId;
    int materialCount = 0;
};

class HeroGearUpgradeMaterialsPanel : public Component
{
public:
    static void Describe(Type<HeroGearUpgradeMaterialsPanel>& type);

    /// Gear of the top level leaves it empty.
    void ResetMaterialData(const GearToken& gearToken);
    bool DoesPlayerHaveEnoughMaterials() const;
    void SetMaterialNeededText(bool isReady);

private:
    Handle<Transform> materialsGrid;
    Handle<HeroGearMaterialItem> materialPrefab;
    Handle<Label> MaterialsText;
    std::vector<Handle<HeroGearMaterialItem>> materialItemList;
};

} // namespace glimmets
