#pragma once

#include "server/core/Routes.h"

namespace server
{

/// Scores a battle on a guild event's tile, and answers the points and the tile's stars. A report that is sent again
/// is only answered again.
Json SubmitGuildEventScore(Call& call, const Json& report);

} // namespace server
