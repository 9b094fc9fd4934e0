// The player's inventory items that share a prefix, by their names without it.
#pragma once

#include "game/profile/VirtualItemManager.h"

namespace glimmets
{

class ItemGroup
{
public:
    explicit constexpr ItemGroup(std::string_view prefix) : prefix(prefix) {}

    std::string IdOf(std::string_view name) const { return std::string(prefix).append(name); }
    bool Holds(std::string_view id) const { return id.starts_with(prefix); }
    std::string NameOf(std::string_view id) const { return std::string(id.substr(prefix.size())); }

    /// The names and amounts of those that the player has any of, sorted by name.
    std::vector<std::pair<std::string, int>> Owned() const;
    int Count(std::string_view name) const;
    void Add(std::string_view name, const std::string& reason, int count) const;
    /// Takes nothing, and answers false, when the player has too few.
    bool Remove(std::string_view name, const std::string& reason, int count) const;

private:
    std::string_view prefix;
};

namespace ItemGroups
{
inline constexpr ItemGroup gear{"GEAR."};
inline constexpr ItemGroup gummies{"GUMMIES."};
inline constexpr ItemGroup materials{"MATERIALS."};
inline constexpr ItemGroup evoMaterials{"EVOMATERIALS."};
} // namespace ItemGroups

} // namespace glimmets
