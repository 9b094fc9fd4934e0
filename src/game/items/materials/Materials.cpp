/*
 * Reads the gear materials and their recipes from XML into a map by id, which the lookups then
 * use. A recipe is gathered from every level below a child element of the material, so elements
 * that merely group ingredients make no difference.
 */
#include "game/items/materials/Materials.h"

#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/XMLUtils.h"

#include <ranges>

namespace glimmets
{

namespace
{
void AddIngredientsBelow(const XmlNode& node, OrderedMap<std::string, int>& recipe)
{
    // Tests what lies below the node, not the node itself. A CraftingMaterial inside another one
    // is added as well.
    for (const XmlNode& element : node.Elements())
    {
        if (element.Name() == "CraftingMaterial")
            recipe.Add(element.RequireAttribute("id"), XMLUtils::ParseRequired<int>(element, "quantity"));
        AddIngredientsBelow(element, recipe);
    }
}
} // namespace

REGISTER_DATABASE_ITEM(MaterialDatabaseItem, "Data/Database/XML/Materials.xml");

std::string MaterialDatabaseItem::Data::LocalizedName() const
{
    // The id doubles as the key of the translated name.
    return LocalizeUtils::GetString(ID);
}

Handle<Texture> MaterialDatabaseItem::Data::GetTexture() const
{
    return VAMAPI::GetAsset(Icon).As<Texture>();
}

std::vector<std::string> MaterialDatabaseItem::GetAllMaterials() const
{
    const auto ids = std::views::keys(entries);
    return {ids.begin(), ids.end()};
}

void MaterialDatabaseItem::LoadFromXML(const XmlNode& node)
{
    entries = {};
    for (const XmlNode& element : node.Elements())
    {
        Data material{element.RequireAttribute("id"), element.Attribute("icon").value_or(""), {}};
        for (const XmlNode& recipe : element.ChildNodes())
        {
            if (!recipe.IsElement())
                throw FormatError(element.Location() + " may hold only elements");
            // A child without ingredients still gives a recipe, though an empty one; a material
            // without children has none. Each child starts a new map, so the last one's is kept.
            AddIngredientsBelow(recipe, material.CraftingMaterials.emplace());
        }
        entries.Add(material.ID, material);
    }
}

} // namespace glimmets
