#include "server/http/Turns.h"

#include <cmath>

namespace server
{
namespace
{
/// A share that has faded below this counts as none, and its sender may be forgotten.
constexpr double Faded = 1e-6;

/// The ticket of the oldest work that waits among these senders.
uint64_t OldestOf(const auto& senders)
{
    uint64_t oldest = UINT64_MAX;
    for (const auto& [name, sender] : senders)
        if (!sender.waiting.empty())
            oldest = std::min(oldest, sender.waiting.begin()->first);
    return oldest;
}

/// Of the senders that have work waiting, the one with the least share, and of equals the one whose work came first.
template <class Senders>
auto* Least(Senders& senders, Turns::Time now, const auto& hasWaiting, const auto& oldestOf)
{
    typename Senders::value_type* best = nullptr;
    double bestUse = 0;
    uint64_t bestTicket = 0;
    for (auto& entry : senders)
    {
        if (!hasWaiting(entry.second))
            continue;
        const double use = entry.second.use.At(now);
        const uint64_t ticket = oldestOf(entry.second);
        if (!best || use < bestUse || (use == bestUse && ticket < bestTicket))
        {
            best = &entry;
            bestUse = use;
            bestTicket = ticket;
        }
    }
    return best;
}
} // namespace

double Turns::Use::At(Time now) const
{
    if (seconds == 0 || now <= at)
        return seconds;
    const double left = seconds * std::exp2(-std::chrono::duration<double>(now - at) / HalfLife);
    return left < Faded ? 0 : left;
}

void Turns::Use::Add(Time now, Duration took)
{
    seconds = At(now) + std::chrono::duration<double>(took).count();
    at = std::max(at, now);
}

uint64_t Turns::Queue(const std::string& address, Account account, Wake wake)
{
    const uint64_t ticket = nextTicket++;
    Address& place = addresses[address];
    place.accounts[account].waiting.emplace(ticket, std::move(wake));
    ++place.waiting;
    places.emplace(ticket, Place{address, account});
    return ticket;
}

void Turns::Cancel(uint64_t ticket)
{
    const auto found = places.find(ticket);
    if (found == places.end())
        return;
    Address& address = addresses.at(found->second.address);
    address.accounts.at(found->second.account).waiting.erase(ticket);
    --address.waiting;
    places.erase(found);
}

bool Turns::Next(Time now)
{
    if (running || places.empty())
        return false;
    auto* address = Least(
        addresses, now, [](const Address& address) { return address.waiting > 0; },
        [](const Address& address) { return OldestOf(address.accounts); });
    auto* account = Least(
        address->second.accounts, now, [](const Sender& sender) { return !sender.waiting.empty(); },
        [](const Sender& sender) { return sender.waiting.begin()->first; });
    auto work = account->second.waiting.begin();
    const Wake wake = std::move(work->second);
    places.erase(work->first);
    account->second.waiting.erase(work);
    --address->second.waiting;
    running = Place{address->first, account->first};
    wake();
    return true;
}

void Turns::Finish(Time now, Duration took)
{
    if (!running)
        return;
    Address& address = addresses[running->address];
    address.use.Add(now, took);
    address.accounts[running->account].use.Add(now, took);
    running.reset();
    if (now - lastForgotten >= HalfLife)
        Forget(now);
}

void Turns::Forget(Time now)
{
    lastForgotten = now;
    for (auto address = addresses.begin(); address != addresses.end();)
    {
        std::erase_if(address->second.accounts,
                      [&](const auto& entry) { return entry.second.waiting.empty() && entry.second.use.At(now) == 0; });
        if (address->second.accounts.empty() && address->second.use.At(now) == 0)
            address = addresses.erase(address);
        else
            ++address;
    }
}

} // namespace server
