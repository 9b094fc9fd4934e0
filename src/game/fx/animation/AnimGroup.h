// Clips by tag, as actor files and the shared default sets list them.
#pragma once

#include "game/data/DatabaseItem.h"
#include "game/data/actors/AttributeSet.h"
#include "game/fx/animation/AnimTag.h"

namespace glimmets
{

struct AnimInfo
{
    void Map(const XmlFields& xml);

    // The file name, by which the clip is played.
    std::string animName;
    std::string animPath;
};
using AnimInfos = std::vector<AnimInfo>;

// Interchangeable clips, of which one is picked at each play.
struct AnimGroup
{
    void Map(const XmlFields& xml);

    AnimTag tag{};
    AnimInfos animInfos;
};

// At most one group for each tag.
class AnimGroupTable
{
public:
    void Map(const XmlFields& xml);
    // Null when the tag has no group.
    const AnimInfos* TryGetAnimsForTag(AnimTag tag) const;
    void CollectAssets(AssetIdSet& assets) const;

private:
    std::vector<AnimGroup> groups;
};

struct AnimDefaultSet : AnimGroupTable
{
    std::string id;
};

class AnimationDefaultsDatabaseItem : public DatabaseItem
{
public:
    static constexpr const char* defaultAnimationXmlPath = "XML/Animation/";
    static constexpr const char* NoDefaultSet = "None";

    // Read on first use, and shared from then on. Null only for NoDefaultSet.
    const AnimDefaultSet* TryGetAnimationDefaultSet(const std::string& name);

private:
    Routine InitializeDerived() override { return {}; }
    static AnimDefaultSet LoadDefaultSetFromXml(const std::string& name);

    std::map<std::string, AnimDefaultSet> defaultSets;
};

} // namespace glimmets
