#include "engine/core/Random.h"

#include <random>

namespace engine::Random
{
namespace
{
// The standard distributions differ between libraries, so only the raw generator is used.
std::mt19937_64 generator;
} // namespace

void Seed(std::uint64_t seed)
{
    generator.seed(seed);
}

float Value()
{
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return static_cast<float>(generator() & steps) / static_cast<float>(steps);
}

float Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

int Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % count));
}

} // namespace engine::Random
