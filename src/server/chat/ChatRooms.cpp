#include "server/chat/ChatRooms.h"

#include "server/accounts/ReservedNames.h"

namespace server
{
namespace
{

constexpr int KeptLines = 30;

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

    const std::string frame = LineFrame(id, room, nickname, body, now);
    for (const auto& [socket, listening] : listeners)
        if (listening.room == room && MayUse(listening.account, room))
            socket->SendText(frame);
}

void ChatRooms::SendHistory(Socket& socket, const std::string& room) const
{
    for (const Row& line :
         context.db.Query("SELECT nickname, body, sent_at, id FROM chat_lines WHERE room = ? ORDER BY id", room))
        socket.SendText(LineFrame(line[3].Int64(), room, line[0].Text(), line[1].Text(), line[2].Int64()));
}

bool ChatRooms::MaySpeak(AccountId account)
{
    return lines.Take(std::to_string(account), context.Now());
}

void ChatRooms::Tell(Socket& socket, const std::string& room, const std::string& body) const
{
    socket.SendText(LineFrame(std::nullopt, room, ReservedNames::System, body, context.Now()));
}

} // namespace server
