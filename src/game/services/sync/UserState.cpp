/*
 * Registers the synced fields of a player's state and prints them as text.
 */
#include "game/services/sync/UserState.h"

#include "RoomMessages.pb.h"

namespace glimmets
{

UserStateSyncObject::UserStateSyncObject(int id, int ownerid, bool isOwner) : SyncObject(id, ownerid, isOwner)
{
    // The order follows the fields' numbers in the header, 0 to 5.
    AddSyncField(viveRU);
    AddSyncField(roomID);
    AddSyncField(seatIndex);
    AddSyncField(connectionStatus);
    AddSyncField(displayName);
    AddSyncField(profileImgUrl);
}

messages::ESyncObjectType UserStateSyncObject::SyncObjectType() const
{
    return messages::USER_SYNCOBJ;
}

void UserState::InfoDump(std::string& sb) const
{
    // Appends to what `sb` already holds, with a trailing space so that more can follow.
    sb += fmt::format("ViveRU: {} RoomID: {} SeatIndex: {} ConnectionStatus: {} DisplayName: {} ProfileImgUrl: {} ",
                      ViveRU(), RoomID(), SeatIndex(), EConnectionStatus_Name(ConnectionStatus()), DisplayName(),
                      ProfileImgUrl());
}

} // namespace glimmets
