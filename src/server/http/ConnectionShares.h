// The connections that the server holds, and the memory that they make it hold, kept within bounds so that no one
// can crowd out the players. A connection is a stranger's until a player has logged in on it, and a player's after.
//
// Strangers are bounded in number, in all, and in memory, in all and per address; an address may hold any number of
// strangers while there is room, as a crowd behind one downloads many bundles at once before anyone logs in. A
// player's connections are bounded per account, never per address, as a school or a carrier may put many players
// behind one; their memory is bounded per account, per address and for all players together, the last two pools that
// are shared. Who makes room when a bound is reached is decided in one place each: `StrangerToClose` for strangers'
// connections, `PlayerToClose` for players' as all the connections together near what the process may open, and
// `HolderToEnd` with `FairShare` for the shared pools. All calls come from one thread.
//
// This is the one place where what a connection makes the server hold is charged: what a request or message brings in
// and the reply that waits for its reader (`Hold`), and the frames that wait to leave on a WebSocket (`HoldOutgoing`,
// `ReleaseOutgoing`). Both count against the same shares. A frame whose bytes many sockets share is charged by each
// socket at its full size, for as long as it waits on that socket, so that a listener that never reads holds no more
// than its share however the bytes are kept.
#pragma once

#include "server/http/AddressKey.h"
#include "server/http/BoundBite.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server
{

class ConnectionShares
{
    struct Record;

public:
    struct Limits
    {
        size_t connections = 0;
        size_t bytes = 0;
        size_t bytesPerAddress = 0;
        /// The strangers' connections from one address past which, once strangers fill their total, its own make room
        /// first.
        size_t connectionsPerAddress = 0;
        size_t playerConnectionsPerAccount = 0;
        size_t playerBytesPerAccount = 0;
        size_t playerBytesPerAddress = 0;
        /// What all the players' connections together may hold; no bound unless one is given.
        size_t playerBytes = std::numeric_limits<size_t>::max();
        /// Strangers' and players' together.
        size_t allConnections = 0;
        /// Each bound of an address above holds also for the wider networks that hold an IPv6 address, each worth
        /// so many addresses.
        NetworkLimits networks;
    };

    /// What a connection is doing, which decides which one goes when room is needed.
    enum class Activity
    {
        /// Waiting for its next request, or a WebSocket between messages.
        Idle,
        /// A request or message is arriving; on a new connection, from its arrival.
        Reading,
        /// Its reply is on its way.
        Replying
    };

    /// One connection, from its acceptance until it ends.
    class Visitor
    {
    public:
        Visitor(Visitor&& other) noexcept;
        Visitor& operator=(Visitor&&) = delete;
        ~Visitor();

        /// False once a player has logged in on it.
        bool IsStranger() const;
        /// Sets how much its request or message and its reply hold; what waits to leave on it counts beside that.
        /// Answers false, changing nothing, when more would not fit in its share (its address's for a stranger; its
        /// account's, its address's and the players' total for a player) or, for a stranger, in the whole, or when it
        /// has been closed to make room. To fit a stranger in the whole, the oldest other strangers that hold anything
        /// are closed; to fit a player's, room is made as for `HoldOutgoing`.
        bool Hold(size_t bytes);
        /// A frame of so many bytes is to wait on the connection's WebSocket until it has left. Answers false when it
        /// does not fit, and then the socket should be cut off at once. To fit a player's frame, others give way
        /// first (they are closed): past the account's share, the account's own sockets that hold the most waiting,
        /// never one that waits for less than this one would; past the address's share or the players' total, those
        /// that `HolderToEnd` finds. A stranger's frame past its address's share or the strangers' total does not fit.
        bool HoldOutgoing(size_t bytes);
        /// A frame charged by `HoldOutgoing` has left, or will not be sent.
        void ReleaseOutgoing(size_t bytes);
        /// A player of that account has logged in on it: it now counts as theirs, no longer as its address's
        /// stranger or another account's, and holds nothing yet but what waits to leave. Past the connections that the
        /// account may hold, the one of theirs that has idled the longest is closed, HTTP before WebSocket; answers
        /// false when none idles, and then this one should end once its reply has left.
        bool LogIn(int64_t account);
        void SetActivity(Activity activity);
        /// A WebSocket idles after an HTTP connection, when room is made among players.
        void MarkSocket();
        /// How to close the connection when room is made. Called at once when that has already happened.
        void SetClose(std::function<void()> close);
        /// A bound of that setting has acted on the connection, which the witness is told.
        void Bit(std::string_view bound, BoundBite::Outcome outcome) const;

    private:
        friend class ConnectionShares;
        explicit Visitor(std::shared_ptr<Record> record);

        std::shared_ptr<Record> record;
    };

    /// Hears each refusal, give-way and cut, named by the setting of `ListenOptions` that made it.
    using Witness = std::function<void(const BoundBite& bite)>;

    explicit ConnectionShares(const Limits& limits, Witness witness = {});
    ConnectionShares(const ConnectionShares&) = delete;

    /// A new connection from that address; others are closed as its room needs. None when strangers fill
    /// their total and the newcomer is the one to go, which happens only to an address past its share whose other
    /// strangers are all busy: then the connection should be closed at once.
    std::optional<Visitor> Arrive(const AddressKey& address);

    /// The bytes given back since the last call, which the allocator may be asked to return to the system.
    size_t TakeReleased();

private:
    using Time = std::chrono::steady_clock::time_point;
    using Records = std::list<std::shared_ptr<Record>>;

    enum class State
    {
        Stranger,
        Player,
        Closed
    };

    /// The counts of players, of one account or of one address.
    struct Share
    {
        size_t connections = 0;
        size_t bytes = 0;
    };

    struct Record
    {
        ConnectionShares& shares;
        AddressKey address;
        /// The address's key and the wider networks that hold it, the narrowest first, under each of which it counts.
        std::vector<Network> networks;
        int64_t account = 0;
        /// What its request or message and its reply hold.
        size_t bytes = 0;
        /// What waits to leave on its WebSocket.
        size_t outbox = 0;
        State state = State::Stranger;
        Activity activity = Activity::Reading;
        /// When it last finished a request or message, or arrived.
        Time since;
        /// Since when it has held a request, a message, a reply or frames that wait to leave without a pause.
        Time heldSince;
        bool isSocket = false;
        /// A player's entries in `ofAccount` and, beside `networks`, in `ofPlayerAddress`, which last as long as it
        /// counts there, so that what each frame holds is counted without a look-up.
        Share* ofAccount = nullptr;
        std::vector<Share*> ofAddresses;
        std::function<void()> close;
        Records::iterator place;
    };

    void SetBytes(Record& record, size_t bytes);
    void Bit(std::string_view bound, BoundBite::Outcome outcome, const Record& record) const;
    /// Closes the record for another's room, as the bound of that setting asks.
    void GiveWay(Record& record, std::string_view bound);
    /// Counts a change of what the record holds against its shares, a stranger's or its account's and address's.
    void Count(const Record& record, size_t removed, size_t added);
    /// Whether so much more fits in the stranger's shares of its address and wider networks.
    bool StrangerFits(const Record& record, size_t more) const;
    /// Whether so much more fits in the player's shares and in the players' total.
    bool PlayerFits(const Record& record, size_t more) const;
    /// Whether the stranger's address, or a wider network that holds it, holds more strangers' connections than its
    /// share.
    bool IsPastShare(const Record& record) const;
    /// Of the players' sockets that match and have something waiting, the one that holds the most, counting `more`
    /// for `self`.
    Record* ReaderToClose(const Record& self, size_t more, const std::function<bool(const Record&)>& matches) const;
    /// Makes room until so much more fits for the player, of which `outgoing` is to wait on `self`'s socket; false
    /// when it cannot, and then `self` is to be refused. Past the account's share, the account's sockets that hold the
    /// most waiting go, but never `self`'s. Past the address's share or the players' total, those who hold the most of
    /// it give way, as `HolderToEnd` finds them.
    bool MakeRoomFor(Record& self, size_t more, size_t outgoing);
    /// The most that each of those who share a pool may hold once it is full: who holds less than an equal part of
    /// what the others leave keeps all of it, and the rest share what remains equally. No bound when all fit.
    static size_t FairShare(std::vector<size_t> holdings, size_t pool);
    /// What is to end so that `self` may hold so much more, when the share of `full` (its address or a wider network
    /// that holds it) is full, or else, without one, the players' total: none when `self`'s address (for the total)
    /// or account (for the network's share) would hold more than its fair share of it, counting `more`. Otherwise the
    /// address that holds the most of the total, other than `self`'s, or the full network, and in it the account that
    /// holds the most there, other than `self`'s, gives way: of what that account holds there, its request or reply
    /// that has been held the longest.
    Record* HolderToEnd(const Record& self, size_t more, const Network* full) const;
    static bool IsHolding(const Record& record) { return record.activity != Activity::Idle || record.outbox > 0; }
    /// Stops counting it, as it ends, logs in or is closed.
    void Leave(Record& record, State state);
    void Close(Record& record);
    /// The stranger to close for a new one, other than `spared`: one from an address that holds more than its share,
    /// so that a crowd or a flood behind one address makes room from its own; then one whose reply is not on its
    /// way; then the one that has gone the longest without finishing a request, idling or with a request that is
    /// still arriving, so that a newcomer never goes for one that has held its place longer; then the oldest.
    Record* StrangerToClose(const Record* spared) const;
    /// Of the players' connections that idle and match, the one to close: an HTTP connection before a WebSocket; then
    /// one of the account that holds the most, so that a player's only socket stays while another holds more; then
    /// the one that has idled the longest.
    Record* PlayerToClose(const std::function<bool(const Record&)>& matches) const;

    const Limits limits;
    const Witness witness;
    /// The oldest first.
    Records arrivals;
    Records players;
    std::map<std::string, size_t> bytesOfAddress;
    std::map<std::string, size_t> strangersOfAddress;
    size_t bytes = 0;
    std::map<int64_t, Share> ofAccount;
    std::map<std::string, Share> ofPlayerAddress;
    size_t playerBytes = 0;
    size_t released = 0;
};

} // namespace server
