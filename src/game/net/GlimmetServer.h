#pragma once

#include "game/net/login/HelloRecords.h"
#include "game/services/QuarbServer.h"

namespace glimmets
{

/// Which welcome-back award the loading screen announces.
enum class UpgradeAwardType
{
    None,
    Player,
    Spender
};
ENUM_NAMES(UpgradeAwardType, None, Player, Spender)

/// The session with the game server, and what the game has learnt from it at login.
class GlimmetServer : public Tracked
{
public:
    /// Starts a new session; replies that the old one still owes are never delivered.
    void ResetConnection();
    void Login(const std::string& userId, const std::string& token, Quarb::OnLoginPlusAmbervaultReply callback);
    bool CheckIfLoggedIn() const;
    /// Runs the callbacks of the replies that have come.
    void Update();

    /// Throws unless logged in.
    Quarb::HTTPClient& HttpClient() const;
    std::string QuarbSessionID() const { return server ? server->SessionId() : ""; }
    std::string QuarbSessionKey() const { return server ? server->SessionKey() : ""; }

    void SetLoginResponseData(const Quarb::LoginPlusAmbervaultResponse& reply);
    HelloRequest GetHelloRequestData() const;
    /// Throws when the reply names no known award.
    void SetHelloResponseData(const HelloResponse& reply);

    const std::string& UserDisplayName() const { return userDisplayName; }
    void SetUserDisplayName(std::string name) { userDisplayName = std::move(name); }
    /// Empty when there is no chat.
    const std::string& ChatAuthToken() const { return chatAuthToken; }
    const std::string& GlobalChatRoomInstanceName() const { return globalChatRoomInstanceName; }
    UpgradeAwardType UpgradeAward() const { return upgradeAward; }
    const Quarb::AmbervaultAccountInfo& AmbervaultInfo() const { return ambervaultInfo; }
    const std::optional<Quarb::WebSocketInfo>& GetWebSocketInfo() const { return webSocketInfo; }
    const std::string& ServerVersion() const { return serverVersion; }
    const std::string& CdnRootUrl() const { return cdnRootUrl; }

private:
    std::string userDisplayName;
    std::string chatAuthToken;
    std::string globalChatRoomInstanceName;
    UpgradeAwardType upgradeAward = UpgradeAwardType::None;
    Quarb::AmbervaultAccountInfo ambervaultInfo;
    std::optional<Quarb::WebSocketInfo> webSocketInfo;
    std::string serverVersion;
    std::string cdnRootUrl;
    std::string loginToken;
    std::unique_ptr<Quarb::QuarbServer> server;
};

} // namespace glimmets
