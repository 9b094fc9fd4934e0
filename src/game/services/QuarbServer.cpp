#include "game/services/QuarbServer.h"

#include "engine/core/Clock.h"
#include "game/services/QuarbErrors.h"
#include "game/services/clients/QuarbGroupsClient.h"
#include "game/services/clients/QuarbLeaderboardClient.h"
#include "game/services/clients/QuarbMessageClient.h"

namespace glimmets::Quarb
{
namespace
{

using namespace engine;

std::string BaseAddress(const QuarbConfiguration& configuration)
{
    return configuration.serverUrl + configuration.gameUrlSuffix +
           (configuration.appendVersionToURL ? fmt::format("/v{}/", QuarbServer::version) : "/");
}

LoginPlusAmbervaultResponse ReadLoginReply(const Json& reply)
{
    try
    {
        return LoginPlusAmbervaultResponse::Read(reply);
    }
    catch (const Error&)
    {
        std::throw_with_nested(FormatError("Unable to parse response"));
    }
}

} // namespace

QuarbServer::QuarbServer(QuarbConfiguration settings)
    : configuration(std::move(settings)), httpClient(BaseAddress(configuration)),
      clientSessionId(Clock::UtcNow().Ticks())
{
    if (configuration.groups)
        groups = std::make_unique<QuarbGroupsClient>(*configuration.groups, *this);
    if (configuration.leaderboard && configuration.leaderboard->enabled)
        leaderboard = std::make_unique<QuarbLeaderboardClient>(httpClient);
}

QuarbServer::~QuarbServer() = default;

void QuarbServer::LoginPlusAmbervault(const std::string& raveUserID, const std::string& raveAccessToken,
                                      const std::string& raveAppID, OnLoginPlusAmbervaultReply onReply)
{
    const auto onSuccess = [this, onReply](const Json& reply) {
        const LoginPlusAmbervaultResponse response = ReadLoginReply(reply);
        OpenSession(response.quarbAccountInfo, [onReply, response] { onReply(response, nullptr); });
    };
    SendLogin("login/ambsession", raveUserID, raveAccessToken, raveAppID, onSuccess,
              [onReply](std::exception_ptr error) { onReply(std::nullopt, error); });
}

void QuarbServer::Login(const std::string& raveUserID, const std::string& raveAccessToken, const std::string& raveAppID,
                        OnServerReply onReply)
{
    const auto onSuccess = [this, onReply](const Json& reply) {
        const QuarbLoginResponse response = QuarbLoginResponse::Read(reply);
        messageServiceDetails = response.serviceMessage;
        groupServiceDetails = response.serviceGroups;
        OpenSession(response, [onReply] { onReply(R"({"success":true})", nullptr); });
    };
    SendLogin("login/session", raveUserID, raveAccessToken, raveAppID, onSuccess,
              [onReply](std::exception_ptr error) { onReply(std::nullopt, error); });
}

void QuarbServer::tarnwickLogin(const std::string& email, const std::string& password, OnRaveTokenDataReply onReply)
{
    httpClient.SendRequestPostJson("tkid/login", Json::Object{{"userEMail", email}, {"password", password}},
                                   ReadRecord(std::move(onReply)));
}

void QuarbServer::CancelPendingLoginRequest()
{
    if (pendingSessionRequestState)
        pendingSessionRequestState->Cancel();
    ClearPendingLoginRequest();
}

void QuarbServer::InitMessaging(const std::string& messageServiceUrl, OnServerReply onReply)
{
    messageClient =
        std::make_unique<QuarbMessageClient>(messageServiceUrl, configuration.messageServiceCredentials, httpClient);
    messageClient->registerUser(configuration.email, configuration.timeZone, configuration.raveDeviceId,
                                configuration.platform, configuration.pushToken, std::move(onReply));
}

void QuarbServer::Update()
{
    httpClient.Update();
    if (groups)
        groups->Update();
}

void QuarbServer::SendLogin(const char* path, const std::string& userId, const std::string& accessToken,
                            const std::string& appId, std::function<void(const Json&)> onSuccess,
                            std::function<void(std::exception_ptr)> onFailure)
{
    if (IsStartingSession())
        throw QuarbClientException(EClientErrorCode::LoginInProgress,
                                   "Login in progress - you must wait for completion");
    raveUserId = userId;
    raveAppId = appId;

    const Json request = Json::Object{{"raveUserID", userId},
                                      {"raveAccessToken", accessToken},
                                      {"raveAppID", appId},
                                      {"clientSessionID", clientSessionId}};
    const auto onReply = [=, this, login = ++latestLogin](const OptionalText& text, std::exception_ptr error) {
        if (login != latestLogin)
            return;
        if (!error)
        {
            // A reply with neither text nor error leaves the login pending; the client never sends one.
            if (text)
                onSuccess(Json::Parse(*text));
            return;
        }
        ClearPendingLoginRequest();
        onFailure(error);
    };
    pendingSessionRequestState = httpClient.SendRequestPostJson(path, request, {this, onReply});
}

void QuarbServer::OpenSession(const QuarbLoginResponse& session, std::function<void()> onOpen)
{
    sessionId = std::to_string(session.sessionID);
    sessionKey = session.sessionKey.value_or("");
    gameName = session.gameName.value_or("");
    httpClient.AddHeader("sessionid", sessionId);
    httpClient.AddHeader("sessionkey", sessionKey);

    const auto finish = [this, onOpen, login = latestLogin](const OptionalText&, std::exception_ptr) {
        if (login != latestLogin)
            return;
        ClearPendingLoginRequest();
        onOpen();
    };
    if (configuration.messageServiceUrl)
        InitMessaging(*configuration.messageServiceUrl, {this, finish});
    else
        finish(std::nullopt, nullptr);
}

} // namespace glimmets::Quarb
