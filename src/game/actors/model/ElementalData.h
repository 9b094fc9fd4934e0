// The tables that give a look its material, or its portrait, for each element.
#pragma once

#include "game/Prelude.h"
#include "game/data/actors/XmlFields.h"

namespace engine
{
class Material;
class Texture;
} // namespace engine

namespace glimmets
{

using PathsByElement = OrderedMap<std::string, std::string>;

struct ElementalMaterialData
{
    // Both are empty for an element that is not listed.
    std::string GetMaterialPath(const std::string& element) const;
    Handle<Material> GetMaterial(const std::string& element) const;
    void Map(const XmlFields& xml);

    PathsByElement elementToMaterialDictionary;
};

struct ElementalPortraitData
{
    // The first entry stands in for an element that is not listed. Empty when there is none.
    std::string GetPortraitPath(const std::string& element = {}) const;
    Handle<Texture> GetPortrait(const std::string& element) const;
    void Map(const XmlFields& xml);

    PathsByElement elementToPortraitPathDictionary;
};

} // namespace glimmets
