// The sort behind the battle's rankings. Unlike std::sort it leaves ties in the same order on every machine, and it
// stays inside the list even when the comparison is no strict order.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

namespace ListSortDetail
{

// The left scan passes what sorts before the pivot, the right scan what sorts after it.
template <class T, class Before, class After>
void QuickSort(std::vector<T>& list, int low, int high, Before& before, After& after)
{
    if (low >= high)
        return;
    const T pivot = list[low + (high - low) / 2];
    int left = low;
    int right = high;
    while (left <= right)
    {
        while (left < high && before(list[left], pivot))
            ++left;
        while (right > low && after(list[right], pivot))
            --right;
        if (left <= right)
            std::swap(list[left++], list[right--]);
    }
    QuickSort(list, low, right, before, after);
    QuickSort(list, left, high, before, after);
}

} // namespace ListSortDetail

// Equal elements do not keep their order.
template <class T, class Less = std::less<>>
void ListSort(std::vector<T>& list, Less less = {})
{
    auto after = [&less](const T& element, const T& pivot) { return less(pivot, element); };
    ListSortDetail::QuickSort(list, 0, static_cast<int>(list.size()) - 1, less, after);
}

// For a comparison that answers below 0, 0 or above 0. It is asked with the pivot always second, which matters when
// comparing a with b is not the opposite of comparing b with a.
template <class T, class Compare>
void ListSortByComparison(std::vector<T>& list, Compare compare)
{
    auto before = [&compare](const T& element, const T& pivot) { return compare(element, pivot) < 0; };
    auto after = [&compare](const T& element, const T& pivot) { return compare(element, pivot) > 0; };
    ListSortDetail::QuickSort(list, 0, static_cast<int>(list.size()) - 1, before, after);
}

} // namespace glimmets
