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

    explicit ChatRooms(Context& context)
        : context(context), lines(context.options.chatLines), joins(context.options.chatJoins)
    {
    }

    bool MayUse(AccountId account, const std::string& room) const;

    /// A socket listens to one room at a time.
    void Listen(const std::shared_ptr<Socket>& socket, AccountId account, const std::string& room);
    void StopListening(const std::shared_ptr<Socket>& socket) { listeners.erase(socket); }

    /// Keeps a line and sends it to everyone in the room, its author included.
    void Post(const std::string& room, const std::string& nickname, const std::string& body);
    void SendHistory(Socket& socket, const std::string& room) const;

    enum class Turn
    {
        Granted,
        /// The player has said too much (`ServerOptions::chatLines`).
        TooSoon,
        /// The room carries all that it may, or the address has had its share (`ServerOptions::chatRoom`).
        Busy
    };
    /// Whether the player may say another line in the room now, from that address; if so, it is counted.
    Turn MaySpeak(AccountId account, const AddressKey& address, const std::string& room);
    /// Counts a join or a connect of the player's (`ServerOptions::chatJoins`) and answers nothing, or, when it comes
    /// too soon, counts nothing and answers how long it must wait.
    Timestamp TakeJoin(AccountId account);
    /// Sends a line in the chat's own voice to this socket alone. It is not kept, so it has no id.
    void Tell(Socket& socket, const std::string& room, const std::string& body) const;

private:
    struct Listening
    {
        AccountId account = 0;
        std::string room;
    };

    /// When an address will have made up for all that it said in a room, as a `Throttle` counts, and when it was last
    /// heard there.
    struct Voice
    {
        Timestamp busyUntil = 0;
        Timestamp heardAt = 0;
    };
    /// What a room has carried lately (`ServerOptions::chatRoom`).
    struct Floor
    {
        /// When the room will have made up for all that was said in it.
        Timestamp busyUntil = 0;
        std::map<AddressKey, Voice> addresses;
        /// The wider networks that hold the addresses heard, each of which says the share of as many addresses as it
        /// is worth.
        std::map<std::string, Voice> networks;
    };

    bool RoomAdmits(const std::string& room, const AddressKey& address, Timestamp now);
    /// How many addresses the room shares its rate with besides this one: those heard lately, of which the many of one
    /// wider network count as no more than that network is worth.
    size_t OthersHeard(const Floor& floor, const AddressKey& address, Timestamp now) const;

    Context& context;
    std::map<std::shared_ptr<Socket>, Listening> listeners;
    Throttle lines;
    Throttle joins;
    std::map<std::string, Floor> floors;
};

} // namespace server
