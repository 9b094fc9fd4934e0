#include "game/actors/stats/StatType.h"

#include "engine/core/Format.h"
#include "game/actors/stats/StatSettings.h"
#include "game/data/Database.h"

#include <cmath>
#include <limits>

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
    // Six significant digits, but never coarser than a whole number: a figure of a million or more keeps its last
    // whole digit.
    const double scale = std::max(1.0, std::pow(10.0, 5 - std::floor(std::log10(std::abs(exact)))));
    const double figure = std::round(exact * scale) / scale;
    // A few sums and products of the game's figures come within three and a half float steps of the true figure; one
    // four steps or more from a rounder figure is what it says, as 1234567.5 is.
    constexpr double roundOffSteps = 4;
    const double step = std::nextafter(std::abs(value), std::numeric_limits<float>::infinity()) - std::abs(value);
    return std::abs(figure - exact) < roundOffSteps * step ? static_cast<float>(figure) : value;
}

std::string StatUtils::FigureText(float value)
{
    return ToText(WithoutRoundOff(value));
}

} // namespace glimmets
