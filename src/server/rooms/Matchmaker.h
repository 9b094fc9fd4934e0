#pragma once

#include "server/rooms/Room.h"

namespace server
{

/// The open rooms. It fills them in order, and forgets the empty ones.
class Matchmaker
{
public:
    /// Holds a seat for the account, unless it has one already.
    void Quickmatch(AccountId account, const std::string& arena, Timestamp now);
    /// The room in which the account has a seat, held or taken.
    std::shared_ptr<Room> RoomOf(AccountId account) const;

private:
    std::vector<std::shared_ptr<Room>> rooms;
    int64_t nextRoomId = 1;
};

} // namespace server
