/*
 * Ties the tuning values to their database entry and names their fields for loading. Get is the
 * way in for the planner's code and returns the shared data itself, not a copy.
 */
#include "game/aiming/ai/AITuningData.h"

#include "game/data/EngineDatabaseItem.h"

namespace glimmets
{

REGISTER_TYPE(AITuningData);
REGISTER_DATABASE_ITEM(EngineDatabaseItem<AITuningData>, "XML/Database/AITuningData");

void AITuningData::ProficiencyTuningData::Describe(Type<ProficiencyTuningData>& type)
{
    type.Field("levelWeight", &ProficiencyTuningData::levelWeight);
    type.Field("abilityLevelWeight", &ProficiencyTuningData::abilityLevelWeight);
}

void AITuningData::ConcernTuningData::Describe(Type<ConcernTuningData>& type)
{
    type.Field("buffValue", &ConcernTuningData::buffValue);
    type.Field("debuffValue", &ConcernTuningData::debuffValue);
    type.Field("shieldSurvivalValue", &ConcernTuningData::shieldSurvivalValue);
}

void AITuningData::Describe(Type<AITuningData>& type)
{
    // Each group is a nested object with its own description, so levelWeight is found inside
    // proficiencyTuning, not at the top level.
    type.Field("proficiencyTuning", &AITuningData::proficiencyTuning);
    type.Field("concernTuning", &AITuningData::concernTuning);
}

const AITuningData& AITuningData::Get()
{
    return *EngineDatabaseItem<AITuningData>::GetData();
}

} // namespace glimmets
