#pragma once

#include "server/core/ServerOptions.h"

#include <deque>
#include <set>

namespace server
{

struct Call;
class Refusal;

/// Lets each key (an address, an account) act at a `Rate`, and forgets a key once it could act a whole burst again.
/// Kept in memory only, as it matters for minutes.
class Throttle
{
public:
    explicit Throttle(Rate rate) : rate(rate) {}
    /// Its keys are addresses, and each wider network that holds one acts at the rate of as many addresses as it is
    /// worth, counting the acts of all its addresses together.
    Throttle(Rate rate, const NetworkLimits& networks) : rate(rate), networks(networks) {}

    /// Whether the key may act now; if so, the act is counted.
    bool Take(const std::string& key, Timestamp now);
    /// An address counts under its wider networks too, when the throttle has their limits.
    bool Take(const AddressKey& address, Timestamp now);
    /// Stops counting an act taken at `now`, whose request has been undone.
    void GiveBack(const std::string& key, Timestamp now);
    void GiveBack(const AddressKey& address, Timestamp now);
    /// Whether the key could act now, counting nothing.
    bool Allows(const std::string& key, Timestamp now) const;
    bool Allows(const AddressKey& address, Timestamp now) const;
    /// How long until the key may act, counting nothing: nothing when it may act now.
    Timestamp Wait(const std::string& key, Timestamp now) const;
    /// How many times the key could act now, at most a burst.
    int64_t Room(const std::string& key, Timestamp now) const;
    /// The keys that have not yet made up for what they did, when last counted.
    size_t Remembered() const { return busyUntil.size(); }

private:
    using Keys = std::vector<std::pair<std::string, Rate>>;
    /// The keys that an act of the address counts under, each with its rate.
    Keys KeysOf(const AddressKey& address) const;
    bool Take(const Keys& keys, Timestamp now);
    void GiveBack(const Keys& keys, Timestamp now);
    bool Allows(const Keys& keys, Timestamp now) const;
    /// Where the key's next act would begin to be made up for.
    Timestamp StartOf(const std::string& key, Timestamp now) const;
    /// Lets go of the keys that are back to a whole burst, which act as if they had never acted.
    void Forget(Timestamp now);

    const Rate rate;
    const std::optional<NetworkLimits> networks;
    /// When each key will have made up for all that it did.
    std::map<std::string, Timestamp> busyUntil;
    /// The same, soonest first, so that letting go of the keys that are done looks at no other: a crowd of fresh
    /// addresses, each acting once, costs each act the same however many there are.
    std::set<std::pair<Timestamp, std::string>> bySoonest;
};

/// What each taker (an address, or an account whose address is unknown) has taken lately from a total that all players
/// share, so that the total can be shared among those who use it. Takes without a taker count for the total alone.
class Takers
{
public:
    struct Taken
    {
        int64_t times = 0;
        int64_t bytes = 0;
    };

    /// Counts what was taken in the last `window`. A taker refused in the last `lately` keeps asking in vain, as
    /// `ShareAllows` says; with none, no taker does.
    explicit Takers(Timestamp window, Timestamp lately = 0) : window(window), lately(lately) {}

    /// Takes come in order of time.
    void Add(const std::string& taker, Timestamp at, int64_t bytes = 0);
    /// Stops counting the latest take of the taker made at that time, whose request has been undone.
    void Remove(const std::string& taker, Timestamp at, int64_t bytes = 0);
    Taken Of(const std::string& taker, Timestamp now);
    Taken All(Timestamp now);
    /// Whether a total of `limit`, of which `used` is taken now, lets `taker` take `amount` more, counted in times or
    /// in bytes (`what`). The takers of the window share it, with those that have asked in it and been refused all
    /// the while: a share is the total divided among them all and one more, kept for a taker that has not come yet.
    /// A take must leave enough for every other taker that has taken less to come up to the level that the take
    /// brings the taker to (at most its share); once the taker has had its share, it must also leave a whole share
    /// for a newcomer. So whoever has taken the most gives way, a taker under its share is served before those that
    /// have taken more, takers that have taken as much are served first come, and the total is first come only while
    /// it has room for everyone's share. A taker that keeps asking in vain must leave a newcomer room to come up to
    /// its level, as one at its share must, and a taker that does not keep asking leaves no room for it: so one that
    /// asks again the moment one more comes back takes only what is left once those that ask now and then, a
    /// newcomer among them, have been served, and it gains nothing by asking more often than the total gives back. A
    /// refused taker that has taken nothing is noted as one that shares, up to a thousand of them.
    bool ShareAllows(const std::string& taker, int64_t limit, int64_t used, int64_t amount, int64_t Taken::* what,
                     Timestamp now);

private:
    struct Entry
    {
        Timestamp at;
        std::string taker;
        int64_t bytes;
        /// When the taker, waiting for its first take, had last asked, for a take that is given back.
        std::optional<Timestamp> waited;
    };

    void Forget(Timestamp now);

    const Timestamp window;
    const Timestamp lately;
    /// Oldest first; no longer than what the total lets through in a window.
    std::deque<Entry> log;
    std::map<std::string, Taken> byTaker;
    /// The takers that have asked in the window and been refused without having taken any of it, by when they last
    /// asked: they share the total as the others do.
    std::map<std::string, Timestamp> waiting;
    /// When each taker of the window, or one that waits, was last refused, for those refused in the last `lately`.
    std::map<std::string, Timestamp> lastRefused;
    Taken all;
};

/// Keeps what lands in a place that all players share, such as names, within a `SharedRate`: an act is counted
/// only when the account, its address and everyone together all have room for it, so a refused one costs nothing.
/// The total is shared among the addresses that used it in the time it takes to refill a whole burst, as
/// `Takers::ShareAllows` says; an address keeps asking in vain while it has been refused in the time that the total
/// takes to give one back.
class SharedThrottle
{
public:
    SharedThrottle(const SharedRate& rate, const NetworkLimits& networks)
        : perAccount(rate.perAccount), perAddress(rate.perAddress, networks), total(rate.total),
          burst(rate.total.burst), takers(rate.total.burst * rate.total.every, rate.total.every)
    {
    }

    /// An unknown address (empty) counts for the account and the total alone, and the account takes its share.
    bool Take(int64_t account, const AddressKey& address, Timestamp now);
    /// Stops counting what `Take` counted at `now`, as its request has been undone.
    void GiveBack(int64_t account, const AddressKey& address, Timestamp now);
    /// Takes for the caller's account and address now, and gives it back if the request's work is then undone, by a
    /// later step or by the store, so that a request that is refused after all costs nothing. Answers whether it took.
    bool TakeFor(Call& call);
    /// The same, throwing `refusal`, said of the caller's account, where it may not take.
    void TakeFor(Call& call, const Refusal& refusal);

private:
    Throttle perAccount;
    Throttle perAddress;
    Throttle total;
    const int64_t burst;
    Takers takers;
};

} // namespace server
