#pragma once

#include "game/publisher/backend/ActionSet.h"

namespace glimmets
{

/// An action set inside a reply of the game server.
struct ActionSetDTO
{
    static void Describe(Type<ActionSetDTO>& type);

    ActionSet AmbervaultActionSetInfo;
};

/// The game's view of an action set: its name in pieces, and what it does to each item.
struct ActionSetData
{
    ActionSetData() = default;
    /// An action whose amount is no integer is logged and left out.
    explicit ActionSetData(const ActionSet& actionSet);
    explicit ActionSetData(const ActionSetDTO& dto) : ActionSetData(dto.AmbervaultActionSetInfo) {}

    std::string FullName;
    /// The name up to its first dot, and the pieces after that.
    std::string Prefix;
    std::vector<std::string> Identifiers;
    /// Costs are negative. The first action on an item counts.
    OrderedMap<std::string, int> ItemChanges;
};

} // namespace glimmets
