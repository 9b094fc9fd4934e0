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

/// A figure worked out in floats, rid of the round-off in its last digits: one less than four units in a float's
/// last place from a figure of six significant digits (or of a whole number, for a figure of a million or more) becomes
/// that figure. So 0.04 + 3 x 0.02 of a stat, shown as a share, is 10 and not 9.999999, and a 5 that came out
/// as 4.9999995 still truncates to 5, while 234567.9 hit points truncate to 234567. Whole numbers and other values are
/// kept as they are.
float WithoutRoundOff(float value);
/// The figure in the general form (up to seven significant digits, no trailing zeros), without its round-off.
std::string FigureText(float value);
} // namespace StatUtils

} // namespace glimmets
