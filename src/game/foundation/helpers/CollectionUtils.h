// Searching and shuffling lists.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
namespace ArrayUtils
{
/// The first index of the value, or -1.
template <class List, class T>
int IndexOf(const List& array, const T& value)
{
    const auto found = std::find(std::begin(array), std::end(array), value);
    return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
}
} // namespace ArrayUtils

namespace CollectionUtils
{
template <class T>
void Shuffle(std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count - 1; ++index)
        std::swap(list[index], list[Random::Range(index, count)]);
}
} // namespace CollectionUtils

namespace SearchUtil
{
/// The index of some element equal to the value in an ascending list, or -1. The comparer is three-way.
template <class T, class Comparer = std::compare_three_way>
int BinarySearchForIndex(const T& value, const std::vector<T>& list, Comparer comparer = {})
{
    int low = 0;
    int high = static_cast<int>(list.size());
    while (low < high)
    {
        const int middle = std::midpoint(low, high);
        const auto order = comparer(value, list[middle]);
        if (order == 0)
            return middle;
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return -1;
}
} // namespace SearchUtil
} // namespace glimmets
