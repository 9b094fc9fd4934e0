// A value that moves by a fixed step per level up to a bound. A negative bound stops a falling value from below.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
struct LevelBasedValue
{
    static void Describe(Type<LevelBasedValue>& type)
    {
        type.OptionalField("_value", &LevelBasedValue::value);
        type.OptionalField("_minValue", &LevelBasedValue::minValue);
        type.OptionalField("_deltaPerLevel", &LevelBasedValue::deltaPerLevel);
        type.OptionalField("_maxValue", &LevelBasedValue::maxValue);
    }

    LevelBasedValue() = default;
    LevelBasedValue(float min, float delta, float max) : value(min), minValue(min), deltaPerLevel(delta), maxValue(max)
    {
    }

    /// Also keeps the result in `value`.
    float CalcValue(int level) { return value = PredictValue(level); }

    float PredictValue(int level) const
    {
        const float unbounded = minValue + static_cast<float>(level) * deltaPerLevel;
        return maxValue >= 0 ? std::min(unbounded, maxValue) : std::max(unbounded, maxValue);
    }

    float value = 0;
    float minValue = 0;
    float deltaPerLevel = 0;
    float maxValue = 1;
};
} // namespace glimmets
