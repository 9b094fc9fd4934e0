// An actor's stats: a curve of its level and star rating, then the modifiers, then the stat's cap. There is no lower
// bound. Values are worked out on every read, so they can never be stale.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/actors/stats/StatAttributeSet.h"
#include "game/actors/stats/StatModifier.h"

namespace glimmets
{

class StatDataComponent : public XmlDataComponent<StatAttributeSet>
{
public:
    bool Contains(StatType stat) const { return Xml().statGrowthData.contains(stat); }
    // These throw for a stat that the actor lacks.
    float GetStatValue(StatType stat) const;
    float PredictStatValue(StatType stat, int level, int starRating) const;
    // With one more modifier, and without the cap.
    float PredictStatWithModifierValue(const StatModifier& modifier) const;

    // A modifier of a stat that the actor lacks does nothing. All come off at shutdown.
    void AddModifier(std::shared_ptr<StatModifier> modifier);
    void RemoveModifier(const std::shared_ptr<StatModifier>& modifier);

private:
    void OnShutdown() override { modifiers.clear(); }
    int LevelFor(StatType stat) const;
    int StarRatingFor(StatType stat) const;
    float BaseValue(StatType stat, int level, int starRating) const;
    float CompoundModifiers(StatType stat, float base) const;

    StatModifiers modifiers;
};

} // namespace glimmets
