#pragma once

#include "server/core/ServerOptions.h"

namespace server
{

/// Lets each key (an address, an account) act at a `Rate`, and forgets a key once it could act a whole burst again.
/// Kept in memory only, as it matters for minutes.
class Throttle
{
public:
    explicit Throttle(Rate rate) : rate(rate) {}
    /// Its keys are addresses (`AddressKey`), and each wider network that holds one acts at the rate of as many
    /// addresses as it is worth, counting the acts of all its addresses together.
    Throttle(Rate rate, const NetworkLimits& networks) : rate(rate), networks(networks) {}

    /// Whether the key may act now; if so, the act is counted.
    bool Take(const std::string& key, Timestamp now);
    /// Whether the key could act now, counting nothing.
    bool Allows(const std::string& key, Timestamp now) const;
    /// How long until the key may act, counting nothing: nothing when it may act now.
    Timestamp Wait(const std::string& key, Timestamp now) const;

private:
    /// The keys that an act of the key counts under, each with its rate.
    std::vector<std::pair<std::string, Rate>> KeysOf(const std::string& key) const;
    /// Where the key's next act would begin to be made up for.
    Timestamp StartOf(const std::string& key, Timestamp now) const;

    const Rate rate;
    const std::optional<NetworkLimits> networks;
    /// When each key will have made up for all that it did.
    std::map<std::string, Timestamp> busyUntil;
};

/// Keeps what lands in a place that all players share, such as names, within a `SharedRate`: an act is counted
/// only when the account, its address and everyone together all have room for it, so a refused one costs nothing.
class SharedThrottle
{
public:
    SharedThrottle(const SharedRate& rate, const NetworkLimits& networks)
        : perAccount(rate.perAccount), perAddress(rate.perAddress, networks), total(rate.total)
    {
    }

    /// An unknown address (empty) counts for the account and the total alone.
    bool Take(int64_t account, const std::string& address, Timestamp now);

private:
    Throttle perAccount;
    Throttle perAddress;
    Throttle total;
};

} // namespace server
