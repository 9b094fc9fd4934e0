#include "game/actors/stats/StatType.h"

#include "engine/core/Format.h"
#include "game/actors/stats/StatSettings.h"
#include "game/data/Database.h"

#include <cmath>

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

float StatUtils::WithoutRoundOff(float value)
{
    // A whole number is exact in a float as far as it shows (up to seven digits, and truncation shows it whole), so
    // there is nothing to take off: 2000001 hit points stay 2000001.
    if (!std::isfinite(value) || value == std::trunc(value))
        return value;
    const double exact = value;
    const double scale = std::pow(10.0, 5 - std::floor(std::log10(std::abs(exact))));
    const double figure = std::round(exact * scale) / scale;
    return std::abs(figure - exact) <= std::abs(exact) * 5e-7 ? static_cast<float>(figure) : value;
}

std::string StatUtils::FigureText(float value)
{
    return ToText(WithoutRoundOff(value));
}

} // namespace glimmets
