// Where the pictures and models of gear are.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/Prelude.h"
#include "game/Texts.h"
#include "game/data/XmlDatabaseItems.h"

#include <map>

namespace glimmets
{

/// Unknown names throw. Of two entries for one name, the first counts.
class GearIconDatabaseItem : public FixedXmlDatabaseItem
{
public:
    const std::string& GetGroupIconFromGroupName(const std::string& name) const { return gearIconGroup.at(name); }
    const std::string& GetStatIconFromStatName(const std::string& name) const { return gearIconStat.at(name); }

private:
    void LoadFromXML(const XmlNode& node) override;

    std::map<std::string, std::string> gearIconGroup;
    std::map<std::string, std::string> gearIconStat;
};

namespace GearUtils
{
std::string GetPrefabLocationForGear(const std::string& prefabName);
std::string GetGearGroupTexturePath(const std::string& groupName);
std::string GetGearStatMeshPath(const std::string& statName);
/// These two must have been loaded.
Handle<Texture> GetGearGroupTexture(const std::string& groupName);
Handle<MeshRenderer> GetGearStatMeshFilter(const std::string& statName);
/// "one" to "four".
OptionalText ConvertSlotToString(int slot);
} // namespace GearUtils

} // namespace glimmets
