/*
 * Turns the names used by gear data into asset paths and loaded assets. Group and stat names first
 * go through two maps, filled from the icon list in the XML database, and the icon name found
 * there is put into a path pattern; a prefab name goes into its pattern directly. The functions
 * that return a texture or a renderer build on the path functions, so a path and its asset can't
 * disagree.
 */
#include "game/items/gear/GearUtils.h"

#include "engine/core/Format.h"
#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/foundation/XMLUtils.h"

namespace glimmets
{

namespace
{
constexpr const char* gearPrefabLocation = "UI_Art/Gear/Prefabs/{0}";
constexpr const char* gearGroupTexture = "UI_Art/Gear/Textures/{0}";
constexpr const char* gearStatMesh = "UI_Art/Gear/Meshes/{0}";

std::map<std::string, std::string> ReadIcons(const XmlNode& list, std::string_view entryName)
{
    std::map<std::string, std::string> icons;
    // emplace leaves a name that is already in the map alone, so a later entry for it has no
    // effect.
    for (const XmlNode& entry : list.Elements(entryName))
        icons.emplace(entry.RequireAttribute("name"), entry.RequireAttribute("iconName"));
    return icons;
}

const GearIconDatabaseItem& Icons()
{
    return Database::Instance().GetItem<GearIconDatabaseItem>();
}
} // namespace

REGISTER_DATABASE_ITEM(GearIconDatabaseItem, "Data/Database/XML/GearIcon.xml");

void GearIconDatabaseItem::LoadFromXML(const XmlNode& node)
{
    gearIconGroup = ReadIcons(node.Child("GroupElement"), "Group");
    gearIconStat = ReadIcons(node.Child("StatElement"), "Stat");
}

std::string GearUtils::GetPrefabLocationForGear(const std::string& prefabName)
{
    return Format(gearPrefabLocation, prefabName);
}

std::string GearUtils::GetGearGroupTexturePath(const std::string& groupName)
{
    return Format(gearGroupTexture, Icons().GetGroupIconFromGroupName(groupName));
}

std::string GearUtils::GetGearStatMeshPath(const std::string& statName)
{
    return Format(gearStatMesh, Icons().GetStatIconFromStatName(statName));
}

Handle<Texture> GearUtils::GetGearGroupTexture(const std::string& groupName)
{
    return VAMAPI::GetAsset<Texture>(GetGearGroupTexturePath(groupName));
}

Handle<MeshRenderer> GearUtils::GetGearStatMeshFilter(const std::string& statName)
{
    // The mesh asset is a whole object, so its renderer has to be searched for. Inactive children
    // count too, or a renderer on a disabled child would be missed.
    return VAMAPI::GetAsset<SceneObject>(GetGearStatMeshPath(statName))
        ->GetComponentInChildren<MeshRenderer>(Inactive::Include);
}

OptionalText GearUtils::ConvertSlotToString(int slot)
{
    constexpr std::array words{"one", "two", "three", "four"};
    // Slots count from 1 and the array from 0: slot 1 gives words[0], "one", slot 4 gives "four",
    // and 0 or 5 gives no text.
    return slot >= 1 && slot <= std::ssize(words) ? OptionalText(words[size_t(slot - 1)]) : std::nullopt;
}

} // namespace glimmets
