// Loads the bulk of the static data behind the loading screen, a step at a time.
#pragma once

namespace glimmets::DatabaseBackgroundLoader
{
/// Enqueues one background task per item. Start-up then waits until the BackgroundTaskManager has no work left.
void StartBackgroundTasks();
} // namespace glimmets::DatabaseBackgroundLoader
