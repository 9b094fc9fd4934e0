// The game's way into a room: connect to the edge server, log in there, ask for a quick match, then take the seat.
// An answer that comes in the wrong state is ignored, and a lost connection is not made again.
#pragma once

#include "game/services/rooms/GameRoom.h"
#include "game/services/rooms/SocketClient.h"

namespace glimmets
{

class GlimmetServer;

enum class ESocketClientState
{
    Uninitialized,
    Disconnected,
    EdgeConnected,
    EdgeLoggedIn,
    RoomConnected
};
ENUM_NAMES(ESocketClientState, Uninitialized, Disconnected, EdgeConnected, EdgeLoggedIn, RoomConnected)

class GlimmetSocketClient : public engine::Tracked
{
public:
    using OnMatched = engine::Delegate<void(const rooms::RoomRestResponse&)>;

    explicit GlimmetSocketClient(GlimmetServer& gameServer) : gameServer(gameServer) {}

    // Once per frame.
    void Update() { socketClient.Update(); }

    // Throws when the login named no room server.
    void ConnectToEdge();
    // Calls back only when a room was found.
    void Quickmatch(OnMatched onResponse);
    // Does nothing unless logged in at the edge with a room found.
    void ConnectToRoom();
    void SendChatMessage(const std::string& chatStr);
    void LeaveRoom();

    ESocketClientState State() const { return state; }
    bool RoomFound() const { return roomFound; }
    Quarb::SocketClient& GetSocketClient() { return socketClient; }
    GameRoom& GetGameRoom() { return gameRoom; }

    template <class Record>
    static std::optional<Record> JSONParseSafe(const std::string& jsonStr)
    {
        try
        {
            return engine::FromJson<std::optional<Record>>(engine::Json::Parse(jsonStr));
        }
        catch (const engine::Error&)
        {
            return std::nullopt;
        }
    }

private:
    void OnOpened();
    void OnLoginAnswer(const std::string& payload);
    void OnJoinedRoom(const std::string& payload);
    void OnChat(const std::string& payload);

    GlimmetServer& gameServer;
    Quarb::SocketClient socketClient;
    GameRoom gameRoom{socketClient};
    bool roomFound = false;
    ESocketClientState state = ESocketClientState::Uninitialized;
};

} // namespace glimmets
