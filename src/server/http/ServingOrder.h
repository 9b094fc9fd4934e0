// The order in which the server's one thread takes up the requests and messages that have come in. Served as they
// come, a crowd that keeps asking puts its whole backlog in front of everyone else's next request. Instead, of the
// addresses that have work waiting, the one that has had the least of the thread lately goes next; behind it, of its
// accounts (with its connections on which nobody has logged in yet as one more), the one that has had the least; and
// of that account's work, the oldest. What each has had is the time its work took, and the time spent afterwards on
// what that work sent out (a room's update written to every other seat), fading by half every second, so
// that a player who asks now and then goes almost at once while a crowd waits behind its own backlog, and one that has
// stopped asking soon counts as new. Work of one connection keeps its order, as a connection asks again only once
// its last answer is on its way. All calls come from one thread; times are given, so that a test sets them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace server
{

class ServingOrder
{
public:
    using Time = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;
    /// Called once, as the work's turn comes, to do the work; it holds the thread until `Finish`.
    using Wake = std::function<void()>;
    /// An account, or none for a connection on which nobody has logged in yet.
    using Account = std::optional<int64_t>;
    /// Whose work it was, for time spent on it after its turn.
    struct Whose
    {
        std::string address;
        Account account;
    };

    /// How long it takes for what a sender has had of the thread to count for half.
    static constexpr std::chrono::milliseconds HalfLife{1'000};

    /// Puts work in line; answers its ticket.
    uint64_t Queue(const std::string& address, Account account, Wake wake);
    /// Takes work out of line that has not had its turn, as its connection ends.
    void Cancel(uint64_t ticket);
    /// Wakes the work whose turn it is, unless some holds the thread or none waits. Answers whether it woke any.
    bool Next(Time now);
    /// The work that holds the thread is done, having taken so long: the time counts for its address and account.
    void Finish(Time now, Duration took);
    /// Time spent on what the work of that address and account caused after its turn counts as its own.
    void Charge(const Whose& whose, Time now, Duration took);

    /// What the address has had of the thread lately, in seconds; none for one that it does not remember.
    double UseOf(const std::string& address, Time now) const;

    bool IsBusy() const { return running.has_value(); }
    size_t Waiting() const { return places.size(); }
    /// The addresses whose share of the thread is still remembered, waiting or not.
    size_t Remembered() const { return addresses.size(); }

private:
    /// What one address or account has had of the thread, fading as time goes.
    struct Use
    {
        double seconds = 0;
        Time at{};

        double At(Time now) const;
        void Add(Time now, Duration took);
    };

    struct Sender
    {
        Use use;
        /// Its work in line, by ticket, which is in the order it came.
        std::map<uint64_t, Wake> waiting;
    };

    struct Address
    {
        Use use;
        std::map<Account, Sender> accounts;
        /// The tickets of its work in line, so that its oldest is at hand, and its accounts that have work in line,
        /// which are all that a turn looks through.
        std::set<uint64_t> tickets;
        std::set<Account> inLine;
    };

    using Addresses = std::map<std::string, Address>;

    struct Place
    {
        Addresses::iterator address;
        Account account;
    };

    /// Forgets the senders with nothing in line whose share has faded away, so that what is kept stays as small as
    /// the crowd of the last few seconds.
    void Forget(Time now);

    Addresses addresses;
    /// The addresses that have work in line, which are all that a turn looks through.
    std::set<Address*> inLine;
    std::map<uint64_t, Place> places;
    /// The work that holds the thread, by its address and its account's sender.
    std::optional<std::pair<Address*, Sender*>> running;
    uint64_t nextTicket = 0;
    Time lastForgotten{};
};

} // namespace server
