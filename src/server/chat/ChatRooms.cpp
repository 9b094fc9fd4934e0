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

ChatRooms::Turn ChatRooms::MaySpeak(AccountId account, const std::string& address, const std::string& room)
{
    const Timestamp now = context.Now();
    if (!lines.Take(std::to_string(account), now))
        return Turn::TooSoon;
    return RoomAdmits(room, address, now) ? Turn::Granted : Turn::Busy;
}

bool ChatRooms::RoomAdmits(const std::string& room, const std::string& address, Timestamp now)
{
    const ChatRoomLimits& limits = context.options.chatRoom;
    if (floors.size() >= PrunedFloors)
        std::erase_if(floors, [&](const auto& entry) {
            return entry.second.busyUntil <= now && entry.first != room &&
                   std::ranges::all_of(entry.second.addresses, [&](const auto& voice) {
                       return voice.second.busyUntil <= now && voice.second.heardAt + limits.heardFor <= now;
                   });
        });
    Floor& floor = floors[room];
    // The addresses heard lately share the room; those that are quiet and have made up for what they said are let go.
    std::erase_if(floor.addresses, [&](const auto& entry) {
        return entry.first != address && entry.second.busyUntil <= now && entry.second.heardAt + limits.heardFor <= now;
    });
    // One share more is kept for an address that has not been heard yet.
    const auto others = std::ranges::count_if(floor.addresses, [&](const auto& entry) {
        return entry.first != address && entry.second.heardAt + limits.heardFor > now;
    });
    Voice& voice = floor.addresses[address];
    const Timestamp share = limits.lines.every * (others + 2);

    const Timestamp window = limits.lines.burst * limits.lines.every;
    const Timestamp roomStart = std::max(floor.busyUntil, now);
    if (roomStart + limits.lines.every - now > window)
        return false;
    const Timestamp ownStart = std::max(voice.busyUntil, now);
    const Timestamp ownWindow = limits.burstPerAddress * share;
    if (roomStart - now > window / 2 && ownStart + share - now > ownWindow)
        return false;
    floor.busyUntil = roomStart + limits.lines.every;
    // An address may say more than its share while the room is quiet, but owes no more than a burst for it.
    voice.busyUntil = std::min(ownStart + share, now + ownWindow);
    voice.heardAt = now;
    return true;
}

void ChatRooms::Tell(Socket& socket, const std::string& room, const std::string& body) const
{
    socket.SendText(LineFrame(std::nullopt, room, ReservedNames::System, body, context.Now()));
}

} // namespace server
