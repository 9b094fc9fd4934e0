// The sort behind the battle's rankings. Unlike std::sort it leaves ties in the same order on every machine, and it
// stays inside the list even when the comparison is no strict order.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

namespace ListSortDetail
{

template <class T, class Less>
void QuickSort(std::vector<T>& list, int low, int high, Less& less)
{
    if (low >= high)
        return;
    const T pivot = list[low + (high - low) / 2];
    int left = low;
    int right = high;
    while (left <= right)
    {
        while (left < high && less(list[left], pivot))
            ++left;
        while (right > low && less(pivot, list[right]))
            --right;
        if (left <= right)
            std::swap(list[left++], list[right--]);
    }
    QuickSort(list, low, right, less);
    QuickSort(list, left, high, less);
}

} // namespace ListSortDetail

// Equal elements do not keep their order.
template <class T, class Less = std::less<>>
void ListSort(std::vector<T>& list, Less less = {})
{
    ListSortDetail::QuickSort(list, 0, static_cast<int>(list.size()) - 1, less);
}

} // namespace glimmets
