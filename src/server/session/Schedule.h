#pragma once

#include "server/core/Context.h"

namespace server
{

/// The timed events, from server/schedule/: {"<name>": {startUtc, durationHours, periodHours, repeatCount}}.
/// Returns the list that the game reads.
Json ScheduledEvents(Context& context);

} // namespace server
