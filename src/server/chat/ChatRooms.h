#pragma once

#include "server/core/Routes.h"
#include "server/core/Throttle.h"

namespace server
{

/// Says who may use the chat rooms whose lower-case names start with its name, such as "glimmets.guild.". It is
/// asked again for every line, so a player who loses the right stops hearing the room at once.
using ChatRoomAccess = Registration<struct ChatRoomAccessKind, bool(Context&, AccountId, const std::string& room)>;

/// The chat rooms: who listens to which, and the last lines of each. Everyone may use the global room; any other
/// needs a `ChatRoomAccess`. Reached through `context.State<ChatRooms>()`.
class ChatRooms
{
public:
    static constexpr const char* GlobalRoom = "glimmets.global";

    explicit ChatRooms(Context& context) : context(context), lines(context.options.chatLines) {}

    bool MayUse(AccountId account, const std::string& room) const;

    /// A socket listens to one room at a time.
    void Listen(const std::shared_ptr<Socket>& socket, AccountId account, const std::string& room);
    void StopListening(const std::shared_ptr<Socket>& socket) { listeners.erase(socket); }

    /// Keeps a line and sends it to everyone in the room, its author included.
    void Post(const std::string& room, const std::string& nickname, const std::string& body);
    void SendHistory(Socket& socket, const std::string& room) const;

    /// Whether the player may say another line now (`ServerOptions::chatLines`); if so, it is counted.
    bool MaySpeak(AccountId account);
    /// Sends a line in the chat's own voice to this socket alone. It is not kept, so it has no id.
    void Tell(Socket& socket, const std::string& room, const std::string& body) const;

private:
    struct Listening
    {
        AccountId account = 0;
        std::string room;
    };

    Context& context;
    std::map<std::shared_ptr<Socket>, Listening> listeners;
    Throttle lines;
};

} // namespace server
