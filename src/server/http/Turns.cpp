/*
 * Picks which queued work runs next, one piece at a time: the address with the least faded use
 * goes first, then within it the account with the least, and the older ticket settles a tie.
 * Waiting work is recorded by address and account, by ticket, and in the set of addresses in line;
 * Queue, Cancel and Next change all three together. Once Next has woken a piece, it starts no
 * other until Finish reports the time taken, which is charged to both address and account.
 */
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

/// Of the senders considered, the one with the least share, and of equals the one whose work came first.
template <class Entry>
struct Choice
{
    Entry* best = nullptr;
    double use = 0;
    uint64_t ticket = 0;

    void Consider(Entry& entry, double entryUse, uint64_t entryTicket)
    {
        if (!best || entryUse < use || (entryUse == use && entryTicket < ticket))
        {
            best = &entry;
            use = entryUse;
            ticket = entryTicket;
        }
    }
};
} // namespace

// Halves with each HalfLife since `at`: 8 seconds of use count as 2 after two of them, and 1
// second counts as none after twenty.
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
    // Never moves back, or the sum would fade twice over the same stretch.
    at = std::max(at, now);
}

uint64_t Turns::Queue(const std::string& address, Account account, Wake wake)
{
    // Tickets rise, so the first entry in a sender's `waiting` is its oldest work.
    const uint64_t ticket = nextTicket++;
    Address& place = addresses[address];
    place.accounts[account].waiting.emplace(ticket, std::move(wake));
    if (place.waiting++ == 0)
        inLine.insert(address);
    places.emplace(ticket, Place{address, account});
    return ticket;
}

void Turns::Cancel(uint64_t ticket)
{
    // Work that Next has already taken is no longer found here, so cancelling it changes nothing.
    const auto found = places.find(ticket);
    if (found == places.end())
        return;
    Address& address = addresses.at(found->second.address);
    address.accounts.at(found->second.account).waiting.erase(ticket);
    if (--address.waiting == 0)
        inLine.erase(found->second.address);
    places.erase(found);
}

bool Turns::Next(Time now)
{
    if (running || places.empty())
        return false;
    Choice<std::pair<const std::string, Address>> address;
    for (const std::string& name : inLine)
    {
        auto& entry = *addresses.find(name);
        address.Consider(entry, entry.second.use.At(now), OldestOf(entry.second.accounts));
    }
    Choice<std::pair<const Account, Sender>> account;
    for (auto& entry : address.best->second.accounts)
        if (!entry.second.waiting.empty())
            account.Consider(entry, entry.second.use.At(now), entry.second.waiting.begin()->first);
    auto work = account.best->second.waiting.begin();
    const Wake wake = std::move(work->second);
    places.erase(work->first);
    account.best->second.waiting.erase(work);
    if (--address.best->second.waiting == 0)
        inLine.erase(address.best->first);
    // Set before the call, with the work already out of line, so that the woken work may itself
    // call Queue or Finish.
    running = Place{address.best->first, account.best->first};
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
        // Accounts go first, so that an address left without any can go in the same pass.
        std::erase_if(address->second.accounts,
                      [&](const auto& entry) { return entry.second.waiting.empty() && entry.second.use.At(now) == 0; });
        if (address->second.accounts.empty() && address->second.use.At(now) == 0)
            address = addresses.erase(address);
        else
            ++address;
    }
}

} // namespace server
