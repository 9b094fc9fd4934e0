#include "server/core/Throttle.h"

namespace server
{
namespace
{

/// Past this many, the keys that are back to a whole burst are let go.
constexpr size_t PrunedFrom = 10'000;

} // namespace

bool Throttle::Take(const std::string& key, Timestamp now)
{
    if (busyUntil.size() >= PrunedFrom)
        std::erase_if(busyUntil, [&](const auto& entry) { return entry.second <= now; });
    const auto found = busyUntil.find(key);
    const Timestamp start = found == busyUntil.end() ? now : std::max(found->second, now);
    if (start + rate.every - now > rate.burst * rate.every)
        return false;
    busyUntil[key] = start + rate.every;
    return true;
}

} // namespace server
