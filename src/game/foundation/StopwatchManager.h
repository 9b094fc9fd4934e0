// Stop-watches by name, for measuring load times.
#pragma once

#include "engine/core/Stopwatch.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{
class StopwatchManager : public Singleton<StopwatchManager>
{
public:
    /// Starts from zero.
    void Start(const std::string& watchName);
    void Stop(const std::string& watchName, bool reset);
    /// The seconds with two decimals; empty for an unknown name.
    std::string StopGetElapsedTime(const std::string& watchName, bool reset);

private:
    std::map<std::string, Stopwatch> watches;
};
} // namespace glimmets
