// The room that the player is in: its five seats, its last chat lines and its synchronised objects. A seat index
// from the server that is not one of the five is ignored.
#pragma once

#include "game/services/rooms/RoomRecords.h"
#include "game/services/sync/UserState.h"
#include "game/services/sync/ZySyncObjectManager.h"

namespace glimmets
{

// A screen that shows the seats.
class IGameRoomMenu
{
public:
    virtual ~IGameRoomMenu() = default;

    virtual void addStatusLine(const std::string& statusLine) = 0;
    virtual void clearPlayerDisplay(int seatIndex) = 0;
    virtual void updatePlayerDisplay(int seatIndex, const UserState& userState) = 0;
};

class GameRoom : public engine::Tracked
{
public:
    static constexpr int MAX_USERS = 5;
    using Seats = std::array<std::shared_ptr<UserState>, MAX_USERS>;

    // Registers the room's handlers on the client.
    explicit GameRoom(Quarb::SocketClient& client);

    void OnRoomConnect(const rooms::JoinedRoomResponse& resp);
    void OnLocalUserRoomConnect(const rooms::JoinedRoomResponse& resp);
    void OnChatMessage(const rooms::ChatMessage& resp);

    // -1 when the user has no seat.
    int FindSeatIndex(const std::string& userID) const;
    int GetLocalUserSeatIndex() const;

    const std::optional<rooms::RoomInfo>& GetRoomInfo() const { return roomInfo; }
    const Seats& Users() const { return users; }
    // Oldest first.
    const std::deque<std::string>& TempChatCache() const { return tempChatCache; }
    ZySyncObjectManager& SyncObjects() { return syncObjectManager; }
    void SetGameMenu(engine::Handle<IGameRoomMenu> menu) { gameMenu = std::move(menu); }

private:
    void OnUserLeft(const std::string& payload);
    void OnObjectCreated(const std::shared_ptr<Quarb::SyncHost>& host);
    void OnObjectDestroyed(const std::shared_ptr<Quarb::SyncHost>& host);
    // Null empties the seat.
    void Seat(int seatIndex, std::shared_ptr<UserState> user);

    std::optional<rooms::RoomInfo> roomInfo;
    Seats users;
    ZySyncObjectManager syncObjectManager;
    Quarb::SocketClient& client;
    engine::Handle<IGameRoomMenu> gameMenu;
    std::deque<std::string> tempChatCache;
};

} // namespace glimmets
