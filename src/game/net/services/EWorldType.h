#pragma once

#include "engine/core/Enum.h"

namespace glimmets
{

/// The worlds whose maps come from the game server.
enum class EWorldType
{
    Campaign,
    Guilds,
    Towers
};
ENUM_NAMES(EWorldType, Campaign, Guilds, Towers)

} // namespace glimmets
