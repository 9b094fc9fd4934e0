// The few numbers that weigh levels, buffs and shields for every planner.
#pragma once

#include "engine/core/Type.h"
#include "game/Prelude.h"

namespace glimmets
{

// Keeps the tuning values in two groups, one for proficiencies and one for concerns, and offers
// them through flat getters on the shared instance that Get returns.
class AITuningData : public Asset
{
public:
    struct ProficiencyTuningData
    {
        static void Describe(Type<ProficiencyTuningData>& type);

        // Equal by default, so neither the actor's level nor the ability's is favoured.
        float levelWeight = 0.5f;
        float abilityLevelWeight = 0.5f;
    };

    struct ConcernTuningData
    {
        static void Describe(Type<ConcernTuningData>& type);

        float buffValue = 0.25f;
        float debuffValue = 0.25f;
        float shieldSurvivalValue = 0.4f;
    };

    static void Describe(Type<AITuningData>& type);
    static const AITuningData& Get();

    // Callers see only these getters, so a value can move to another group without changing them,
    // though its place in the data would change too.
    float LevelWeight() const { return proficiencyTuning.levelWeight; }
    float AbilityLevelWeight() const { return proficiencyTuning.abilityLevelWeight; }
    float BuffValue() const { return concernTuning.buffValue; }
    float DebuffValue() const { return concernTuning.debuffValue; }
    float ShieldSurvivalValue() const { return concernTuning.shieldSurvivalValue; }

private:
    ProficiencyTuningData proficiencyTuning;
    ConcernTuningData concernTuning;
};

} // namespace glimmets
