// Keeps the synchronised objects of a room: it applies the server's create, update and destroy messages, and sends
// the local player's changes. A message that fails leaves it as it was.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "game/services/sync/SyncObjectFactory.h"

namespace glimmets::Quarb
{

class IWSMessageDispatcher;
class SocketClient;

class SyncObjectManager : public engine::Tracked
{
public:
    explicit SyncObjectManager(std::unique_ptr<SyncObjectFactory> factory) : factory(std::move(factory)) {}

    void RegisterMessageHandlers(SocketClient& client);
    // Where the transmission phase sends.
    void SetWSMessageDispatcher(IWSMessageDispatcher* dispatcher) { wsMsgDispatcher = dispatcher; }
    int LocalPlayerID() const { return localPlayerID; }
    void SetLocalPlayerID(int id) { localPlayerID = id; }

    void ExecuteTransmissionPhase();
    void ExecuteReceptionPhase();

    std::shared_ptr<SyncHost> getSyncHost(int soid) const;

    // In order of creation. An entry is null where the host is not a `Host`.
    template <class Host>
    std::vector<std::shared_ptr<Host>> getSyncHostsByType(messages::ESyncObjectType soType) const
    {
        std::vector<std::shared_ptr<Host>> hosts;
        for (const auto& host : syncHostsByType.at(soType))
            hosts.push_back(std::dynamic_pointer_cast<Host>(host));
        return hosts;
    }

    void onSyncObjCreatePBM(const std::string& content);
    void onSyncObjUpdatePBM(const std::string& content);
    void onSyncObjDestroyPBM(const std::string& content);

    engine::Event<const std::shared_ptr<SyncHost>&> OnObjectCreated;
    // With null when the id was unknown.
    engine::Event<const std::shared_ptr<SyncHost>&> OnObjectDestroyed;

private:
    static constexpr int KindCount = 7;

    void Transmit(SyncObject& object);

    engine::OrderedMap<int, std::shared_ptr<SyncHost>> syncHosts;
    std::array<std::vector<std::shared_ptr<SyncHost>>, KindCount> syncHostsByType;
    IWSMessageDispatcher* wsMsgDispatcher = nullptr;
    std::unique_ptr<SyncObjectFactory> factory;
    int localPlayerID = 0;
};

} // namespace glimmets::Quarb
