/*
 * Copies the tuning figures from keyed settings into typed fields, so that readers such as
 * StatUtils::MaxValueOf need no key.
 */
#include "game/actors/stats/StatSettings.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(StatSettings, "Data/Database/XML/StatSettings.xml");

void StatSettings::ReadSettings()
{
    // Until these reads have run, each bound is the 0 that the header gives it.
    effectAccuracy.minimumHitChance = GetByKey<float>("EffectAccuracyMinimumHitChance");
    effectAccuracy.maximumHitChance = GetByKey<float>("EffectAccuracyMaximumHitChance");
    effectAccuracy.minimumResistanceChance = GetByKey<float>("EffectResistanceMinimumChance");
    effectAccuracy.maximumResistanceChance = GetByKey<float>("EffectResistanceMaximumChance");
    defense.maxDefense = GetByKey<float>("MaxDefense");
    defense.maxReduction = GetByKey<float>("MaxReduction");
    lifestealMaxPercent = GetByKey<float>("LifestealMaxPercent");
}

} // namespace glimmets
