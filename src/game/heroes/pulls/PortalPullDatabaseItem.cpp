/*
 * Maps the portal's JSON config onto structs and serves the enabled pull sets, and reads the
 * scripted first heroes from XML. The Describe methods tie each JSON key to its field. Pulls
 * filters the parsed data once and hands out the kept list, whose positions the menu and its cards
 * use as indices.
 */
#include "game/heroes/pulls/PortalPullDatabaseItem.h"

#include "engine/core/Strings.h"
#include "engine/io/Xml.h"
#include "game/profile/rewards/RewardSpecs.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(PortalPullDatabaseItem);
REGISTER_DATABASE_ITEM(ScriptedMachinePullsDatabaseItem, "Data/Database/XML/ScriptedMachinePulls.xml");

void PortalPull::Describe(Type<PortalPull>& type)
{
    type.Field("virtualItem", &PortalPull::virtualItem);
    type.Field("cost", &PortalPull::cost);
    type.Field("actionSetName", &PortalPull::actionSetName);
}

void PortalPullSet::Drop::Describe(Type<Drop>& type)
{
    type.Field("pulls", &PortalPullSet::Drop::pulls);
    type.Field("weightedRewardDefinition", &PortalPullSet::Drop::weightedRewardDefinition);
}

void PortalPullSet::Describe(Type<PortalPullSet>& type)
{
    type.Field("name", &PortalPullSet::name);
    type.Field("enabled", &PortalPullSet::enabled);
    type.Field("paid", &PortalPullSet::paid);
    type.Field("recharging", &PortalPullSet::recharging);
    type.Field("streamingVideoPaths", &PortalPullSet::streamingVideoPaths);
    type.Field("texturePaths", &PortalPullSet::texturePaths);
    type.Field("drops", &PortalPullSet::drops);
}

void PortalPullData::Describe(Type<PortalPullData>& type)
{
    type.Field("pulls", &PortalPullData::pulls);
}

const std::vector<PortalPullSet>& PortalPullDatabaseItem::Pulls() const
{
    // An optional, not a test for an empty list, so that a config with every set disabled is also
    // filtered just once. The filter works on a copy and leaves the parsed data whole.
    if (!enabledPulls)
    {
        std::vector<PortalPullSet> sets = ParsedData().pulls;
        std::erase_if(sets, [](const PortalPullSet& set) { return !set.enabled; });
        enabledPulls = std::move(sets);
    }
    return *enabledPulls;
}

void ScriptedMachinePullsDatabaseItem::LoadFromXML(const XmlNode& node)
{
    // The element names are the data: <Foo/> adds "foo", in document order.
    for (const XmlNode& hero : node.Elements())
        firstHeroes.push_back(Strings::ToLower(hero.Name()));
}

} // namespace glimmets
