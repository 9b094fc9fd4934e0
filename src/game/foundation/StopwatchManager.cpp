#include "game/foundation/StopwatchManager.h"

#include "engine/core/Format.h"

namespace glimmets
{
void StopwatchManager::Start(const std::string& watchName)
{
    watches[watchName].Restart();
}

void StopwatchManager::Stop(const std::string& watchName, bool reset)
{
    StopGetElapsedTime(watchName, reset);
}

std::string StopwatchManager::StopGetElapsedTime(const std::string& watchName, bool reset)
{
    const auto found = watches.find(watchName);
    if (found == watches.end())
        return {};
    Stopwatch& watch = found->second;
    watch.Stop();
    const double seconds = watch.Elapsed().TotalSeconds();
    if (reset)
        watch.Reset();
    return ToText(seconds, "N2");
}
} // namespace glimmets
