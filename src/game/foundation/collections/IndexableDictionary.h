// A dictionary whose values can also be reached by position: in the order they were added, replaced ones last.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
// Each value is held twice, in `dict` by key and in `values` by position, so whatever changes one
// must change the other.
template <class TKey, class TValue>
class IndexableDictionary
{
public:
    void Add(const TKey& key, const TValue& value)
    {
        // This comes first so that a repeated key, which throws, leaves `values` untouched.
        dict.Add(key, value);
        values.push_back(value);
    }

    void Set(const TKey& key, TValue value)
    {
        // Must run before `dict` is overwritten, since the old value is looked up there. With a=1
        // and b=2, setting a to 3 turns the values from 1, 2 into 2, 3.
        RemoveValueOf(key);
        dict[key] = value;
        values.push_back(std::move(value));
    }

    void Remove(const TKey& key)
    {
        RemoveValueOf(key);
        dict.erase(key);
    }

    void Clear() { *this = {}; }

    const TValue& operator[](const TKey& key) const { return dict.at(key); }
    /// Null when the key is missing.
    const TValue* TryGetValue(const TKey& key) const { return dict.Find(key); }
    bool ContainsKey(const TKey& key) const { return dict.contains(key); }
    bool ContainsValue(const TValue& value) const { return std::ranges::find(values, value) != values.end(); }
    int Count() const { return static_cast<int>(values.size()); }

    const TValue& GetValueAtIndex(int index) const
    {
        if (index < 0 || index >= Count())
            throw OutOfRangeError(fmt::format("No value at {} among {}", index, Count()));
        return values[index];
    }

    // This is the live list, so adding or removing entries invalidates iterators into it; the keys
    // below come as a separate vector.
    const std::vector<TValue>& GetValueEnumerator() const { return values; }
    std::vector<TKey> GetKeyEnumerator() const { return dict.Keys(); }

private:
    // Searches by equality, so TValue needs ==. The erase relies on `values` holding an equal of
    // every value in `dict`; a missing key changes nothing.
    void RemoveValueOf(const TKey& key)
    {
        if (const TValue* old = dict.Find(key))
            values.erase(std::ranges::find(values, *old));
    }

    OrderedMap<TKey, TValue> dict;
    std::vector<TValue> values;
};
} // namespace glimmets
