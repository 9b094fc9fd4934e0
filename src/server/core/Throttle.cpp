#include "server/core/Throttle.h"

#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

namespace server
{
namespace
{

/// The takers refused before their first take that are remembered at most; past this many, no more are noted.
constexpr size_t MostWaiting = 1'000;

} // namespace

bool Throttle::Take(const std::string& key, Timestamp now)
{
    return Take(Keys{{key, rate}}, now);
}

bool Throttle::Take(const AddressKey& address, Timestamp now)
{
    return Take(KeysOf(address), now);
}

void Throttle::GiveBack(const std::string& key, Timestamp now)
{
    GiveBack(Keys{{key, rate}}, now);
}

void Throttle::GiveBack(const AddressKey& address, Timestamp now)
{
    GiveBack(KeysOf(address), now);
}

void Throttle::GiveBack(const Keys& keys, Timestamp now)
{
    for (const auto& [counted, itsRate] : keys)
    {
        const auto found = busyUntil.find(counted);
        if (found == busyUntil.end())
            continue;
        bySoonest.erase({found->second, counted});
        found->second -= itsRate.every;
        if (found->second <= now)
            busyUntil.erase(found);
        else
            bySoonest.emplace(found->second, counted);
    }
}

bool Throttle::Allows(const std::string& key, Timestamp now) const
{
    return Allows(Keys{{key, rate}}, now);
}

bool Throttle::Allows(const AddressKey& address, Timestamp now) const
{
    return Allows(KeysOf(address), now);
}

bool Throttle::Take(const Keys& keys, Timestamp now)
{
    Forget(now);
    if (!Allows(keys, now))
        return false;
    for (const auto& [counted, itsRate] : keys)
    {
        const Timestamp until = StartOf(counted, now) + itsRate.every;
        const auto [entry, isNew] = busyUntil.try_emplace(counted, until);
        if (!isNew)
        {
            bySoonest.erase({entry->second, counted});
            entry->second = until;
        }
        bySoonest.emplace(until, counted);
    }
    return true;
}

void Throttle::Forget(Timestamp now)
{
    while (!bySoonest.empty() && bySoonest.begin()->first <= now)
    {
        const auto& [until, key] = *bySoonest.begin();
        if (const auto found = busyUntil.find(key); found != busyUntil.end() && found->second == until)
            busyUntil.erase(found);
        bySoonest.erase(bySoonest.begin());
    }
}

bool Throttle::Allows(const Keys& keys, Timestamp now) const
{
    return std::ranges::all_of(keys, [&](const auto& counted) {
        const Rate& itsRate = counted.second;
        return StartOf(counted.first, now) + itsRate.every - now <= itsRate.burst * itsRate.every;
    });
}

Throttle::Keys Throttle::KeysOf(const AddressKey& address) const
{
    if (!networks)
        return {{address.Text(), rate}};
    // A network worth n addresses has n bursts at once, and makes up for an act n times as fast.
    Keys keys;
    for (const Network& network : address.Networks(*networks))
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

int64_t Throttle::Room(const std::string& key, Timestamp now) const
{
    return (now + rate.burst * rate.every - StartOf(key, now)) / rate.every;
}

Timestamp Throttle::StartOf(const std::string& key, Timestamp now) const
{
    const auto found = busyUntil.find(key);
    return found == busyUntil.end() ? now : std::max(found->second, now);
}

} // namespace server

namespace server
{

void Takers::Add(const std::string& taker, Timestamp at, int64_t bytes)
{
    std::optional<Timestamp> waited;
    if (const auto found = waiting.find(taker); found != waiting.end())
    {
        waited = found->second;
        waiting.erase(found);
    }
    log.push_back({at, taker, bytes, waited});
    all = {all.times + 1, all.bytes + bytes};
    if (!taker.empty())
    {
        Taken& own = byTaker[taker];
        own = {own.times + 1, own.bytes + bytes};
    }
}

void Takers::Remove(const std::string& taker, Timestamp at, int64_t bytes)
{
    const auto found = std::find_if(log.rbegin(), log.rend(), [&](const Entry& entry) {
        return entry.at == at && entry.taker == taker && entry.bytes == bytes;
    });
    if (found == log.rend())
        return;
    // A taker that waited for its first take waits again, as it shares the total as it did.
    if (found->waited)
        waiting[taker] = *found->waited;
    log.erase(std::next(found).base());
    all = {all.times - 1, all.bytes - bytes};
    if (const auto own = byTaker.find(taker); own != byTaker.end())
    {
        own->second = {own->second.times - 1, own->second.bytes - bytes};
        if (own->second.times == 0)
            byTaker.erase(own);
    }
}

Takers::Taken Takers::Of(const std::string& taker, Timestamp now)
{
    Forget(now);
    const auto found = byTaker.find(taker);
    return found == byTaker.end() ? Taken() : found->second;
}

Takers::Taken Takers::All(Timestamp now)
{
    Forget(now);
    return all;
}

bool Takers::ShareAllows(const std::string& taker, int64_t limit, int64_t used, int64_t amount, int64_t Taken::* what,
                         Timestamp now)
{
    Forget(now);
    std::erase_if(waiting, [&](const auto& entry) { return entry.second <= now - window; });
    std::erase_if(lastRefused, [&](const auto& entry) { return entry.second <= now - lately; });
    const auto own = byTaker.find(taker);
    const bool hasTaken = own != byTaker.end();
    const int64_t others =
        static_cast<int64_t>(byTaker.size() + waiting.size()) - (hasTaken || waiting.contains(taker));
    const int64_t sharers = others + 2;
    const int64_t taken = hasTaken ? own->second.*what : 0;
    // Where the take would bring the taker, at most its share. Everything is counted in multiples of the number of
    // sharers, so that no share of a fraction is rounded.
    const int64_t level = std::min((taken + amount) * sharers, limit);
    // What the others would need to come up to that level: each taker that has taken less, one still waiting for its
    // first, and a newcomer once the taker has had its share. Those that have taken as much come first come. A taker
    // that keeps asking in vain keeps the newcomer's room as one at its share does, and only its like make room for it.
    const auto asksInVain = [&](const std::string& someone) {
        const auto found = lastRefused.find(someone);
        return found != lastRefused.end() && found->second > now - lately;
    };
    const bool inVain = asksInVain(taker);
    const auto makesRoomFor = [&](const std::string& other) {
        return other != taker && (inVain || !asksInVain(other));
    };
    int64_t claimed = taken * sharers >= limit || inVain ? level : 0;
    for (const auto& [other, theirs] : byTaker)
        if (theirs.*what < taken && makesRoomFor(other))
            claimed += std::max<int64_t>(0, level - theirs.*what * sharers);
    if (taken > 0)
        for (const auto& entry : waiting)
            if (makesRoomFor(entry.first))
                claimed += level;
    const bool allowed = amount <= limit - used && (limit - used - amount) * sharers >= claimed;
    if (!allowed && !hasTaken && (waiting.size() < MostWaiting || waiting.contains(taker)))
        waiting[taker] = now;
    if (!allowed && lately > 0 && (hasTaken || waiting.contains(taker)))
        lastRefused[taker] = now;
    return allowed;
}

void Takers::Forget(Timestamp now)
{
    while (!log.empty() && log.front().at <= now - window)
    {
        const Entry& entry = log.front();
        all = {all.times - 1, all.bytes - entry.bytes};
        if (const auto found = byTaker.find(entry.taker); found != byTaker.end())
        {
            found->second = {found->second.times - 1, found->second.bytes - entry.bytes};
            if (found->second.times == 0)
                byTaker.erase(found);
        }
        log.pop_front();
    }
}

bool SharedThrottle::Take(int64_t account, const AddressKey& address, Timestamp now)
{
    const std::string accountKey = std::to_string(account);
    if (!perAccount.Allows(accountKey, now) || (address.IsKnown() && !perAddress.Allows(address, now)))
        return false;
    // No address holds a space, so an account stands apart from every address.
    const std::string taker = address.IsKnown() ? address.Text() : "account " + accountKey;
    if (!takers.ShareAllows(taker, burst, burst - total.Room({}, now), 1, &Takers::Taken::times, now))
        return false;
    perAccount.Take(accountKey, now);
    if (address.IsKnown())
        perAddress.Take(address, now);
    total.Take(std::string(), now);
    takers.Add(taker, now);
    return true;
}

void SharedThrottle::GiveBack(int64_t account, const AddressKey& address, Timestamp now)
{
    const std::string accountKey = std::to_string(account);
    perAccount.GiveBack(accountKey, now);
    if (address.IsKnown())
        perAddress.GiveBack(address, now);
    total.GiveBack(std::string(), now);
    takers.Remove(address.IsKnown() ? address.Text() : "account " + accountKey, now);
}

bool SharedThrottle::TakeFor(Call& call)
{
    const AccountId account = call.account.Id();
    const Timestamp now = call.context.Now();
    if (!Take(account, call.request.address, now))
        return false;
    call.context.db.OnRollback(
        [this, account, address = call.request.address, now] { GiveBack(account, address, now); });
    return true;
}

void SharedThrottle::TakeFor(Call& call, const Refusal& refusal)
{
    if (!TakeFor(call))
        throw refusal.By(refusal.bound, call.account.Id());
}

} // namespace server
