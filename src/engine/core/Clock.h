// The one wall clock. It follows the system's until a test or the driver sets it; from then on it moves only with
// the frames that are stepped and with Skip. Safe to use from any thread.
#pragma once

#include "engine/core/DateTime.h"

namespace engine::Clock
{
DateTime UtcNow();
/// In the local zone.
DateTime Now();
DateTime Today();
/// Time since some fixed moment, for measuring: it never runs backwards when the system's date is changed.
TimeSpan Uptime();

/// Detaches the clock from the system's and stands it at this UTC time.
void Set(DateTime utc);
/// Jumps ahead, whether or not the clock is set.
void Skip(TimeSpan span);
/// Returns to the system's time and forgets every skip.
void UseSystemTime();
bool IsSet();
/// Called by the frame loop: moves a clock that is set on by the frame's length.
void OnFrame(float realSeconds);
} // namespace engine::Clock
