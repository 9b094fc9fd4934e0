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
    if (!Allows(key, now))
        return false;
    busyUntil[key] = StartOf(key, now) + rate.every;
    return true;
}

bool Throttle::Allows(const std::string& key, Timestamp now) const
{
    return StartOf(key, now) + rate.every - now <= rate.burst * rate.every;
}

Timestamp Throttle::StartOf(const std::string& key, Timestamp now) const
{
    const auto found = busyUntil.find(key);
    return found == busyUntil.end() ? now : std::max(found->second, now);
}

} // namespace server

namespace server
{

bool SharedThrottle::Take(int64_t account, const std::string& address, Timestamp now)
{
    const std::string accountKey = std::to_string(account);
    if (!perAccount.Allows(accountKey, now) || (!address.empty() && !perAddress.Allows(address, now)) ||
        !total.Allows({}, now))
        return false;
    perAccount.Take(accountKey, now);
    if (!address.empty())
        perAddress.Take(address, now);
    total.Take({}, now);
    return true;
}

} // namespace server
