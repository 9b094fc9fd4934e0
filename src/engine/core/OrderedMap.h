// A map that lists its entries in insertion order. Entries stay in place while others come and go.
#pragma once

#include "engine/core/Errors.h"

#include <list>
#include <map>
#include <vector>

#include <fmt/format.h>

namespace engine
{

// The list holds the entries in order, and the index maps each key to its list node, so lookups
// take logarithmic time. Both must change together. The key is stored twice and needs an ordering.
template <class Key, class Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial)
    {
        for (const auto& [key, value] : initial)
            Add(key, value);
    }
    // Copying the members would leave the index pointing into the other map's list, so the entries
    // are added anew.
    OrderedMap(const OrderedMap& other)
    {
        for (const auto& [key, value] : other)
            Add(key, value);
    }
    // Moving a list keeps iterators to its nodes valid, so the index can move along with it.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

    // Throws when the key is there already.
    Value& Add(const Key& key, Value value)
    {
        if (contains(key))
            throw ArgumentError("An entry with the same key already exists" + Quote(key));
        entries.emplace_back(key, std::move(value));
        index.emplace(key, std::prev(entries.end()));
        return entries.back().second;
    }

    // Null when the key is not there.
    Value* Find(const Key& key)
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    // The cast is sound because the other overload changes nothing.
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value& at(const Key& key)
    {
        if (Value* value = Find(key))
            return *value;
        throw KeyNotFoundError("The key was not found" + Quote(key));
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // A missing key is added at the end with a default value, so even reading through this can
    // grow the map.
    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        return value ? *value : Add(key, Value());
    }

    bool erase(const Key& key)
    {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        // Copied out first, because erasing from the index destroys the node that holds this
        // iterator. The key is not read after this, so it may belong to the entry being erased.
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }

    void clear()
    {
        index.clear();
        entries.clear();
    }

    // Snapshots, safe to walk while the map changes.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    bool contains(const Key& key) const { return index.contains(key); }
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    // The ending of an error message. Keys that are neither strings, integers nor enums are left
    // out, as they have no general text form.
    static std::string Quote(const Key& key)
    {
        if constexpr (std::is_same_v<Key, std::string>)
            return ": " + key;
        else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>)
            return ": " + std::to_string(static_cast<long long>(key));
        else
            return "";
    }

    std::list<value_type> entries;
    std::map<Key, typename std::list<value_type>::iterator> index;
};

} // namespace engine
