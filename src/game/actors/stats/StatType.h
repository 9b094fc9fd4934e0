// Every number that the combat rules read from an actor. Data names a stat as it is spelt here, in any letter case.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

enum class StatType
{
    // These grow with the actor's level and star rating.
    StatHP,
    StatPhysicalDamage,
    StatCritChance,
    StatCritMultiplier,
    StatDefense,
    StatEffectPower,
    StatEffectDefense,
    StatEffectAccuracy,
    StatResistance,
    StatPowerUp,
    // These are constant.
    StatElementBonusIntensity,
    StatElementBonusResistanceIntensity,
    StatElementWeaknessIntensity,
    StatElementWeaknessResistanceIntensity,
    StatDamageVariance,
    StatHealingVariance,
    StatObstacleHP,
    StatIncomingDamageAmplifier,
};
ENUM_NAMES(StatType, StatHP, StatPhysicalDamage, StatCritChance, StatCritMultiplier, StatDefense, StatEffectPower,
           StatEffectDefense, StatEffectAccuracy, StatResistance, StatPowerUp, StatElementBonusIntensity,
           StatElementBonusResistanceIntensity, StatElementWeaknessIntensity, StatElementWeaknessResistanceIntensity,
           StatDamageVariance, StatHealingVariance, StatObstacleHP, StatIncomingDamageAmplifier)

namespace StatUtils
{
// Also reads the older names that say "flavor" for "element". Throws for an unknown name.
StatType ParseStatType(std::string name);
bool IsLevelBased(StatType stat);
bool IsStatPercentage(StatType stat);
std::optional<float> MaxValueOf(StatType stat);
} // namespace StatUtils

} // namespace glimmets
