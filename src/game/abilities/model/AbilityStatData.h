// The numbers of an ability: a constant, plus a share of one of its owner's stats, plus so much per ability level.
#pragma once

#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

class StatDataComponent;

struct BasicAbilityStatData
{
    void Map(const XmlFields& xml);
    float GetValue(const StatDataComponent& stats) const;

    std::optional<StatType> relatedStat;
    float statRatio = 0;
    float baseValue = 0;
};

struct LeveledAbilityStatData
{
    void Map(const XmlFields& xml);
    float GetValue(const StatDataComponent& stats, int level) const;
    float GetDelta(const StatDataComponent& stats, int newLevel, int oldLevel) const;

    std::optional<StatType> relatedStat;
    float statRatio = 0;
    float linearGrowth = 0;
    float baseValue = 0;
};

// As an attribute set holds them. Using one that the file left out throws.
using BasicStat = std::optional<BasicAbilityStatData>;
using LeveledStat = std::optional<LeveledAbilityStatData>;

// Packages read the actor's stat at every call, so buffs count at once.
class AbilityStatPackage : public IStatPackage
{
public:
    AbilityStatPackage(const BasicStat& data, const StatDataComponent& stats);
    float GetValue() const override;

private:
    BasicAbilityStatData abilityStatData;
    Handle<const StatDataComponent> actorStatData;
};

class LeveledAbilityStatPackage : public IStatPackage
{
public:
    LeveledAbilityStatPackage(const LeveledStat& data, const StatDataComponent& stats, int level);
    float GetValue() const override;

private:
    LeveledAbilityStatData abilityStatData;
    Handle<const StatDataComponent> actorStatData;
    int abilityLevel;
};

} // namespace glimmets
