/*
 * Connects the room's messages to the hosts, which are held in two containers, one by id and one
 * by kind. Create and update messages decode into fields, which the hosts pick up in the reception
 * phase. In the transmission phase the local player's hosts fill their fields, and dirty objects
 * are sent. Create and destroy have to change both containers together.
 */
#include "game/services/sync/SyncObjectManager.h"

#include "RoomMessages.pb.h"
#include "engine/core/Log.h"
#include "game/services/rooms/PBMUtil.h"
#include "game/services/rooms/SocketClient.h"

namespace glimmets::Quarb
{

using namespace engine;
using namespace ProtobufMessages;

void SyncObjectManager::RegisterMessageHandlers(SocketClient& client)
{
    client.RegisterPBMessageHandler(messages::SYNC_OBJ_CREATE, {this, &SyncObjectManager::onSyncObjCreatePBM});
    client.RegisterPBMessageHandler(messages::SYNC_OBJ_UPDATE, {this, &SyncObjectManager::onSyncObjUpdatePBM});
    client.RegisterPBMessageHandler(messages::SYNC_OBJ_DESTROY, {this, &SyncObjectManager::onSyncObjDestroyPBM});
}

void SyncObjectManager::ExecuteTransmissionPhase()
{
    for (const auto& host : syncHosts.Values())
    {
        SyncObject& object = host->GetSyncObject();
        if (object.OwnerID() == localPlayerID)
            host->OnTransmissionPhase();
        if (object.Dirty())
            Transmit(object);
    }
}

void SyncObjectManager::ExecuteReceptionPhase()
{
    for (const auto& host : syncHosts.Values())
        if (host->GetSyncObject().OwnerID() != localPlayerID)
            host->OnReceptionPhase();
}

std::shared_ptr<SyncHost> SyncObjectManager::getSyncHost(int soid) const
{
    const auto* host = syncHosts.Find(soid);
    return host ? *host : nullptr;
}

void SyncObjectManager::onSyncObjCreatePBM(const std::string& content)
{
    const auto create = PBMUtil::Deserialize<messages::SyncObjCreatePBM>(content);
    // Looked up before anything is stored, so a kind outside the array throws and leaves both
    // containers untouched.
    auto& hostsOfKind = syncHostsByType.at(PBMUtil::GetSyncObjTypeFromString(create.type()));
    const auto host =
        factory->CreateHostObject(create.type(), create.id(), create.owner_id(), create.owner_id() == localPlayerID);

    BinaryReader state(AsBytes(create.initial_state()));
    // The state opens with an object id, which must be read off before the field pairs.
    const int key = state.ReadInt32();
    host->GetSyncObject().DecodeUpdates(state);

    // A repeat is dropped along with its newly decoded state, and the held host stays as it is;
    // only a difference in kind is logged.
    if (const auto held = getSyncHost(key))
    {
        if (held->GetSyncObject().SyncObjectType() != host->GetSyncObject().SyncObjectType())
            Log::Error("ERROR: received 'Create Object' message with Duplicate Object ID");
        return;
    }
    syncHosts.Add(create.id(), host);
    hostsOfKind.push_back(host);
    // Raised last, so that a handler can already find the host by id and by kind.
    OnObjectCreated(host);
}

void SyncObjectManager::onSyncObjUpdatePBM(const std::string& content)
{
    // Unlike create and destroy, the content is not a protobuf message but a raw block: the id,
    // then the field pairs.
    BinaryReader block(AsBytes(content));
    const int id = block.ReadInt32();
    if (const auto host = getSyncHost(id))
        host->GetSyncObject().DecodeUpdates(block);
    else
        Log::Warning(fmt::format("Recv update for unknown sync object ID : {}", id));
}

void SyncObjectManager::onSyncObjDestroyPBM(const std::string& content)
{
    const int id = PBMUtil::Deserialize<messages::SyncObjDestroyPBM>(content).id();
    // This shared pointer keeps the host alive past the erase, for the kind lookup and the event.
    const auto host = getSyncHost(id);
    if (host)
    {
        syncHosts.erase(id);
        std::erase(syncHostsByType.at(host->GetSyncObject().SyncObjectType()), host);
    }
    OnObjectDestroyed(host);
}

void SyncObjectManager::Transmit(SyncObject& object)
{
    BinaryWriter block;
    block.WriteInt32(object.ID());
    object.EncodeUpdates(block, false);

    messages::EnvelopePBM envelope;
    envelope.set_group(messages::RELAY);
    envelope.set_type(messages::SYNC_OBJ_UPDATE);
    envelope.set_content(std::string(AsText(block.Buffer())));
    Require(wsMsgDispatcher, "message dispatcher").SendPBMEnvelope(envelope);
    // Cleared after the send, so an exception on the way leaves the object marked.
    object.SetDirty(false);
}

} // namespace glimmets::Quarb
