/*
 * Bounds how many connections and bytes strangers and players hold, by account, by network and in
 * total, and picks who gives way when a bound is passed. Arrive lists a connection as a stranger
 * and hands out a Visitor, through which its owner reports what it holds; LogIn moves it among the
 * players. Byte changes go through Count, which updates the sums of the side that the record's
 * state names, so a record has to leave one side before its state changes. No lock is taken here,
 * so calls must not overlap between threads.
 */
#include "server/http/ConnectionShares.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

namespace server
{
namespace
{

using enum BoundBite::Outcome;

/// The settings of `ListenOptions` whose bounds act here, by the names that the log gives them.
constexpr std::string_view StrangerConnections = "strangerConnections";
constexpr std::string_view StrangerBytes = "strangerBytes";
constexpr std::string_view StrangerBytesPerAddress = "strangerBytesPerAddress";
constexpr std::string_view PlayerConnectionsPerAccount = "playerConnectionsPerAccount";
constexpr std::string_view PlayerBytesPerAccount = "playerBytesPerAccount";
constexpr std::string_view PlayerBytesPerAddress = "playerBytesPerAddress";
constexpr std::string_view PlayerBytes = "playerBytes";
constexpr std::string_view Descriptors = "descriptors";

/// Changes a count that cannot go below nothing, and drops its entry once it is nothing.
template <class Map, class Key>
void Forget(Map& counts, const Key& key)
{
    if (const auto entry = counts.find(key); entry != counts.end() && entry->second == decltype(entry->second){})
        counts.erase(entry);
}

} // namespace

ConnectionShares::Visitor::Visitor(std::shared_ptr<Record> record) : record(std::move(record)) {}

// The moved-from visitor is left without a record, so its destructor does not count the connection
// out a second time.
ConnectionShares::Visitor::Visitor(Visitor&& other) noexcept : record(std::move(other.record)) {}

ConnectionShares::Visitor::~Visitor()
{
    // Leave and not Close, as the connection is ending by itself and its close function need not
    // run.
    if (record && record->state != State::Closed)
        record->shares.Leave(*record, State::Closed);
}

bool ConnectionShares::Visitor::IsStranger() const
{
    // A closed connection answers true as well, even if it was a player's until then.
    return record->state != State::Player;
}

// Sets what the connection holds to wanted in total, not in addition. A player makes room through
// MakeRoomFor; a stranger has to fit its networks' shares, and then the oldest other strangers
// that hold something are closed until the total fits.
bool ConnectionShares::Visitor::Hold(size_t wanted)
{
    Record& self = *record;
    if (self.state == State::Closed)
        return false;
    ConnectionShares& shares = self.shares;
    const Limits& limits = shares.limits;
    if (wanted <= self.bytes)
    {
        shares.SetBytes(self, wanted);
        return true;
    }
    const size_t more = wanted - self.bytes;
    if (self.state == State::Player)
    {
        // The sockets that hold the most waiting for their readers go first, as for a frame to send.
        if (!shares.MakeRoomFor(self, more, 0))
            return false;
        shares.SetBytes(self, wanted);
        return true;
    }
    // Closing others cannot help when this connection alone would pass the total: with a total of
    // 100 and an outbox of 30, wanting 80 is refused, as 110 is too much even with everyone else
    // gone.
    if (!shares.StrangerFits(self, more) || wanted + self.outbox > limits.bytes)
    {
        shares.Bit(shares.StrangerFits(self, more) ? StrangerBytes : StrangerBytesPerAddress, Refused, self);
        return false;
    }
    for (auto next = shares.arrivals.begin(); shares.bytes + more > limits.bytes && next != shares.arrivals.end();)
    {
        const std::shared_ptr<Record> oldest = *next++;
        if (oldest.get() != &self && oldest->bytes + oldest->outbox > 0)
            shares.GiveWay(*oldest, StrangerBytes);
    }
    shares.SetBytes(self, wanted);
    return true;
}

bool ConnectionShares::Visitor::HoldOutgoing(size_t more)
{
    Record& self = *record;
    ConnectionShares& shares = self.shares;
    const Limits& limits = shares.limits;
    if (self.state == State::Closed)
        return false;
    if (self.state == State::Stranger)
    {
        // Unlike Hold, this closes nobody else to make room for a stranger.
        if (!shares.StrangerFits(self, more) || shares.bytes + more > limits.bytes)
        {
            shares.Bit(shares.StrangerFits(self, more) ? StrangerBytes : StrangerBytesPerAddress, Refused, self);
            return false;
        }
    }
    else if (!shares.MakeRoomFor(self, more, more))
        return false;
    shares.Count(self, 0, more);
    // Checked before the outbox grows: a connection that holds already keeps its earlier time, by
    // which HolderToEnd finds the one held the longest.
    if (!IsHolding(self))
        self.heldSince = std::chrono::steady_clock::now();
    self.outbox += more;
    return true;
}

void ConnectionShares::Visitor::ReleaseOutgoing(size_t bytes)
{
    Record& self = *record;
    // A connection that has been closed holds nothing any more.
    if (self.state == State::Closed)
        return;
    bytes = std::min(bytes, self.outbox);
    self.shares.Count(self, bytes, 0);
    self.outbox -= bytes;
}

// The connection is counted under the account before the limit is checked. With a limit of 2 and
// two idle connections, a third that logs in closes one of them; if neither is idle, the answer is
// false and the third stays counted as the account's until it closes.
bool ConnectionShares::Visitor::LogIn(int64_t account)
{
    Record& self = *record;
    if (self.state == State::Closed)
        return false;
    if (self.state == State::Player && self.account == account)
        return true;
    // A stranger becomes a player; a player's connection on which another account logs in becomes that account's, to
    // be bounded with its other connections.
    ConnectionShares& shares = self.shares;
    // Has to come first, while account, place and the share pointers still belong to the old side.
    // It drops the held bytes to zero but keeps the outbox.
    shares.Leave(self, State::Player);
    self.account = account;
    self.place = shares.players.insert(shares.players.end(), record);
    self.ofAccount = &shares.ofAccount[account];
    ++self.ofAccount->connections;
    for (const Network& network : self.networks)
    {
        Share& address = shares.ofPlayerAddress[network.key];
        ++address.connections;
        // Kept in the order of networks, as PlayerFits and Leave pair the two by index.
        self.ofAddresses.push_back(&address);
    }
    // What already waits to leave moves with it, as its frames will still be sent.
    shares.Count(self, 0, self.outbox);

    // Only the account is bounded, as many players may share one address.
    while (self.ofAccount->connections > shares.limits.playerConnectionsPerAccount)
    {
        Record* idlest =
            shares.PlayerToClose([&](const Record& other) { return &other != &self && other.account == account; });
        if (!idlest)
        {
            shares.Bit(PlayerConnectionsPerAccount, Refused, self);
            return false;
        }
        shares.GiveWay(*idlest, PlayerConnectionsPerAccount);
    }
    return true;
}

void ConnectionShares::Visitor::SetActivity(Activity activity)
{
    const auto now = std::chrono::steady_clock::now();
    const bool wasHolding = IsHolding(*record);
    // A request that begins does not make the connection any newer: it counts from the last that it finished.
    if (activity != record->activity && activity != Activity::Reading)
        record->since = now;
    record->activity = activity;
    if (!wasHolding && IsHolding(*record))
        record->heldSince = now;
}

void ConnectionShares::Visitor::MarkSocket()
{
    record->isSocket = true;
}

void ConnectionShares::Visitor::SetClose(std::function<void()> close)
{
    // A connection may be closed between Arrive and this call, before it has a close function; the
    // function then runs at once. It is taken out of the record first, so that it runs only once.
    record->close = std::move(close);
    if (record->state == State::Closed && record->close)
        std::exchange(record->close, nullptr)();
}

void ConnectionShares::Visitor::Bit(std::string_view bound, BoundBite::Outcome outcome) const
{
    record->shares.Bit(bound, outcome, *record);
}

ConnectionShares::ConnectionShares(const Limits& limits, Witness witness) : limits(limits), witness(std::move(witness))
{
}

// Lists the newcomer first and then closes connections until the totals fit. Strangers have a
// total of their own; strangers and players together have another, for which an idle player goes
// before a stranger. Answers nothing when the newcomer itself had to go.
std::optional<ConnectionShares::Visitor> ConnectionShares::Arrive(const AddressKey& address)
{
    const auto now = std::chrono::steady_clock::now();
    std::vector<Network> networks = address.Networks(limits.networks);
    // A record needs at least one network, as HolderToEnd reads the front one.
    if (networks.empty())
        networks.push_back({.key = address.Text()});
    const auto record = std::make_shared<Record>(
        Record{.shares = *this, .address = address, .networks = std::move(networks), .since = now, .heldSince = now});
    record->place = arrivals.insert(arrivals.end(), record);
    for (const Network& network : record->networks)
        ++strangersOfAddress[network.key];
    // The newcomer is counted by now: with a share of 10 for an address, its eleventh stranger is
    // past it.
    const bool isPastShare = IsPastShare(*record);
    // An address may hold any number while there is room. Past the total, the newcomer itself may be the one to go,
    // but only when its address holds more than its share.
    while (arrivals.size() > std::max<size_t>(limits.connections, 1))
    {
        Record& leaving = *StrangerToClose(isPastShare ? nullptr : record.get());
        if (&leaving != record.get())
            GiveWay(leaving, StrangerConnections);
        else
        {
            Bit(StrangerConnections, Refused, leaving);
            Close(leaving);
        }
    }
    if (record->state == State::Closed)
        return std::nullopt;
    while (arrivals.size() + players.size() > std::max<size_t>(limits.allConnections, 1))
    {
        Record* player = PlayerToClose([](const Record&) { return true; });
        Record* stranger = player ? nullptr : StrangerToClose(record.get());
        if (!player && !stranger)
            break;
        GiveWay(player ? *player : *stranger, Descriptors);
    }
    return Visitor(record);
}

size_t ConnectionShares::TakeReleased()
{
    return std::exchange(released, 0);
}

// The account is given only while the record is a player's, so a bite has to be reported before
// Close changes the state. The bite refers to the record's address, so a witness that keeps it has
// to copy it.
void ConnectionShares::Bit(std::string_view bound, BoundBite::Outcome outcome, const Record& record) const
{
    if (!witness)
        return;
    const std::optional<int64_t> account =
        record.state == State::Player ? std::optional<int64_t>(record.account) : std::nullopt;
    witness({.bound = bound, .outcome = outcome, .address = record.address, .account = account});
}

void ConnectionShares::GiveWay(Record& record, std::string_view bound)
{
    Bit(bound, GaveWay, record);
    Close(record);
}

void ConnectionShares::SetBytes(Record& record, size_t wanted)
{
    Count(record, record.bytes, wanted);
    record.bytes = wanted;
}

// What is removed must have been counted on the same side before, or the unsigned sums wrap. Only
// a net drop adds to released: going from 10 to 4 adds 6.
void ConnectionShares::Count(const Record& record, size_t removed, size_t added)
{
    if (removed > added)
        released += removed - added;
    if (record.state == State::Player)
    {
        record.ofAccount->bytes = record.ofAccount->bytes - removed + added;
        for (Share* address : record.ofAddresses)
            address->bytes = address->bytes - removed + added;
        playerBytes = playerBytes - removed + added;
    }
    else
    {
        bytes = bytes - removed + added;
        for (const Network& network : record.networks)
        {
            size_t& ofAddress = bytesOfAddress[network.key];
            ofAddress = ofAddress - removed + added;
            Forget(bytesOfAddress, network.key);
        }
    }
}

// Each network needs room, the wider ones for as many addresses as they are worth: at 100 bytes an
// address and 4 addresses for a /56, a /64 may hold 100 and all of its /56 together 400.
bool ConnectionShares::StrangerFits(const Record& record, size_t more) const
{
    return std::ranges::all_of(record.networks, [&](const Network& network) {
        const auto held = bytesOfAddress.find(network.key);
        return (held == bytesOfAddress.end() ? 0 : held->second) + more <= limits.bytesPerAddress * network.addresses;
    });
}

bool ConnectionShares::PlayerFits(const Record& record, size_t more) const
{
    if (record.ofAccount->bytes + more > limits.playerBytesPerAccount || playerBytes + more > limits.playerBytes)
        return false;
    for (size_t network = 0; network < record.networks.size(); ++network)
        if (record.ofAddresses[network]->bytes + more >
            limits.playerBytesPerAddress * record.networks[network].addresses)
            return false;
    return true;
}

bool ConnectionShares::IsPastShare(const Record& record) const
{
    return std::ranges::any_of(record.networks, [&](const Network& network) {
        return strangersOfAddress.at(network.key) > limits.connectionsPerAddress * network.addresses;
    });
}

// Picks the matching player with the most waiting to be sent, where more is what self is about to
// add. Null when nothing waits; of equals, the one listed first is picked.
ConnectionShares::Record* ConnectionShares::ReaderToClose(const Record& self, size_t more,
                                                          const std::function<bool(const Record&)>& matches) const
{
    Record* chosen = nullptr;
    size_t most = 0;
    for (const auto& record : players)
    {
        const size_t waiting = record->outbox + (record.get() == &self ? more : 0);
        if (waiting > most && matches(*record))
        {
            chosen = record.get();
            most = waiting;
        }
    }
    return chosen;
}

// Closes other players one at a time and tests again after each, so it ends once there is room or
// nobody is left to pick. Those closed before a refusal stay closed.
bool ConnectionShares::MakeRoomFor(Record& self, size_t more, size_t outgoing)
{
    while (!PlayerFits(self, more))
    {
        // The tightest share that is passed decides who gives way. The account's own share is its own to make room
        // in: its sockets that hold the most waiting go, never this one.
        const size_t ofAccountNow = ofAccount.at(self.account).bytes;
        Record* giver = nullptr;
        std::string_view bound = PlayerBytesPerAccount;
        if (ofAccountNow + more > limits.playerBytesPerAccount)
        {
            // With a limit of 100, sockets at 60 and 30, and self at 10 sending 20 more, the one
            // at 60 is closed and 40 + 20 fits. Had self the most waiting, it would be refused.
            giver = ReaderToClose(self, outgoing, [&](const Record& other) { return other.account == self.account; });
            if (giver == &self)
                giver = nullptr;
        }
        else
        {
            // Networks come narrowest first, so a /64 is dealt with before its /56 and /48. If
            // none is passed, it is the total of all players that is.
            const auto passed = std::ranges::find_if(self.networks, [&](const Network& network) {
                return ofPlayerAddress.at(network.key).bytes + more > limits.playerBytesPerAddress * network.addresses;
            });
            giver = HolderToEnd(self, more, passed == self.networks.end() ? nullptr : &*passed);
            bound = passed == self.networks.end() ? PlayerBytes : PlayerBytesPerAddress;
        }
        if (!giver)
        {
            Bit(bound, Refused, self);
            return false;
        }
        GiveWay(*giver, bound);
    }
    return true;
}

// Answers the level at which holdings, each cut to it, fill the pool, or no limit if they fit as
// they are. For 10, 40 and 80 in a pool of 90, 10 is within 30, 40 is within 80 / 2, and 80 is
// above the 40 left, so the level is 40.
size_t ConnectionShares::FairShare(std::vector<size_t> holdings, size_t pool)
{
    // Those who hold less than an equal part of what is left keep all of theirs; the rest share what remains.
    std::ranges::sort(holdings);
    for (size_t index = 0; index < holdings.size(); ++index)
    {
        const size_t level = pool / (holdings.size() - index);
        if (holdings[index] > level)
            return level;
        pool -= holdings[index];
    }
    return std::numeric_limits<size_t>::max();
}

// Narrows from a network (full, or the fullest other address when full is null) to its fullest
// other account, and then to one connection. Null means that self, with more added, is past its
// fair share, or that no other account holds anything there.
ConnectionShares::Record* ConnectionShares::HolderToEnd(const Record& self, size_t more, const Network* full) const
{
    const auto isIn = [](const Record& record, const std::string& key) {
        return std::ranges::any_of(record.networks, [&](const Network& network) { return network.key == key; });
    };
    std::vector<size_t> holdings;
    const std::string* network = full ? &full->key : nullptr;
    if (!network)
    {
        // All players' total, shared among addresses (each its own key, not the wider networks around it, which
        // bound themselves).
        std::set<std::string_view> addresses{self.networks.front().key};
        for (const auto& record : players)
            addresses.insert(record->networks.front().key);
        size_t own = 0, most = 0;
        for (const std::string_view key : addresses)
        {
            const auto share = ofPlayerAddress.find(std::string(key));
            const size_t held = (share == ofPlayerAddress.end() ? 0 : share->second.bytes) +
                                (key == self.networks.front().key ? more : 0);
            holdings.push_back(held);
            if (key == self.networks.front().key)
                own = held;
            else if (held > most)
            {
                most = held;
                network = &share->first;
            }
        }
        // With 90 for all, other addresses at 10 and 60, and self's at 20 asking for 10 more, the
        // fair level is 50: self's 30 is within it, so the address at 60 gives way.
        if (!network || own > FairShare(std::move(holdings), limits.playerBytes))
            return nullptr;
    }

    // The network's share, among its accounts.
    std::map<int64_t, size_t> ofAccountThere;
    for (const auto& record : players)
    {
        if (isIn(*record, *network))
            ofAccountThere[record->account] += record->bytes + record->outbox;
    }
    if (full)
    {
        ofAccountThere[self.account] += more;
        holdings.clear();
        for (const auto& [account, held] : ofAccountThere)
            holdings.push_back(held);
        if (ofAccountThere[self.account] >
            FairShare(std::move(holdings), limits.playerBytesPerAddress * full->addresses))
            return nullptr;
    }
    std::optional<int64_t> giver;
    size_t most = 0;
    for (const auto& [account, held] : ofAccountThere)
    {
        // Self's account is left out, as its connections give way only to its own limits, in
        // MakeRoomFor and LogIn.
        if (account != self.account && held > most)
        {
            giver = account;
            most = held;
        }
    }
    if (!giver)
        return nullptr;

    // Of what it holds there, a request or reply under way before a connection that only idles, and then the one that
    // has been held the longest.
    Record* chosen = nullptr;
    const auto rank = [](const Record& record) { return std::tuple(!IsHolding(record), record.heldSince); };
    for (const auto& record : players)
    {
        if (!isIn(*record, *network) || record->account != *giver || record->bytes + record->outbox == 0)
            continue;
        if (!chosen || rank(*record) < rank(*chosen))
            chosen = record.get();
    }
    return chosen;
}

// Takes the record out of its side's sums and list. The caller must hold a shared pointer to it,
// as erasing its place drops the list's own.
void ConnectionShares::Leave(Record& record, State state)
{
    // The sums go first, as Count needs the old state and the share pointers that are cleared
    // below.
    SetBytes(record, 0);
    Count(record, record.outbox, 0);
    if (state == State::Closed)
        record.outbox = 0;
    if (record.state == State::Player)
    {
        players.erase(record.place);
        if (--std::exchange(record.ofAccount, nullptr)->connections == 0)
            ofAccount.erase(record.account);
        for (size_t network = 0; network < record.networks.size(); ++network)
            if (--record.ofAddresses[network]->connections == 0)
                ofPlayerAddress.erase(record.networks[network].key);
        record.ofAddresses.clear();
    }
    else
    {
        arrivals.erase(record.place);
        for (const Network& network : record.networks)
        {
            --strangersOfAddress[network.key];
            Forget(strangersOfAddress, network.key);
        }
    }
    record.state = state;
}

void ConnectionShares::Close(Record& record)
{
    // The record may go with its place in the list.
    const std::shared_ptr<Record> kept = *record.place;
    // The sums are settled and the state is Closed before the close function runs, so a call that
    // it leads to on the visitor finds the connection closed and counts nothing twice.
    Leave(record, State::Closed);
    if (kept->close)
        std::exchange(kept->close, nullptr)();
}

// The lowest rank goes: first strangers past their share, then those not replying, then the
// oldest. One past its share goes even while replying, before an idle one within its share.
ConnectionShares::Record* ConnectionShares::StrangerToClose(const Record* spared) const
{
    Record* chosen = nullptr;
    const auto rank = [&](const Record& record) {
        return std::tuple(!IsPastShare(record), record.activity == Activity::Replying, record.since);
    };
    for (const auto& record : arrivals)
    {
        if (record.get() != spared && (!chosen || rank(*record) < rank(*chosen)))
            chosen = record.get();
    }
    return chosen;
}

// Considers only idle players. Those that are not sockets go first, then those whose account has
// the most connections, then the oldest: one of an account with 5 goes before one of an account
// with 1.
ConnectionShares::Record* ConnectionShares::PlayerToClose(const std::function<bool(const Record&)>& matches) const
{
    Record* chosen = nullptr;
    const auto rank = [&](const Record& record) {
        return std::tuple(record.isSocket, -ptrdiff_t(ofAccount.at(record.account).connections), record.since);
    };
    for (const auto& record : players)
    {
        if (record->activity != Activity::Idle || !matches(*record))
            continue;
        if (!chosen || rank(*record) < rank(*chosen))
            chosen = record.get();
    }
    return chosen;
}

} // namespace server
