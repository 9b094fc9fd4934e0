// What a room knows of one seated player. Only that player's own client can change it; other writes are ignored.
#pragma once

#include "game/services/sync/SyncObject.h"

namespace glimmets
{

// The synced form of the state. The number in a field's braces is its place in the order in which
// the constructor adds them, from 0 for `viveRU` to 5 for `profileImgUrl`, so a change here has to
// be matched there.
class UserStateSyncObject final : public Quarb::SyncObject
{
public:
    static constexpr int VERSION = 1;

    UserStateSyncObject(int id, int ownerid, bool isOwner);

    int ProtocolVersion() const override { return VERSION; }
    messages::ESyncObjectType SyncObjectType() const override;

    Quarb::SyncFieldString viveRU{0};
    Quarb::SyncFieldLong roomID{1};
    Quarb::SyncFieldInt seatIndex{2};
    Quarb::SyncFieldEnum<messages::EConnectionStatus> connectionStatus{3};
    Quarb::SyncFieldString displayName{4};
    Quarb::SyncFieldString profileImgUrl{5};
};

class UserState final : public Quarb::SyncHost
{
public:
    UserState(int id, int ownerid, bool isOwner) : object(id, ownerid, isOwner) {}

    // The object is a member, so the reference lasts no longer than this `UserState`.
    Quarb::SyncObject& GetSyncObject() override { return object; }

    const std::string& ViveRU() const { return object.viveRU.Value(); }
    std::int64_t RoomID() const { return object.roomID.Value(); }
    int SeatIndex() const { return object.seatIndex.Value(); }
    messages::EConnectionStatus ConnectionStatus() const { return object.connectionStatus.Value(); }
    const std::string& DisplayName() const { return object.displayName.Value(); }
    const std::string& ProfileImgUrl() const { return object.profileImgUrl.Value(); }

    void SetViveRU(const std::string& id) { Write(object.viveRU, id); }
    void SetRoomID(std::int64_t id) { Write(object.roomID, id); }
    void SetSeatIndex(int seat) { Write(object.seatIndex, seat); }
    void SetConnectionStatus(messages::EConnectionStatus status) { Write(object.connectionStatus, status); }
    void SetDisplayName(const std::string& name) { Write(object.displayName, name); }
    void SetProfileImgUrl(const std::string& url) { Write(object.profileImgUrl, url); }

    void InfoDump(std::string& sb) const;

private:
    // The one gate for the setters above, a template because the fields differ in type. Without
    // ownership the value is dropped and the caller gets no sign of it, so the getters go on
    // giving the old value.
    template <class Field, class Value>
    void Write(Field& field, const Value& value)
    {
        if (object.IsOwner())
            field.SetValue(value);
    }

    UserStateSyncObject object;
};

} // namespace glimmets
