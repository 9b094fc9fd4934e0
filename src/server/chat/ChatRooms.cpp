#include "server/chat/ChatRooms.h"

#include "server/accounts/ReservedNames.h"

namespace server
{
namespace
{

constexpr int KeptLines = 30;
/// Past this many rooms, those that are quiet are let go.
constexpr size_t PrunedFloors = 1000;

const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS chat_lines (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        room TEXT NOT NULL,
        nickname TEXT NOT NULL,
        body TEXT NOT NULL,
        sent_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS chat_lines_by_room ON chat_lines (room, id))"};

/// A line that the room keeps has an id, which a device uses to tell what it has seen.
std::string LineFrame(std::optional<int64_t> id, const std::string& room, const std::string& nickname,
                      const std::string& body, Timestamp time)
{
    Json::Object line{{"event", "message"}};
    if (id)
        line.emplace_back("id", *id);
    line.insert(line.end(),
                {{"roomName", room}, {"nickname", nickname}, {"body", body}, {"timestamp", FormatUtc(time)}});
    return Json(std::move(line)).Dump();
}

} // namespace

bool ChatRooms::MayUse(AccountId account, const std::string& room) const
{
    return room == GlobalRoom || std::ranges::any_of(ChatRoomAccess::All(), [&](const auto& rule) {
               return room.starts_with(rule.first) && rule.second(context, account, room);
           });
}

void ChatRooms::Listen(const std::shared_ptr<Socket>& socket, AccountId account, const std::string& room)
{
    listeners[socket] = {account, room};
}

void ChatRooms::Post(const std::string& room, const std::string& nickname, const std::string& body)
{
    const Timestamp now = context.Now();
    const int64_t id = context.db.Insert("INSERT INTO chat_lines (room, nickname, body, sent_at) VALUES (?, ?, ?, ?)",
                                         room, nickname, body, now);
    context.db.Execute("DELETE FROM chat_lines WHERE id IN "
                       "(SELECT id FROM chat_lines WHERE room = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                       room, KeptLines);

    // One copy for everyone, which a listener that has too much to read leaves out.
    const auto frame = std::make_shared<const std::string>(LineFrame(id, room, nickname, body, now));
    for (const auto& [socket, listening] : listeners)
        if (listening.room == room && MayUse(listening.account, room))
            socket->SendShared(frame);
}

void ChatRooms::SendHistory(Socket& socket, const std::string& room) const
{
    for (const Row& line :
         context.db.Query("SELECT nickname, body, sent_at, id FROM chat_lines WHERE room = ? ORDER BY id", room))
        socket.SendText(LineFrame(line[3].Int64(), room, line[0].Text(), line[1].Text(), line[2].Int64()));
}

ChatRooms::Turn ChatRooms::MaySpeak(AccountId account, const AddressKey& address, const std::string& room)
{
    const Timestamp now = context.Now();
    if (!lines.Take(std::to_string(account), now))
        return Turn::TooSoon;
    return RoomAdmits(room, address, now) ? Turn::Granted : Turn::Busy;
}

Timestamp ChatRooms::TakeJoin(AccountId account)
{
    const Timestamp now = context.Now();
    const std::string key = std::to_string(account);
    if (const Timestamp wait = joins.Wait(key, now); wait > 0)
        return wait;
    joins.Take(key, now);
    return 0;
}

bool ChatRooms::RoomAdmits(const std::string& room, const AddressKey& address, Timestamp now)
{
    const ChatRoomLimits& limits = context.options.chatRoom;
    const auto isQuiet = [&](const Voice& voice) {
        return voice.busyUntil <= now && voice.heardAt + limits.heardFor <= now;
    };
    if (floors.size() >= PrunedFloors)
        std::erase_if(floors, [&](const auto& entry) {
            return entry.second.busyUntil <= now && entry.first != room &&
                   std::ranges::all_of(entry.second.addresses,
                                       [&](const auto& voice) { return isQuiet(voice.second); }) &&
                   std::ranges::all_of(entry.second.networks, [&](const auto& voice) { return isQuiet(voice.second); });
        });
    Floor& floor = floors[room];
    // The addresses heard lately share the room; those that are quiet and have made up for what they said are let go.
    std::erase_if(floor.addresses, [&](const auto& entry) { return entry.first != address && isQuiet(entry.second); });
    std::erase_if(floor.networks, [&](const auto& entry) { return isQuiet(entry.second); });
    // One share more is kept for an address that has not been heard yet.
    const auto others = Timestamp(OthersHeard(floor, address, now));
    const Timestamp share = limits.lines.every * (others + 2);

    const Timestamp window = limits.lines.burst * limits.lines.every;
    const Timestamp roomStart = std::max(floor.busyUntil, now);
    if (roomStart + limits.lines.every - now > window)
        return false;
    // The address speaks for itself, and its wider networks for all their addresses together: one worth n addresses
    // has n times the address's burst, and makes up for a line n times as fast.
    std::vector<std::pair<Voice*, Timestamp>> voices{{&floor.addresses[address], share}};
    const std::vector<Network> networks = address.Networks(context.options.listen.networks);
    for (size_t wider = 1; wider < networks.size(); ++wider)
        voices.emplace_back(&floor.networks[networks[wider].key],
                            share / Timestamp(std::max<size_t>(networks[wider].addresses, 1)));
    const Timestamp ownWindow = limits.burstPerAddress * share;
    const bool isBusy = roomStart - now > window / 2;
    for (const auto& [voice, cost] : voices)
        if (isBusy && std::max(voice->busyUntil, now) + cost - now > ownWindow)
            return false;
    floor.busyUntil = roomStart + limits.lines.every;
    // An address may say more than its share while the room is quiet, but owes no more than a burst for it.
    for (const auto& [voice, cost] : voices)
    {
        voice->busyUntil = std::min(std::max(voice->busyUntil, now) + cost, now + ownWindow);
        voice->heardAt = now;
    }
    return true;
}

size_t ChatRooms::OthersHeard(const Floor& floor, const AddressKey& address, Timestamp now) const
{
    const NetworkLimits& limits = context.options.listen.networks;
    size_t heard = 0;
    // The /64s heard, by /56, by /48.
    std::map<std::string, std::map<std::string, size_t>> bySite;
    for (const auto& [other, voice] : floor.addresses)
    {
        if (other == address || voice.heardAt + context.options.chatRoom.heardFor <= now)
            continue;
        const std::vector<Network> networks = other.Networks(limits);
        if (networks.size() < 3)
            ++heard;
        else
            ++bySite[networks[2].key][networks[1].key];
    }
    for (const auto& [site, subnets] : bySite)
    {
        size_t inSite = 0;
        for (const auto& [subnet, addresses] : subnets)
            inSite += std::min(addresses, limits.addressesPer56);
        heard += std::min(inSite, limits.addressesPer48);
    }
    return heard;
}

void ChatRooms::Tell(Socket& socket, const std::string& room, const std::string& body) const
{
    socket.SendText(LineFrame(std::nullopt, room, ReservedNames::System, body, context.Now()));
}

} // namespace server
