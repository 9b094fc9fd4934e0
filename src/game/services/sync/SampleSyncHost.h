// The smallest synchronised object: one number that its owner changes and everyone else follows.
#pragma once

#include "game/services/sync/SyncObject.h"

namespace glimmets
{

// Pairs a replicated object of two fields with a host that keeps its own copy of the number. The
// host's SetValue changes that copy alone; OnTransmissionPhase carries it to the field, and
// OnReceptionPhase fetches what was decoded.
class SampleSyncObject final : public Quarb::SyncObject
{
public:
    static constexpr int VERSION = 1;

    SampleSyncObject(int id, int ownerid, bool isOwner);

    int ProtocolVersion() const override { return VERSION; }
    messages::ESyncObjectType SyncObjectType() const override;

    // The braces hold field ids, not starting values; they match the order in which the
    // constructor adds the fields.
    Quarb::SyncFieldInt SampleValue{0};
    Quarb::SyncFieldDate CurTime{1};
};

class SampleSyncHost final : public Quarb::SyncHost
{
public:
    SampleSyncHost(int id, int ownerid, bool isOwner) : object(id, ownerid, isOwner) {}

    void OnTransmissionPhase() override;
    void OnReceptionPhase() override;
    Quarb::SyncObject& GetSyncObject() override { return object; }

    int Value() const { return value; }
    void SetValue(int newValue) { value = newValue; }
    engine::DateTime Time() const { return object.CurTime.Value(); }

private:
    SampleSyncObject object;
    int value = 0;
};

} // namespace glimmets
