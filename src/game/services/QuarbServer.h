// A session with the game server. It logs the player in, and from then on its HTTP client sends the session's id and
// key with every request. Main thread only; call Update once per frame.
#pragma once

#include "game/services/HTTPClient.h"
#include "game/services/LoginRecords.h"
#include "game/services/QuarbConfiguration.h"

namespace glimmets::Quarb
{

class QuarbGroupsClient;
class QuarbLeaderboardClient;
class QuarbMessageClient;

using OnLoginPlusAmbervaultReply =
    engine::Delegate<void(const std::optional<LoginPlusAmbervaultResponse>& response, std::exception_ptr error)>;
using OnRaveTokenDataReply =
    engine::Delegate<void(const std::optional<RaveTokenData>& token, std::exception_ptr error)>;

class QuarbServer : public engine::Tracked
{
public:
    static constexpr int version = 1;

    explicit QuarbServer(QuarbConfiguration configuration);
    ~QuarbServer();

    // Both throw QuarbClientException while another login is pending. A reply that cannot be read is not answered,
    // so keep a deadline, and cancel before trying again. A login that a newer one has replaced is not answered either.
    void LoginPlusAmbervault(const std::string& raveUserID, const std::string& raveAccessToken,
                             const std::string& raveAppID, OnLoginPlusAmbervaultReply onReply);
    void Login(const std::string& raveUserID, const std::string& raveAccessToken, const std::string& raveAppID,
               OnServerReply onReply);
    // Trades a publisher account's credentials for a social token. It opens no session.
    void tarnwickLogin(const std::string& email, const std::string& password, OnRaveTokenDataReply onReply);

    bool IsStartingSession() const { return pendingSessionRequestState.has_value(); }
    void CancelPendingLoginRequest();
    void ClearPendingLoginRequest() { pendingSessionRequestState.reset(); }

    void InitMessaging(const std::string& messageServiceUrl, OnServerReply onReply);
    void Update();

    // Empty until a login has succeeded.
    const std::string& SessionId() const { return sessionId; }
    const std::string& SessionKey() const { return sessionKey; }
    const std::string& GameName() const { return gameName; }

    std::int64_t ClientSessionId() const { return clientSessionId; }
    const std::string& RaveUserId() const { return raveUserId; }
    const std::string& RaveAppId() const { return raveAppId; }
    const ServiceAuthorization& MessageServiceDetails() const { return messageServiceDetails; }
    const ServiceAuthorization& GroupServiceDetails() const { return groupServiceDetails; }
    const ServiceAuthorization& FriendServiceDetails() const { return friendServiceDetails; }
    const QuarbConfiguration& Configuration() const { return configuration; }
    const std::string& ServerUrl() const { return configuration.serverUrl; }

    HTTPClient& HttpClient() { return httpClient; }
    // Null unless the configuration asks for them.
    QuarbGroupsClient* Groups() const { return groups.get(); }
    QuarbLeaderboardClient* Leaderboard() const { return leaderboard.get(); }
    QuarbMessageClient* MessageClient() const { return messageClient.get(); }

private:
    void SendLogin(const char* path, const std::string& userId, const std::string& accessToken,
                   const std::string& appId, std::function<void(const engine::Json& reply)> onSuccess,
                   std::function<void(std::exception_ptr)> onFailure);
    void OpenSession(const QuarbLoginResponse& session, std::function<void()> onOpen);

    QuarbConfiguration configuration;
    HTTPClient httpClient;
    std::int64_t clientSessionId;
    std::string sessionId;
    std::string sessionKey;
    std::string gameName;
    std::string raveUserId;
    std::string raveAppId;
    ServiceAuthorization messageServiceDetails;
    ServiceAuthorization groupServiceDetails;
    ServiceAuthorization friendServiceDetails;
    std::unique_ptr<QuarbGroupsClient> groups;
    std::unique_ptr<QuarbLeaderboardClient> leaderboard;
    std::unique_ptr<QuarbMessageClient> messageClient;
    std::optional<RequestBaseState> pendingSessionRequestState;
    int latestLogin = 0;
};

} // namespace glimmets::Quarb
