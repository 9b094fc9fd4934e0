#pragma once

#include "engine/core/Type.h"

namespace engine
{

// Shapes the progress, from 0 to 1, between two keys of a curve.
using Easing = float (*)(float progress);

// The easing that data calls `name`: linear, step, in, out, inOut, inCubic, outCubic, inBack, outBack, outElastic or
// outBounce. Throws FormatError for any other.
Easing FindEasing(std::string_view name);

// A value over time, which holds its first key before it and its last key after it.
class Curve
{
public:
    struct Key
    {
        float time = 0;
        float value = 0;
        // How the curve arrives at this key; linear when null.
        Easing easing = nullptr;
    };

    Curve() = default;
    explicit Curve(float constant) : keys{{0, constant}} {}
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

    // Reads one curve for each component of the keys' values, which are numbers, flags, lists or colours. The source
    // is a constant, a list of values spread evenly over 0..1, or a map from "time" or "time easing" to value.
    static std::vector<Curve> ReadComponents(const Json& source, Easing defaultEasing = nullptr);

private:
    std::vector<Key> keys;
};

// Reads a time written as the key of a map. Throws FormatError unless it is a number from 0 to 1.
float ParseKeyTime(std::string_view text);

// Parts "0.5 outBack" at its first space; the second half is empty when there is none.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text);

DECLARE_CODEC(Curve);

} // namespace engine
