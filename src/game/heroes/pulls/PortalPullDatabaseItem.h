// The portal's data: what can be pulled at what price, and the list of scripted first pulls.
#pragma once

#include "game/data/JsonDatabaseItems.h"
#include "game/data/XmlDatabaseItems.h"
#include "game/profile/rewards/RewardSpecs.h"

namespace engine
{
class XmlNode;
} // namespace engine

namespace glimmets
{

struct PortalPull
{
    static void Describe(Type<PortalPull>& type);

    std::string virtualItem;
    int cost = 0;
    std::string actionSetName;
};

struct PortalPullSet
{
    struct Drop
    {
        static void Describe(Type<Drop>& type);

        /// How often its pool is rolled.
        int pulls = 0;
        WeightedRewardDefinitionDTO weightedRewardDefinition;
    };

    static void Describe(Type<PortalPullSet>& type);

    std::string name;
    bool enabled = false;
    PortalPull paid;
    /// The item that pays for a free pull.
    PortalPull recharging;
    std::vector<std::string> streamingVideoPaths, texturePaths;
    std::vector<Drop> drops;
};

struct PortalPullData
{
    static void Describe(Type<PortalPullData>& type);

    std::vector<PortalPullSet> pulls;
};

class PortalPullDatabaseItem : public JsonAmbervaultConfigDatabaseItem<PortalPullData>
{
public:
    static constexpr const char* ConfigName = "PortalPullData";

    PortalPullDatabaseItem() : JsonAmbervaultConfigDatabaseItem(ConfigName) {}

    /// The enabled sets.
    const std::vector<PortalPullSet>& Pulls() const;

private:
    mutable std::optional<std::vector<PortalPullSet>> enabledPulls;
};

class ScriptedMachinePullsDatabaseItem : public FixedXmlDatabaseItem
{
public:
    std::vector<std::string> firstHeroes;

private:
    void LoadFromXML(const XmlNode& node) override;
};

} // namespace glimmets
