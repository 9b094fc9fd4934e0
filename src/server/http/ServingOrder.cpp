#include "server/http/ServingOrder.h"

#include <cmath>

namespace server
{
namespace
{
/// A share that has faded below this counts as none, and its sender may be forgotten.
constexpr double Faded = 1e-6;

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

double ServingOrder::Use::At(Time now) const
{
    if (seconds == 0 || now <= at)
        return seconds;
    const double left = seconds * std::exp2(-std::chrono::duration<double>(now - at) / HalfLife);
    return left < Faded ? 0 : left;
}

void ServingOrder::Use::Add(Time now, Duration took)
{
    seconds = At(now) + std::chrono::duration<double>(took).count();
    at = std::max(at, now);
}

uint64_t ServingOrder::Queue(const std::string& address, Account account, Wake wake)
{
    const uint64_t ticket = nextTicket++;
    const auto place = addresses.try_emplace(address).first;
    place->second.accounts[account].waiting.emplace(ticket, std::move(wake));
    place->second.tickets.insert(ticket);
    place->second.inLine.insert(account);
    inLine.insert(&place->second);
    places.emplace(ticket, Place{place, account});
    return ticket;
}

void ServingOrder::Cancel(uint64_t ticket)
{
    const auto found = places.find(ticket);
    if (found == places.end())
        return;
    Address& address = found->second.address->second;
    Sender& sender = address.accounts.at(found->second.account);
    sender.waiting.erase(ticket);
    if (sender.waiting.empty())
        address.inLine.erase(found->second.account);
    address.tickets.erase(ticket);
    if (address.tickets.empty())
        inLine.erase(&address);
    places.erase(found);
}

bool ServingOrder::Next(Time now)
{
    if (running || places.empty())
        return false;
    Choice<Address> address;
    for (Address* entry : inLine)
        address.Consider(*entry, entry->use.At(now), *entry->tickets.begin());
    Address& chosen = *address.best;
    Choice<std::pair<const Account, Sender>> account;
    for (const Account& name : chosen.inLine)
    {
        auto& entry = *chosen.accounts.find(name);
        account.Consider(entry, entry.second.use.At(now), entry.second.waiting.begin()->first);
    }
    Sender& sender = account.best->second;
    auto work = sender.waiting.begin();
    const Wake wake = std::move(work->second);
    places.erase(work->first);
    chosen.tickets.erase(work->first);
    sender.waiting.erase(work);
    if (sender.waiting.empty())
        chosen.inLine.erase(account.best->first);
    if (chosen.tickets.empty())
        inLine.erase(&chosen);
    running.emplace(&chosen, &sender);
    wake();
    return true;
}

void ServingOrder::Finish(Time now, Duration took)
{
    if (!running)
        return;
    running->first->use.Add(now, took);
    running->second->use.Add(now, took);
    running.reset();
    if (now - lastForgotten >= HalfLife)
        Forget(now);
}

void ServingOrder::Charge(const Whose& whose, Time now, Duration took)
{
    Address& address = addresses[whose.address];
    address.use.Add(now, took);
    address.accounts[whose.account].use.Add(now, took);
}

double ServingOrder::UseOf(const std::string& address, Time now) const
{
    const auto found = addresses.find(address);
    return found == addresses.end() ? 0 : found->second.use.At(now);
}

void ServingOrder::Forget(Time now)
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
