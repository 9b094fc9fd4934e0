/*
 * Moves one number between a host and its replicated field: out to the field in the transmission
 * phase, back to the host in the reception phase.
 */
#include "game/services/sync/SampleSyncHost.h"

#include "RoomMessages.pb.h"
#include "engine/core/Log.h"

namespace glimmets
{

SampleSyncObject::SampleSyncObject(int id, int ownerid, bool isOwner) : SyncObject(id, ownerid, isOwner)
{
    AddSyncField(SampleValue);
    AddSyncField(CurTime);
}

messages::ESyncObjectType SampleSyncObject::SyncObjectType() const
{
    return messages::SAMPLE_SYNCOBJ;
}

void SampleSyncHost::OnTransmissionPhase()
{
    const bool changed = object.SampleValue.Value() != value;
    if (changed)
        object.SampleValue.SetValue(value);
    // Also clears the flag: after SetValue(5) the first phase marks the object dirty, and the next
    // finds 5 equal to 5 and unmarks it.
    object.SetDirty(changed);
}

void SampleSyncHost::OnReceptionPhase()
{
    if (value == object.SampleValue.Value())
        return;
    value = object.SampleValue.Value();
    engine::Log::Info(fmt::format("SampleSyncHost update! Value: {}", value));
}

} // namespace glimmets
