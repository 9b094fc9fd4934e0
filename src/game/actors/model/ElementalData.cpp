/*
 * Looks up material and portrait paths by element, loads what they name, and maps both tables to
 * XML. The two differ for an unlisted element: a material comes back empty, while a portrait falls
 * back to the first entry.
 */
#include "game/actors/model/ElementalData.h"

#include "engine/render/Material.h"
#include "game/actors/model/ActorModelCache.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{
namespace
{

PathsByElement ReadTable(const XmlNode& node, std::string_view entryName)
{
    PathsByElement table;
    // Both attributes are required, so an entry that lacks one fails the read instead of being
    // skipped.
    for (const XmlNode& entry : node.Elements(entryName))
        table.Add(entry.RequireAttribute("element"), entry.RequireAttribute("path"));
    return table;
}

void WriteEntry(const XmlNode& entry, const std::string& element, const std::string& path)
{
    entry.SetAttribute("element", element);
    entry.SetAttribute("path", path);
}

} // namespace

std::string ElementalMaterialData::GetMaterialPath(const std::string& element) const
{
    const std::string* path = elementToMaterialDictionary.Find(element);
    return path ? *path : "";
}

Handle<Material> ElementalMaterialData::GetMaterial(const std::string& element) const
{
    const std::string path = GetMaterialPath(element);
    // An unlisted element ends here, without a request to the cache. Listed ones go through it, so
    // models with the same path share one loaded material.
    return path.empty() ? nullptr : ActorModelCache::Instance().GetOrLoadMaterial(path);
}

void ElementalMaterialData::Map(const XmlFields& xml)
{
    if (xml.IsReading())
        elementToMaterialDictionary = ReadTable(xml.Node(), "Material");
    else
        for (const auto& [element, path] : elementToMaterialDictionary)
            WriteEntry(xml.Node().AppendElement("Material"), element, path);
}

std::string ElementalPortraitData::GetPortraitPath(const std::string& element) const
{
    if (const std::string* path = elementToPortraitPathDictionary.Find(element))
        return *path;
    // With entries for fire and water, in that order, a request for wood gets the portrait of
    // fire.
    return elementToPortraitPathDictionary.empty() ? "" : elementToPortraitPathDictionary.begin()->second;
}

Handle<Texture> ElementalPortraitData::GetPortrait(const std::string& element) const
{
    return VAMAPI::GetAsset<Texture>(GetPortraitPath(element));
}

void ElementalPortraitData::Map(const XmlFields& xml)
{
    // Writing skips entries with an empty path, whereas the material table writes all of its
    // entries.
    if (xml.IsReading())
        elementToPortraitPathDictionary = ReadTable(xml.Node(), "Portrait");
    else
        for (const auto& [element, path] : elementToPortraitPathDictionary)
            if (!path.empty())
                WriteEntry(xml.Node().AppendElement("Portrait"), element, path);
}

} // namespace glimmets
