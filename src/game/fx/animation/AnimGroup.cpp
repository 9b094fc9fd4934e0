/*
 * Reads clip groups from XML and finds them by tag, both for an actor's own table and for the
 * shared default sets. A default set is itself such a table, loaded from its own file when first
 * asked for and then kept by name.
 */
#include "game/fx/animation/AnimGroup.h"

#include "game/data/Database.h"

#include <filesystem>

namespace glimmets
{

REGISTER_DATABASE_ITEM(AnimationDefaultsDatabaseItem);

void AnimInfo::Map(const XmlFields& xml)
{
    xml.Required("path", animPath);
    // "Anims/Hero/Idle.anim" gives the name "Idle", without folder or extension.
    animName = std::filesystem::path(animPath).stem().string();
}

void AnimGroup::Map(const XmlFields& xml)
{
    xml.Required("tag", tag);
    xml.Children("Anim", animInfos);
}

void AnimGroupTable::Map(const XmlFields& xml)
{
    xml.Children("AnimGroup", groups);
    // The lookup returns the first group of a tag, so a second group with that tag gets another
    // list's address and is refused. This runs after all groups are read, when their addresses no
    // longer move.
    for (const AnimGroup& group : groups)
        if (TryGetAnimsForTag(group.tag) != &group.animInfos)
            throw FormatError(fmt::format("{} repeats the clips of {}", xml.Node().Location(), EnumName(group.tag)));
}

const AnimInfos* AnimGroupTable::TryGetAnimsForTag(AnimTag tag) const
{
    const auto found = std::ranges::find(groups, tag, &AnimGroup::tag);
    return found == groups.end() ? nullptr : &found->animInfos;
}

void AnimGroupTable::CollectAssets(AssetIdSet& assets) const
{
    for (const AnimGroup& group : groups)
        for (const AnimInfo& info : group.animInfos)
            assets.insert(info.animPath);
}

const AnimDefaultSet* AnimationDefaultsDatabaseItem::TryGetAnimationDefaultSet(const std::string& name)
{
    if (name == NoDefaultSet)
        return nullptr;
    // A load that throws leaves no entry behind, so a later call reads the file again.
    if (!defaultSets.contains(name))
        defaultSets.emplace(name, LoadDefaultSetFromXml(name));
    // Callers may keep this pointer: adding to a std::map does not move its existing entries.
    return &defaultSets.at(name);
}

AnimDefaultSet AnimationDefaultsDatabaseItem::LoadDefaultSetFromXml(const std::string& name)
{
    const std::string path = defaultAnimationXmlPath + name;
    const XmlNode root = XMLUtils::GetXMLNode(path);
    if (!root)
        throw IoError(fmt::format("The animation set '{}' is missing or is not XML", path));
    AnimDefaultSet set;
    set.id = name;
    set.Map({root, XmlFields::Direction::Read});
    return set;
}

} // namespace glimmets
