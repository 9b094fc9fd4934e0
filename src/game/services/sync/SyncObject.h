// The replicated state of one object in a room, and the host that gives it meaning.
#pragma once

#include "game/services/rooms/RoomMessagesFwd.h"
#include "game/services/sync/SyncField.h"

namespace glimmets::Quarb
{

class SyncObject
{
public:
    static constexpr int SERVER_OWNER_ID = -1;

    SyncObject(int id, int ownerid, bool isOwner) : id(id), ownerID(ownerid), isOwner(isOwner) {}
    SyncObject(const SyncObject&) = delete;
    SyncObject& operator=(const SyncObject&) = delete;
    virtual ~SyncObject() = default;

    virtual int ProtocolVersion() const = 0;
    virtual messages::ESyncObjectType SyncObjectType() const = 0;

    // Writes values alone, in field order, and clears no dirty flag.
    void EncodeUpdates(engine::BinaryWriter& writer, bool ignoreDirty) const;
    // Reads pairs of field index and value to the end of the data. A pair that fails is logged and passed over.
    void DecodeUpdates(engine::BinaryReader& reader);

    int ID() const { return id; }
    int OwnerID() const { return ownerID; }
    bool IsOwner() const { return isOwner; }
    bool Dirty() const { return dirty; }
    void SetDirty(bool value) { dirty = value; }

protected:
    // The order of adding gives the index on the wire. The field is a member of the derived object.
    void AddSyncField(SyncField& field) { fields.push_back(&field); }

private:
    int id;
    int ownerID;
    bool isOwner;
    bool dirty = false;
    std::vector<SyncField*> fields;
};

// A concrete host is constructed from (id, ownerid, isOwner).
class SyncHost
{
public:
    virtual ~SyncHost() = default;

    // For the local player's objects: copy own values into the fields, and mark the object dirty if any changed.
    virtual void OnTransmissionPhase() {}
    // For everyone else's: take the values that were received.
    virtual void OnReceptionPhase() {}
    virtual SyncObject& GetSyncObject() = 0;
};

} // namespace glimmets::Quarb
