#pragma once

#include "game/publisher/backend/AmbervaultSession.h"

namespace engine
{
class HttpCall;
struct HttpResponse;
} // namespace engine

namespace glimmets
{
namespace Ambervault
{
class CallbackQueue;
}

/// The client of the player-data backend. It posts BSON documents, and keeps each request that has an id until it
/// is answered, so that it can be sent again under that id. Handlers run on the main thread, during `Update`.
class AmbervaultServer : public Tracked
{
public:
    using OnStartSession = Delegate<void(Handle<AmbervaultSession> session, std::exception_ptr error)>;
    using OnLoadConfigurations = AmbervaultSession::OnLoadConfigurations;
    using Ids = AmbervaultSession::Ids;

    AmbervaultServer(const std::string& serverUrl, std::string gameName, std::string deviceId);
    ~AmbervaultServer() override;

    const std::string& GameName() const { return gameName; }
    const std::string& DeviceId() const { return deviceId; }
    /// Empty until a start or resume has succeeded.
    Handle<AmbervaultSession> Session() const { return session.get(); }

    void Update();

    static Json CreateNonSessionRequest(const std::string& api) { return Json::Object{{"api", api}}; }
    /// Answers the request's id, or 0 when it has none.
    int PostRequest(const Json& content, const std::string& endpoint, Ambervault::OnServerReply onReply);
    int SendSessionRequest(const Json& request, Ambervault::OnServerReply onReply);
    int SendSessionRequestSecure(const Json& request, Ambervault::OnServerReply onReply);
    int SendNonSessionRequest(const Json& request, Ambervault::OnServerReply onReply);
    int SendNonSessionRequestSecure(const Json& request, Ambervault::OnServerReply onReply);

    bool CanResendRequest(int requestID) const { return requestCache.contains(requestID); }
    /// Sends the same bytes again and aborts the earlier attempt, whose handler hears of that. Throws when the
    /// request has been answered.
    void ResendRequest(int requestID);

    // These throw while a session is held or being started.
    void ResumeSession(const std::string& viveRu, const std::string& raveAccessToken, const std::string& raveAppId,
                       const std::string& sessionID, int sessionKey, OnStartSession onStartSession);
    void StartSessionWithDAID(const std::string& deviceAccountId, OnStartSession onStartSession);
    void StartSessionWithRave(const std::string& viveRu, const std::string& accessToken, const std::string& raveAppId,
                              const std::string& raveUserDescription, OnStartSession onStartSession);
    void CloseSession() { session.reset(); }

    // The configurations, without a session.
    void LoadConfigurationAll(OnLoadConfigurations onLoad) { LoadConfigurationIdsSince({}, {}, std::move(onLoad)); }
    void LoadConfigurationIds(const Ids& ids, OnLoadConfigurations onLoad)
    {
        LoadConfigurationIdsSince(ids, {}, std::move(onLoad));
    }
    void LoadConfigurationAllSince(DateTime since, OnLoadConfigurations onLoad)
    {
        LoadConfigurationIdsSince({}, since, std::move(onLoad));
    }
    void LoadConfigurationIdsSince(const std::optional<Ids>& ids, std::optional<DateTime> since,
                                   OnLoadConfigurations onLoad);

    static std::string HashDeviceId(const std::string& deviceId);
    static std::string HashGameCenterId(const std::string& gameCenterId);

private:
    struct RequestState
    {
        std::string endpoint;
        std::string postBytes;
        int requestID = 0;
        Ambervault::OnServerReply onReply;
        std::shared_ptr<HttpCall> webRequest;
    };

    void Send(RequestState& request);
    void OnResponse(int requestID, const HttpResponse& response, const Ambervault::OnServerReply& onReply);
    std::pair<Json, std::exception_ptr> OpenEnvelope(const Json& envelope);
    void StartSessionRequest(Json request, OnStartSession onStartSession);

    static constexpr const char* apiVersionStr = "v1";

    std::string baseUrl;
    std::string gameName;
    std::string deviceId;
    bool isStartingSession = false;
    std::unique_ptr<AmbervaultSession> session;
    /// Shared with the requests in flight, which may outlive this client.
    std::shared_ptr<Ambervault::CallbackQueue> callbackQueue;
    std::map<int, RequestState> requestCache;
};

} // namespace glimmets
