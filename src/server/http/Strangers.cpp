#include "server/http/Strangers.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

namespace server
{
namespace
{

/// Changes a count that cannot go below nothing, and drops its entry once it is nothing.
template <class Map, class Key>
void Forget(Map& counts, const Key& key)
{
    if (const auto entry = counts.find(key); entry != counts.end() && entry->second == decltype(entry->second){})
        counts.erase(entry);
}

} // namespace

Strangers::Visitor::Visitor(std::shared_ptr<Record> record) : record(std::move(record)) {}

Strangers::Visitor::Visitor(Visitor&& other) noexcept : record(std::move(other.record)) {}

Strangers::Visitor::~Visitor()
{
    if (record && record->state != State::Closed)
        record->strangers.Leave(*record, State::Closed);
}

bool Strangers::Visitor::IsStranger() const
{
    return record->state != State::Player;
}

bool Strangers::Visitor::Hold(size_t wanted)
{
    Record& self = *record;
    if (self.state == State::Closed)
        return false;
    Strangers& strangers = self.strangers;
    const Limits& limits = strangers.limits;
    if (wanted <= self.bytes)
    {
        strangers.SetBytes(self, wanted);
        return true;
    }
    const size_t more = wanted - self.bytes;
    if (self.state == State::Player)
    {
        // The sockets that hold the most waiting for their readers go first, as for a frame to send.
        if (!strangers.MakeRoomFor(self, more, 0))
            return false;
        strangers.SetBytes(self, wanted);
        return true;
    }
    if (!strangers.StrangerFits(self, more) || wanted + self.outbox > limits.bytes)
        return false;
    for (auto next = strangers.arrivals.begin();
         strangers.bytes + more > limits.bytes && next != strangers.arrivals.end();)
    {
        const std::shared_ptr<Record> oldest = *next++;
        if (oldest.get() != &self && oldest->bytes + oldest->outbox > 0)
            strangers.Close(*oldest);
    }
    strangers.SetBytes(self, wanted);
    return true;
}

bool Strangers::Visitor::HoldOutgoing(size_t more)
{
    Record& self = *record;
    Strangers& strangers = self.strangers;
    const Limits& limits = strangers.limits;
    if (self.state == State::Closed)
        return false;
    if (self.state == State::Stranger)
    {
        if (!strangers.StrangerFits(self, more) || strangers.bytes + more > limits.bytes)
            return false;
    }
    else if (!strangers.MakeRoomFor(self, more, more))
        return false;
    strangers.Count(self, 0, more);
    if (!IsHolding(self))
        self.heldSince = std::chrono::steady_clock::now();
    self.outbox += more;
    return true;
}

void Strangers::Visitor::ReleaseOutgoing(size_t bytes)
{
    Record& self = *record;
    // A connection that has been closed holds nothing any more.
    if (self.state == State::Closed)
        return;
    bytes = std::min(bytes, self.outbox);
    self.strangers.Count(self, bytes, 0);
    self.outbox -= bytes;
}

bool Strangers::Visitor::LogIn(int64_t account)
{
    Record& self = *record;
    if (self.state == State::Closed)
        return false;
    if (self.state == State::Player && self.account == account)
        return true;
    // A stranger becomes a player; a player's connection on which another account logs in becomes that account's, to
    // be bounded with its other connections.
    Strangers& strangers = self.strangers;
    strangers.Leave(self, State::Player);
    self.account = account;
    self.place = strangers.players.insert(strangers.players.end(), record);
    self.ofAccount = &strangers.ofAccount[account];
    ++self.ofAccount->connections;
    for (const Network& network : self.networks)
    {
        Share& address = strangers.ofPlayerAddress[network.key];
        ++address.connections;
        self.ofAddresses.push_back(&address);
    }
    // What already waits to leave moves with it, as its frames will still be sent.
    strangers.Count(self, 0, self.outbox);

    // Only the account is bounded, as many players may share one address.
    while (self.ofAccount->connections > strangers.limits.playerConnectionsPerAccount)
    {
        Record* idlest =
            strangers.PlayerToClose([&](const Record& other) { return &other != &self && other.account == account; });
        if (!idlest)
            return false;
        strangers.Close(*idlest);
    }
    return true;
}

void Strangers::Visitor::SetActivity(Activity activity)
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

void Strangers::Visitor::MarkSocket()
{
    record->isSocket = true;
}

void Strangers::Visitor::SetClose(std::function<void()> close)
{
    record->close = std::move(close);
    if (record->state == State::Closed && record->close)
        std::exchange(record->close, nullptr)();
}

Strangers::Strangers(const Limits& limits) : limits(limits) {}

std::optional<Strangers::Visitor> Strangers::Arrive(const std::string& address)
{
    const auto now = std::chrono::steady_clock::now();
    std::vector<Network> networks = NetworksOf(address, limits.networks);
    if (networks.empty())
        networks.push_back({.key = address});
    const auto record = std::make_shared<Record>(Record{
        .strangers = *this, .address = address, .networks = std::move(networks), .since = now, .heldSince = now});
    record->place = arrivals.insert(arrivals.end(), record);
    for (const Network& network : record->networks)
        ++strangersOfAddress[network.key];
    const bool isPastShare = IsPastShare(*record);
    // An address may hold any number while there is room. Past the total, the newcomer itself may be the one to go,
    // but only when its address holds more than its share.
    while (arrivals.size() > std::max<size_t>(limits.connections, 1))
        Close(*StrangerToClose(isPastShare ? nullptr : record.get()));
    if (record->state == State::Closed)
        return std::nullopt;
    while (arrivals.size() + players.size() > std::max<size_t>(limits.allConnections, 1))
    {
        Record* player = PlayerToClose([](const Record&) { return true; });
        Record* stranger = player ? nullptr : StrangerToClose(record.get());
        if (!player && !stranger)
            break;
        Close(player ? *player : *stranger);
    }
    return Visitor(record);
}

size_t Strangers::TakeReleased()
{
    return std::exchange(released, 0);
}

void Strangers::SetBytes(Record& record, size_t wanted)
{
    Count(record, record.bytes, wanted);
    record.bytes = wanted;
}

void Strangers::Count(const Record& record, size_t removed, size_t added)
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

bool Strangers::StrangerFits(const Record& record, size_t more) const
{
    return std::ranges::all_of(record.networks, [&](const Network& network) {
        const auto held = bytesOfAddress.find(network.key);
        return (held == bytesOfAddress.end() ? 0 : held->second) + more <= limits.bytesPerAddress * network.addresses;
    });
}

bool Strangers::PlayerFits(const Record& record, size_t more) const
{
    if (record.ofAccount->bytes + more > limits.playerBytesPerAccount || playerBytes + more > limits.playerBytes)
        return false;
    for (size_t network = 0; network < record.networks.size(); ++network)
        if (record.ofAddresses[network]->bytes + more >
            limits.playerBytesPerAddress * record.networks[network].addresses)
            return false;
    return true;
}

bool Strangers::IsPastShare(const Record& record) const
{
    return std::ranges::any_of(record.networks, [&](const Network& network) {
        return strangersOfAddress.at(network.key) > limits.connectionsPerAddress * network.addresses;
    });
}

Strangers::Record* Strangers::ReaderToClose(const Record& self, size_t more,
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

bool Strangers::MakeRoomFor(Record& self, size_t more, size_t outgoing)
{
    while (!PlayerFits(self, more))
    {
        // The tightest share that is passed decides who gives way. The account's own share is its own to make room
        // in: its sockets that hold the most waiting go, never this one.
        const size_t ofAccountNow = ofAccount.at(self.account).bytes;
        Record* giver = nullptr;
        if (ofAccountNow + more > limits.playerBytesPerAccount)
        {
            giver = ReaderToClose(self, outgoing, [&](const Record& other) { return other.account == self.account; });
            if (giver == &self)
                giver = nullptr;
        }
        else
        {
            const auto passed = std::ranges::find_if(self.networks, [&](const Network& network) {
                return ofPlayerAddress.at(network.key).bytes + more > limits.playerBytesPerAddress * network.addresses;
            });
            giver = HolderToEnd(self, more, passed == self.networks.end() ? nullptr : &*passed);
        }
        if (!giver)
            return false;
        Close(*giver);
    }
    return true;
}

size_t Strangers::FairShare(std::vector<size_t> holdings, size_t pool)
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

Strangers::Record* Strangers::HolderToEnd(const Record& self, size_t more, const Network* full) const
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

void Strangers::Leave(Record& record, State state)
{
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

void Strangers::Close(Record& record)
{
    // The record may go with its place in the list.
    const std::shared_ptr<Record> kept = *record.place;
    Leave(record, State::Closed);
    if (kept->close)
        std::exchange(kept->close, nullptr)();
}

Strangers::Record* Strangers::StrangerToClose(const Record* spared) const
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

Strangers::Record* Strangers::PlayerToClose(const std::function<bool(const Record&)>& matches) const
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
