#pragma once

#include "server/accounts/Account.h"
#include "server/http/Socket.h"

namespace server
{

/// Five seats, and what their players share: chat, and two synchronised objects each (the player's state, and a
/// sample value that only its owner can change). It lives in memory only.
class Room
{
public:
    static constexpr int SeatCount = 5;

    struct Player
    {
        std::string socialId;
        std::string displayName;
        std::shared_ptr<Socket> socket;
    };

    Room(int64_t id, std::string arena, Timestamp createdAt) : id(id), arena(std::move(arena)), createdAt(createdAt) {}

    const std::string& Arena() const { return arena; }
    /// The seat that the account has taken or that is held for it.
    std::optional<int> SeatOf(AccountId account) const;
    bool IsTaken(int seat) const { return seats.at(seat) && seats[seat]->player; }
    bool IsEmpty() const;

    /// Holds a seat for a short while; false when there is none.
    bool Reserve(AccountId account, Timestamp now);
    void DropLapsedReservations(Timestamp now);

    /// Seats the player, and tells everyone of the objects that they do not know yet.
    void Join(int seat, Player player);
    void Leave(int seat, Timestamp now);
    void Chat(int seat, const std::string& message);
    /// Applies an update block from that seat's player and passes it on to the others.
    void Update(int seat, std::string_view block);

private:
    struct Seat
    {
        AccountId account = 0;
        Timestamp reservedUntil = 0;
        std::optional<Player> player;
        int32_t stateId = 0;
        int32_t sampleId = 0;
        int32_t sampleValue = 0;
        int64_t sampleTime = 0;
    };

    Json Info() const;
    std::vector<int> TakenSeats() const;
    Socket& SocketAt(int seat) const { return *seats[seat]->player->socket; }
    void Introduce(int seat, Socket& listener) const;
    std::string UserStateBlock(int seat) const;
    std::string SampleBlock(int seat) const;

    int64_t id;
    std::string arena;
    Timestamp createdAt;
    std::optional<Timestamp> lastLeftAt;
    std::array<std::optional<Seat>, SeatCount> seats;
    int32_t nextObjectId = 1;
};

/// A text frame of the room protocol.
std::string RoomFrame(std::string_view group, std::string_view type, const Json& payload);

} // namespace server
