/*
 * Holds the connection to the player-data backend and forwards loads and saves to its session.
 * `ConnectSession` has to succeed before a request is made, because the request methods go
 * straight through `session`. `Update` drives the client, so it has to keep running while replies
 * are awaited, the one to the login included. The id that a load or save returns is what
 * `ResendRequest` takes to repeat it.
 */
#include "game/publisher/AmbServer.h"

#include "game/net/NetworkConfig.h"
#include "game/publisher/backend/AmbervaultServer.h"
#include "game/services/LoginRecords.h"

namespace glimmets
{

AmbServer::AmbServer() = default;
AmbServer::~AmbServer() = default;

void AmbServer::ConnectSession(const std::string& userId, const std::string& token,
                               const Quarb::AmbervaultAccountInfo& accountInfo, Delegate<void(bool)> onLoginComplete)
{
    const auto onResumed = [this, onLoginComplete](Handle<AmbervaultSession> resumed, std::exception_ptr error) {
        // A failed resume leaves `session` as it was; the callback hears of either outcome.
        if (!error)
            session = resumed;
        onLoginComplete(!error);
    };
    // Assigning the new client destroys the one from an earlier connection.
    server =
        std::make_unique<AmbervaultServer>(NetworkConfig::AmbServerUrl(), NetworkConfig::AmbervaultGameName, userId);
    server->ResumeSession(userId, token, NetworkConfig::RaveAppId, accountInfo.SessionID, accountInfo.SessionKey,
                          {this, onResumed});
}

void AmbServer::Update()
{
    if (server)
        server->Update();
}

bool AmbServer::ResendRequest(int requestId)
{
    if (!session->CanResendRequest(requestId))
        return false;
    session->ResendRequest(requestId);
    return true;
}

int AmbServer::LoadConfigs(AmbervaultSession::OnLoadConfigurations callback)
{
    return session->LoadConfigurationAll(std::move(callback));
}

int AmbServer::LoadInventory(AmbervaultSession::OnLoadItems callback)
{
    return session->LoadItemAll(std::move(callback));
}

int AmbServer::LoadPlayerData(AmbervaultSession::OnLoadData callback)
{
    return session->LoadDataAll(std::move(callback));
}

int AmbServer::SaveAllPlayerChanges(const std::vector<VirtualItemChange>& itemChanges,
                                    const std::vector<GameDataString>& recordChanges,
                                    AmbervaultSession::OnChangeItems callback)
{
    if (itemChanges.empty() && recordChanges.empty())
        return 0;
    GameDataList data;
    // The session takes a list of shared records, so each change is copied into an object of its
    // own and the caller's list stays untouched.
    for (const GameDataString& record : recordChanges)
        data.push_back(std::make_shared<GameDataString>(record));
    return session->ChangeItemsAndSaveData(itemChanges, data, true, std::move(callback));
}

void AmbServer::ConfigsLoaded(const std::vector<GameConfiguration>& loaded)
{
    // Clearing first makes a configuration that is no longer sent, or that now comes without text,
    // count as missing instead of keeping its old value.
    configs.ClearConfigData();
    for (const GameConfiguration& config : loaded)
    {
        if (config.value && !config.value->empty())
            configs.LoadConfig(config);
    }
}

} // namespace glimmets
