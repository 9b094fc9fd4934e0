/*
 * Works out ability values from a constant, a share of an actor's stat and growth per level. The
 * packages join a copy of such data to a handle on the stats, so callers can ask for a value
 * without knowing level or source. Their constructors throw on absent data, before any value is
 * asked for.
 */
#include "game/abilities/model/AbilityStatData.h"

#include "game/actors/stats/StatDataComponent.h"

namespace glimmets
{

namespace
{

void MapStat(const XmlFields& xml, std::optional<StatType>& stat)
{
    std::string name = stat ? EnumName(*stat) : "";
    xml.Required("stat", name);
    // A name that doesn't parse leaves the stat empty; that surfaces only in ShareOfStat.
    stat = TryParseEnum<StatType>(name);
}

float ShareOfStat(const StatDataComponent& stats, std::optional<StatType> stat, float ratio)
{
    // A ratio of 0 returns before the stat is required, so a purely constant value needs no stat.
    return ratio == 0 ? 0 : stats.GetStatValue(Require(stat, "stat of an ability value")) * ratio;
}

} // namespace

void BasicAbilityStatData::Map(const XmlFields& xml)
{
    MapStat(xml, relatedStat);
    xml.Required("statRatio", statRatio);
    xml.Required("baseValue", baseValue);
}

float BasicAbilityStatData::GetValue(const StatDataComponent& stats) const
{
    return ShareOfStat(stats, relatedStat, statRatio) + baseValue;
}

void LeveledAbilityStatData::Map(const XmlFields& xml)
{
    MapStat(xml, relatedStat);
    xml.Required("statRatio", statRatio);
    xml.Required("baseValue", baseValue);
    xml.Required("linearGrowth", linearGrowth);
}

float LeveledAbilityStatData::GetValue(const StatDataComponent& stats, int level) const
{
    // With base 10, ratio 0.5 of a stat at 200, growth 5 and level 3, this gives 10 + (100 + 15) =
    // 125.
    return baseValue + (ShareOfStat(stats, relatedStat, statRatio) + static_cast<float>(level) * linearGrowth);
}

float LeveledAbilityStatData::GetDelta(const StatDataComponent& stats, int newLevel, int oldLevel) const
{
    // Base and stat share cancel out: at growth 5, going from level 3 to 5 gives 10.
    return GetValue(stats, newLevel) - GetValue(stats, oldLevel);
}

AbilityStatPackage::AbilityStatPackage(const BasicStat& data, const StatDataComponent& stats)
    : abilityStatData(Require(data, "ability value")), actorStatData(stats)
{
}

float AbilityStatPackage::GetValue() const
{
    return abilityStatData.GetValue(*actorStatData);
}

LeveledAbilityStatPackage::LeveledAbilityStatPackage(const LeveledStat& data, const StatDataComponent& stats, int level)
    : abilityStatData(Require(data, "ability value")), actorStatData(stats), abilityLevel(level)
{
}

float LeveledAbilityStatPackage::GetValue() const
{
    return abilityStatData.GetValue(*actorStatData, abilityLevel);
}

} // namespace glimmets
