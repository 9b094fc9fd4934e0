// The materials that gear upgrades use up and dismantling yields: their definitions, and those that the player owns.
#pragma once

#include "engine/render/Texture.h"
#include "game/Prelude.h"
#include "game/data/XmlDatabaseItems.h"
#include "game/items/ItemGroup.h"

namespace glimmets
{

class MaterialDatabaseItem : public FixedXmlDatabaseItem
{
public:
    struct Data
    {
        std::string LocalizedName() const;
        /// Empty unless it has been loaded.
        Handle<Texture> GetTexture() const;

        std::string ID;
        std::string Icon;
        /// The recipe, if there is one.
        std::optional<OrderedMap<std::string, int>> CraftingMaterials;
    };

    bool Contains(const std::string& id) const { return entries.contains(id); }
    const Data& GetByID(const std::string& id) const { return entries.at(id); }
    std::vector<std::string> GetAllMaterials() const;

private:
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::string, Data> entries;
};

namespace MaterialsManager
{
inline int GetMaterialCount(const std::string& materialID)
{
    return ItemGroups::materials.Count(materialID);
}

inline void AddMaterial(const std::string& materialID, const std::string& reason, int count)
{
    ItemGroups::materials.Add(materialID, reason, count);
}

inline bool RemoveMaterial(const std::string& materialID, const std::string& reason, int count)
{
    return ItemGroups::materials.Remove(materialID, reason, count);
}
} // namespace MaterialsManager

} // namespace glimmets
