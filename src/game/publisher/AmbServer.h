#pragma once

#include "game/profile/ProfileDataManager.h"
#include "game/profile/VirtualItemManager.h"
#include "game/publisher/ActionSetManager.h"
#include "game/publisher/AmbervaultConfigData.h"
#include "game/publisher/backend/AmbervaultSession.h"

namespace glimmets
{
namespace Quarb
{
struct AmbervaultAccountInfo;
}

/// The game's side of the player-data backend: the session, and everything that was loaded through it.
class AmbServer : public Tracked
{
public:
    AmbServer();
    ~AmbServer() override;

    AmbervaultConfigData& Configs() { return configs; }
    VirtualItemManager& Inventory() { return inventory; }
    ProfileDataManager& PlayerData() { return playerData; }
    ActionSetManager& ActionSets() { return actionSets; }

    /// Empty until connected.
    Handle<AmbervaultSession> Session() const { return session; }
    const std::string& AccountId() const { return session->accountId; }
    int UserId() const { return session->userId; }

    /// Resumes, on a new client, the session that the game-server login opened.
    void ConnectSession(const std::string& userId, const std::string& token,
                        const Quarb::AmbervaultAccountInfo& accountInfo, Delegate<void(bool)> onLoginComplete);
    bool CheckIfLoggedIn() const { return static_cast<bool>(session); }
    void ResetConection() { session = nullptr; }
    /// Runs the handlers of the replies that have come.
    void Update();
    /// False when the request has been answered, so that there is nothing to send again.
    bool ResendRequest(int requestId);

    // These answer the request's id.
    int LoadConfigs(AmbervaultSession::OnLoadConfigurations callback);
    int LoadInventory(AmbervaultSession::OnLoadItems callback);
    int LoadPlayerData(AmbervaultSession::OnLoadData callback);
    /// Sends nothing, and answers 0, when both lists are empty.
    int SaveAllPlayerChanges(const std::vector<VirtualItemChange>& itemChanges,
                             const std::vector<GameDataString>& recordChanges,
                             AmbervaultSession::OnChangeItems callback);

    void ConfigsLoaded(const std::vector<GameConfiguration>& loaded);

private:
    AmbervaultConfigData configs;
    VirtualItemManager inventory;
    ProfileDataManager playerData;
    ActionSetManager actionSets;
    std::unique_ptr<AmbervaultServer> server;
    Handle<AmbervaultSession> session;
};

} // namespace glimmets
