// A list whose storage stops growing at a maximum size. Test IsFull before adding: an add that finds no room throws.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
template <class T>
class ClampedList
{
public:
    explicit ClampedList(int maxSize) : maxSize(maxSize) {}

    int Size() const { return static_cast<int>(buffer.size()); }
    int Capacity() const { return capacity; }
    bool IsFull() const { return Size() >= maxSize; }
    std::span<const T> Items() const { return buffer; }

    void Add(T item) { Insert(Size(), std::move(item)); }

    /// An index past the end appends; one before the start throws.
    void Insert(int index, T item)
    {
        if (index < 0)
            throw OutOfRangeError(fmt::format("No place {} in the list", index));
        if (Size() == capacity)
            Grow();
        buffer.insert(buffer.begin() + std::min(index, Size()), std::move(item));
    }

    void Clear() { buffer.clear(); }

private:
    static constexpr int FirstCapacity = 32;

    void Grow()
    {
        const int grown = capacity == 0 ? FirstCapacity : std::min(maxSize, 2 * capacity);
        if (grown <= capacity)
            throw OutOfRangeError(fmt::format("The list is limited to {} items", maxSize));
        capacity = grown;
        buffer.reserve(capacity);
    }

    std::vector<T> buffer;
    int capacity = 0;
    int maxSize;
};
} // namespace glimmets
