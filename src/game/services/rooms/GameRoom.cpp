/*
 * Keeps the state of one room up to date from socket messages and from the objects that the sync
 * manager creates and destroys. The constructor wires both sources to this room. Every change to a
 * seat passes through Seat, which updates the array first and then the menu, if there is one.
 */
#include "game/services/rooms/GameRoom.h"

#include "engine/core/Log.h"
#include "game/services/rooms/SocketClient.h"

namespace glimmets
{

using namespace engine;
using namespace rooms;

namespace
{

constexpr std::size_t KeptChatLines = 5;

} // namespace

GameRoom::GameRoom(Quarb::SocketClient& socketClient) : client(socketClient)
{
    const Quarb::MessageHandler logException(
        this, [this](const std::string& payload) { client.log("Exception: " + payload); });
    client.RegisterMessageHandler(MessageConsts::MATCH, "exception", logException);
    client.RegisterMessageHandler(MessageConsts::ROOM, "exception", logException);
    client.RegisterMessageHandler(MessageConsts::ROOM, "userState",
                                  [](const std::string& payload) { Log::Info("_onUserMessage : " + payload); });
    // The server can empty a seat in two ways: by this message, or by destroying the user's
    // synchronised object. Both end in Seat with a null user.
    client.RegisterMessageHandler(MessageConsts::ROOM, "userLeft", {this, &GameRoom::OnUserLeft});

    syncObjectManager.RegisterMessageHandlers(client);
    syncObjectManager.OnObjectCreated += {this, &GameRoom::OnObjectCreated};
    syncObjectManager.OnObjectDestroyed += {this, &GameRoom::OnObjectDestroyed};
}

void GameRoom::OnRoomConnect(const JoinedRoomResponse& resp)
{
    // Empties every seat, so it has to run before the new room's user objects are created, or they
    // would be cleared again.
    roomInfo = resp.roomInfo;
    for (int seat = 0; seat < MAX_USERS; ++seat)
        Seat(seat, nullptr);
}

void GameRoom::OnLocalUserRoomConnect(const JoinedRoomResponse& resp)
{
    syncObjectManager.SetLocalPlayerID(resp.userSeatIndex);
}

void GameRoom::OnChatMessage(const ChatMessage& resp)
{
    if (tempChatCache.size() >= KeptChatLines)
        tempChatCache.pop_front();
    tempChatCache.push_back(fmt::format("{0}:{1}", resp.source, resp.message));
}

int GameRoom::FindSeatIndex(const std::string& userID) const
{
    // Empty seats hold null and must be tested before their id is read. The lowest matching seat
    // wins.
    for (int seat = 0; seat < MAX_USERS; ++seat)
        if (users[seat] && users[seat]->ViveRU() == userID)
            return seat;
    return -1;
}

int GameRoom::GetLocalUserSeatIndex() const
{
    return FindSeatIndex(client.ViveRU());
}

void GameRoom::OnUserLeft(const std::string& payload)
{
    if (const auto message = FromJson<std::optional<UserLeftRoomMessage>>(Json::Parse(payload)))
        Seat(message->seatIndex, nullptr);
    else
        Log::Info("Failed to deserialize userLeftRoomMessage: " + payload);
}

void GameRoom::OnObjectCreated(const std::shared_ptr<Quarb::SyncHost>& host)
{
    // Other kinds of synchronised object fail the cast and leave the seats alone.
    if (const auto user = std::dynamic_pointer_cast<UserState>(host))
        Seat(user->SeatIndex(), user);
}

void GameRoom::OnObjectDestroyed(const std::shared_ptr<Quarb::SyncHost>& host)
{
    if (const auto user = std::dynamic_pointer_cast<UserState>(host))
        Seat(user->SeatIndex(), nullptr);
}

void GameRoom::Seat(int seatIndex, std::shared_ptr<UserState> user)
{
    // Seat numbers come from the server and index a fixed array. With five seats, 0 to 4 pass,
    // while -1 and 5 are dropped.
    if (seatIndex < 0 || seatIndex >= MAX_USERS)
        return;
    users[seatIndex] = user;
    // Without a menu only the array changes. Setting a menu later does not replay the seats, so it
    // hears only of changes made after that.
    if (gameMenu && user)
        gameMenu->updatePlayerDisplay(seatIndex, *user);
    else if (gameMenu)
        gameMenu->clearPlayerDisplay(seatIndex);
}

} // namespace glimmets
