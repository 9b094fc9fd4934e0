#include "game/actors/stats/StatType.h"

#include "game/actors/stats/StatSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

using enum StatType;

StatType StatUtils::ParseStatType(std::string name)
{
    for (const std::string_view old : {"flavor", "Flavor", "FLAVOR"})
        if (const size_t at = name.find(old); at != std::string::npos)
            name.replace(at, old.size(), "Element");
    return ParseEnum<StatType>(name, LetterCase::Ignore);
}

bool StatUtils::IsLevelBased(StatType stat)
{
    return stat <= StatPowerUp;
}

bool StatUtils::IsStatPercentage(StatType stat)
{
    return stat == StatElementBonusIntensity || stat == StatResistance || stat == StatEffectAccuracy ||
           stat == StatCritChance || stat == StatCritMultiplier;
}

std::optional<float> StatUtils::MaxValueOf(StatType stat)
{
    switch (stat)
    {
    case StatCritChance:
    case StatEffectAccuracy:
    case StatResistance:
    case StatDamageVariance:
    case StatHealingVariance:
        return 1;
    case StatDefense:
    case StatEffectDefense:
        return Database::Instance().GetItem<StatSettings>().defense.maxDefense;
    default:
        return std::nullopt;
    }
}

} // namespace glimmets
