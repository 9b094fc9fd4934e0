// The game's one random source. One seed gives one sequence, on every machine. Main thread only; not for secrets.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine::Random
{

void Seed(std::uint64_t seed);

// From 0 to 1, both included.
float Value();
// Both ends included.
float Range(float min, float max);
// The upper end is excluded; an empty range gives its lower end.
int Range(int min, int max);

// Throws when the list is empty.
template <class List>
decltype(auto) Pick(List& list)
{
    return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
}

template <class List>
void Shuffle(List& list)
{
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
        std::swap(list[i], list[Range(0, i + 1)]);
}

} // namespace engine::Random
