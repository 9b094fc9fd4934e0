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

    /// Whether the key may act now; if so, the act is counted.
    bool Take(const std::string& key, Timestamp now);
    /// Whether the key could act now, counting nothing.
    bool Allows(const std::string& key, Timestamp now) const;

private:
    /// Where the key's next act would begin to be made up for.
    Timestamp StartOf(const std::string& key, Timestamp now) const;

    const Rate rate;
    /// When each key will have made up for all that it did.
    std::map<std::string, Timestamp> busyUntil;
};

} // namespace server
