// The permanent stat upgrades of each evolution level. They add up, and are put on at every spawn.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/actors/stats/StatModifier.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class EvoStatModifiersDataComponent;

class EvoStatModifierAttributeSet : public AttributeSet<EvoStatModifiersDataComponent>
{
public:
    // Those of every level up to this one, lowest first.
    StatModifiers GetAllStatModifiersForEvoLevel(int evoLevel) const;
    // The first of exactly this level, or null.
    std::shared_ptr<StatModifier> TryGetModifierForStatAtEvoLevel(StatType stat, int evoLevel) const;

private:
    void Map(const XmlFields& xml) override;

    std::map<int, StatModifiers> modifiersByLevel;
};

class EvoStatModifiersDataComponent : public XmlDataComponent<EvoStatModifierAttributeSet>
{
public:
    void ApplyAllEvoStatModifiers();
    float PredictPercentageStatForNextEvo(StatType stat) const;

private:
    void OnInitialize() override { ApplyAllEvoStatModifiers(); }
    int EvoLevel() const;
};

} // namespace glimmets
