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
    for (const auto& [counted, itsRate] : KeysOf(key))
        busyUntil[counted] = StartOf(counted, now) + itsRate.every;
    return true;
}

bool Throttle::Allows(const std::string& key, Timestamp now) const
{
    return std::ranges::all_of(KeysOf(key), [&](const auto& counted) {
        const Rate& itsRate = counted.second;
        return StartOf(counted.first, now) + itsRate.every - now <= itsRate.burst * itsRate.every;
    });
}

std::vector<std::pair<std::string, Rate>> Throttle::KeysOf(const std::string& key) const
{
    if (!networks)
        return {{key, rate}};
    // A network worth n addresses has n bursts at once, and makes up for an act n times as fast.
    std::vector<std::pair<std::string, Rate>> keys;
    for (const Network& network : NetworksOf(key, *networks))
    {
        const auto worth = int(std::max<size_t>(network.addresses, 1));
        keys.emplace_back(network.key, Rate{.burst = rate.burst * worth, .every = rate.every / worth});
    }
    return keys;
}

Timestamp Throttle::Wait(const std::string& key, Timestamp now) const
{
    return std::max<Timestamp>(StartOf(key, now) + rate.every - now - rate.burst * rate.every, 0);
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
