/*
 * Drives the connection to a room as a small state machine, fed by socket messages. ConnectToEdge
 * opens the socket, OnOpened logs in, and OnLoginAnswer allows ConnectToRoom once Quickmatch has
 * also found a room. OnJoinedRoom then takes the last step, after which chat is passed to the
 * GameRoom. Each handler checks the state first, so the order of these steps matters.
 */
#include "game/services/rooms/GlimmetSocketClient.h"

#include "game/net/GlimmetServer.h"

namespace glimmets
{

using namespace rooms;

void GlimmetSocketClient::ConnectToEdge()
{
    socketClient.initWebSocket(gameServer.AmbervaultInfo().ViveRU.value_or(""), gameServer.GetWebSocketInfo());
    // The handlers are registered only on the first call. Connecting again after LeaveRoom finds
    // the state Disconnected and skips this block, so no handler is added twice.
    if (state == ESocketClientState::Uninitialized)
    {
        socketClient.registerWebSocketOpenHandler({this, &GlimmetSocketClient::OnOpened});
        socketClient.RegisterMessageHandler("login", "login", {this, &GlimmetSocketClient::OnLoginAnswer});
        socketClient.RegisterMessageHandler(MessageConsts::ROOM, "joinedRoom",
                                            {this, &GlimmetSocketClient::OnJoinedRoom});
        socketClient.RegisterMessageHandler(MessageConsts::ROOM, "chat", {this, &GlimmetSocketClient::OnChat});
        // Must be set before open(), because OnOpened does nothing in any other state and the
        // login would not be sent.
        state = ESocketClientState::Disconnected;
    }
    socketClient.open();
}

void GlimmetSocketClient::Quickmatch(OnMatched onResponse)
{
    // Forgets the room of an earlier match, so ConnectToRoom does nothing until this search
    // succeeds.
    roomFound = false;
    const auto onReply = [this, onResponse](const OptionalText& text, std::exception_ptr) {
        // No text, text that can't be read and a reply without success all end the same way:
        // roomFound stays false and the caller is not called.
        const auto response = text ? JSONParseSafe<RoomRestResponse>(*text) : std::nullopt;
        if (!response || !response->success)
            return;
        // Set before the callback, so that the callback may itself call ConnectToRoom.
        roomFound = true;
        onResponse(*response);
    };
    gameServer.HttpClient().SendRequestPostJson("/matchmaker/quickmatch", Json::Object{{"arenaType", "default"}},
                                                {this, onReply});
}

void GlimmetSocketClient::ConnectToRoom()
{
    if (state == ESocketClientState::EdgeLoggedIn && roomFound)
        socketClient.SendConnectToRoom();
}

void GlimmetSocketClient::SendChatMessage(const std::string& chatStr)
{
    socketClient.Send(MessageConsts::RELAY, "chat", ToJson(ChatMessage{socketClient.ViveRU(), chatStr, false}));
}

void GlimmetSocketClient::LeaveRoom()
{
    // Leaving before ever connecting must not keep ConnectToEdge from registering its handlers.
    if (state != ESocketClientState::Uninitialized)
        state = ESocketClientState::Disconnected;
    socketClient.Send(MessageConsts::RELAY, "leaveRoom", Json::Object{{"reason", "USER_LEFT"}});
}

void GlimmetSocketClient::OnOpened()
{
    if (state != ESocketClientState::Disconnected)
        return;
    state = ESocketClientState::EdgeConnected;
    socketClient.SendLogin(gameServer.QuarbSessionID(), gameServer.QuarbSessionKey());
}

void GlimmetSocketClient::OnLoginAnswer(const std::string& payload)
{
    // The state is tested first, so a login answer that comes at another time is not even parsed.
    // Any result but "success" leaves the state at EdgeConnected, and ConnectToRoom stays blocked.
    if (state == ESocketClientState::EdgeConnected && FromJson<LoginResponse>(Json::Parse(payload)).result == "success")
        state = ESocketClientState::EdgeLoggedIn;
}

void GlimmetSocketClient::OnJoinedRoom(const std::string& payload)
{
    if (state != ESocketClientState::EdgeLoggedIn)
        return;
    state = ESocketClientState::RoomConnected;
    if (const auto joined = JSONParseSafe<JoinedRoomResponse>(payload))
        gameRoom.OnLocalUserRoomConnect(*joined);
}

void GlimmetSocketClient::OnChat(const std::string& payload)
{
    if (state != ESocketClientState::RoomConnected)
        return;
    if (const auto message = JSONParseSafe<ChatMessage>(payload))
        gameRoom.OnChatMessage(*message);
}

} // namespace glimmets
