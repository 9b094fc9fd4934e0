/*
 * Reads effect groups from XML, checks their tags and finds a group by tag, first among a
 * collection's own and then up its chain of default sets. Mapping links the fallback, and the
 * defaults item loads that set with its parents on first request, so the chain is complete before
 * any lookup. The links are plain pointers into a std::map, whose elements keep their addresses as
 * more sets are added.
 */
#include "game/fx/effects/VFXCollections.h"

#include "game/data/Database.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(VFXDefaultsDatabaseItem);
REGISTER_DATABASE_ITEM(VFXGlobalDatabaseItem, "Data/Database/XML/VFXGlobalData.xml");

void VFXCollectionBase::MapGroups(const XmlFields& xml, const EnumTable& tags)
{
    xml.Children("VFXGroup", vfxGroups);
    // FindOwn gives the first group with a tag, so a second group tagged Smack gets the first
    // one's address and is refused.
    for (const VFXDataGroup& group : vfxGroups)
        if (!tags.Find(group.tag, LetterCase::Exact) || FindOwn(group.tag) != &group)
            throw FormatError(fmt::format("{}: the tag '{}' is unknown or repeated", xml.Node().Location(), group.tag));
}

void VFXCollectionBase::MapFallback(const XmlFields& xml, std::string_view attribute)
{
    xml.Optional(attribute, fallbackName);
    if (!fallbackName.empty())
        fallback = &Database::Instance().GetItem<VFXDefaultsDatabaseItem>().GetVFXDefaults(fallbackName);
}

const VFXDataGroup* VFXCollectionBase::FindOwn(const std::string& tag) const
{
    const auto found = std::ranges::find(vfxGroups, tag, &VFXDataGroup::tag);
    return found == vfxGroups.end() ? nullptr : &*found;
}

const VFXDataGroup* VFXCollectionBase::Find(const std::string& tag) const
{
    const VFXDataGroup* own = FindOwn(tag);
    // An own group replaces the fallback's group of that tag entirely; their effects are not
    // merged.
    return own || !fallback ? own : fallback->Find(tag);
}

void VFXCollectionBase::Precache() const
{
    // Groups hidden by an own group of the same tag are prepared as well.
    for (const VFXCollectionBase* level = this; level; level = level->fallback)
        for (const VFXDataGroup& group : level->vfxGroups)
            group.PrepareCache();
}

std::vector<std::string> VFXCollectionBase::GetPathsEnumerator() const
{
    std::vector<std::string> paths;
    for (const VFXDataGroup& group : vfxGroups)
        for (const VFXData& vfxData : group.vfxDatas)
            paths.push_back(vfxData.effectPrefabPath);
    return paths;
}

void VFXCollectionBase::CollectAssetPaths(AssetIdSet& assets) const
{
    std::ranges::copy(GetPathsEnumerator(), std::inserter(assets, assets.end()));
}

void VFXActorCollection::Map(const XmlFields& xml)
{
    MapFallback(xml, "defaultSet");
    VFXCollection::Map(xml);
}

void VFXActorCollection::CollectAssetPaths(AssetIdSet& assets) const
{
    VFXCollectionBase::CollectAssetPaths(assets);
    // The call goes through a base pointer and is not virtual, so it lists that set's own groups
    // and stops there.
    if (Fallback())
        Fallback()->CollectAssetPaths(assets);
}

void VFXDefaultSet::Map(const XmlFields& xml)
{
    VFXCollection::Map(xml);
    MapFallback(xml, "parentSet");
}

void VFXAbilityCollection::Map(const XmlFields& xml)
{
    xml.Required("abilitySlot", abilitySlot);
    VFXCollection::Map(xml);
}

// Mapping a set calls this again for its parent. If A names B and B names A, the third call finds
// A still in the loading names and throws.
const VFXDefaultSet& VFXDefaultsDatabaseItem::GetVFXDefaults(const std::string& name)
{
    if (const auto known = defaultSets.find(name); known != defaultSets.end())
        return known->second;
    const std::string path = fmt::format("{0}/{1}", VfxDefaultXmlPath, name);
    const XmlNode root = XMLUtils::GetXMLNode(path);
    if (!root)
        throw IoError(fmt::format("The effect set '{}' is missing or is not XML", path));
    // Its parents load before it is remembered, so a chain that comes back to it would never end.
    if (!loading.insert(name).second)
        throw FormatError(fmt::format("The effect set '{}' is its own ancestor", path));
    VFXDefaultSet set;
    try
    {
        set.Map({root, XmlFields::Direction::Read});
    }
    catch (...)
    {
        // Clears the name after a failure. Otherwise the next request would report a false
        // ancestor loop instead of the real error.
        loading.erase(name);
        throw;
    }
    loading.erase(name);
    // Stored only once fully mapped, so a failed set is read again at the next request.
    return defaultSets[name] = std::move(set);
}

} // namespace glimmets
