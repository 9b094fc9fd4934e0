#include "game/publisher/backend/AmbervaultServer.h"

#include "engine/core/Strings.h"
#include "engine/io/Bson.h"
#include "engine/net/Http.h"
#include "game/publisher/backend/AmbervaultRequestException.h"
#include "game/publisher/backend/BsonRequest.h"
#include "game/publisher/backend/CallbackQueue.h"

namespace glimmets
{
namespace
{

constexpr uint32_t DeviceIdMask = 0x5A17C3E9;
constexpr uint32_t GameCenterIdMask = 0x2D94B671;
constexpr int FirstErrorStatus = 400;

std::string HashId(const std::string& id, uint32_t mask)
{
    uint32_t product = 1;
    for (const char16_t unit : Strings::ToUtf16(id))
        product *= unit;
    return std::to_string(static_cast<int32_t>(product ^ mask));
}

Json DecodeEnvelope(const HttpResponse& response)
{
    if (response.error)
        throw *response.error;
    // The server was reached and answered; only it knows that its disk is full.
    if (response.status == AmbervaultRequestException::ErrorCode_DiskFull)
        throw AmbervaultRequestException(response.status, "The server has no room left on its disk");
    if (response.status >= FirstErrorStatus)
        throw NetworkError(fmt::format("The backend answered with status {}", response.status));
    return Bson::Decode(response.body);
}

std::exception_ptr Malformed(const std::string& message)
{
    return std::make_exception_ptr(AmbervaultRequestException(0, message));
}

} // namespace

AmbervaultServer::AmbervaultServer(const std::string& serverUrl, std::string gameName, std::string deviceId)
    : baseUrl(serverUrl + "/" + apiVersionStr), gameName(std::move(gameName)), deviceId(std::move(deviceId)),
      callbackQueue(std::make_shared<Ambervault::CallbackQueue>())
{
}

AmbervaultServer::~AmbervaultServer() = default;

void AmbervaultServer::Update()
{
    // A handler may drop this client.
    std::shared_ptr(callbackQueue)->Process();
}

int AmbervaultServer::PostRequest(const Json& content, const std::string& endpoint, Ambervault::OnServerReply onReply)
{
    const int id = content.ValueOr(AmbervaultSession::RequestIDKey, 0).AsInt();
    if (requestCache.contains(id))
        throw InvalidOperationError(fmt::format("Request {} is already under way", id));
    RequestState request{endpoint, Bson::Encode(content), id, std::move(onReply)};
    Send(request);
    if (id > 0)
        requestCache.emplace(id, std::move(request));
    return id;
}

int AmbervaultServer::SendSessionRequest(const Json& request, Ambervault::OnServerReply onReply)
{
    return PostRequest(request, baseUrl + "/session", std::move(onReply));
}

int AmbervaultServer::SendSessionRequestSecure(const Json& request, Ambervault::OnServerReply onReply)
{
    return PostRequest(request, baseUrl + "/session/secure", std::move(onReply));
}

int AmbervaultServer::SendNonSessionRequest(const Json& request, Ambervault::OnServerReply onReply)
{
    return PostRequest(request, baseUrl + "/nonsession", std::move(onReply));
}

int AmbervaultServer::SendNonSessionRequestSecure(const Json& request, Ambervault::OnServerReply onReply)
{
    return PostRequest(request, baseUrl + "/nonsession/secure", std::move(onReply));
}

void AmbervaultServer::ResendRequest(int requestID)
{
    if (!CanResendRequest(requestID))
        throw InvalidOperationError(
            fmt::format("Cannot find request {} in cache of recently-sent requests.", requestID));
    RequestState& request = requestCache.at(requestID);
    const std::shared_ptr<HttpCall> earlier = request.webRequest;
    Send(request);
    earlier->Abort();
}

void AmbervaultServer::Send(RequestState& request)
{
    const Delegate<void(const HttpResponse&)> deliver{
        this, [this, id = request.requestID, onReply = request.onReply](const HttpResponse& response) {
            OnResponse(id, response, onReply);
        }};
    const auto onComplete = [queue = callbackQueue, deliver](const HttpResponse& response) {
        Guarded([&] { queue->Queue([deliver, response] { deliver(response); }); });
    };
    request.webRequest = Http::Send({.url = request.endpoint,
                                     .method = "POST",
                                     .headers = {{"Content-Type", "application/octet-stream"}},
                                     .body = request.postBytes},
                                    {.onComplete = onComplete});
}

void AmbervaultServer::OnResponse(int requestID, const HttpResponse& response, const Ambervault::OnServerReply& onReply)
{
    Json reply;
    std::exception_ptr error;
    try
    {
        std::tie(reply, error) = OpenEnvelope(DecodeEnvelope(response));
        // "Still pending" is no answer: the request may have to be asked after again.
        if (AmbervaultRequestException::CodeOf(error) != AmbervaultRequestException::ErrorCode_RequestIDPending)
            requestCache.erase(requestID);
    }
    catch (const Error&)
    {
        error = std::current_exception();
    }
    onReply(reply, error);
}

std::pair<Json, std::exception_ptr> AmbervaultServer::OpenEnvelope(const Json& envelope)
{
    if (envelope.Contains("error"))
        return {Json(), std::make_exception_ptr(AmbervaultRequestException::FromBSONResponse(envelope))};
    if (!envelope.Contains("reply"))
        return {Json(), Malformed("Request response does not contain a reply")};

    const Json& reply = envelope.At("reply");
    if (const BsonReader in(reply); in.Has("error"))
        return {reply, Malformed(in.Text("error"))};
    if (session && envelope.Contains("playSessionNum"))
        session->playSessionNum = BsonReader(envelope).Int("playSessionNum");
    return {reply, nullptr};
}

void AmbervaultServer::ResumeSession(const std::string& viveRu, const std::string& raveAccessToken,
                                     const std::string& raveAppId, const std::string& sessionID, int sessionKey,
                                     OnStartSession onStartSession)
{
    StartSessionRequest(Json::Object{{"api", "resumeSession"},
                                     {"viveRu", viveRu},
                                     {"raveToken", raveAccessToken},
                                     {"raveAppID", raveAppId},
                                     {"sessionID", sessionID},
                                     {"sessionKey", sessionKey}},
                        std::move(onStartSession));
}

void AmbervaultServer::StartSessionWithDAID(const std::string& deviceAccountId, OnStartSession onStartSession)
{
    StartSessionRequest(Json::Object{{"api", "startSession"},
                                     {"method", AuthenticationMethod::DeviceId.value},
                                     {"userId", deviceAccountId},
                                     {"authKey", HashDeviceId(deviceAccountId)}},
                        std::move(onStartSession));
}

void AmbervaultServer::StartSessionWithRave(const std::string& viveRu, const std::string& accessToken,
                                            const std::string& raveAppId, const std::string& raveUserDescription,
                                            OnStartSession onStartSession)
{
    StartSessionRequest(Json::Object{{"api", "startSession"},
                                     {"method", AuthenticationMethod::Zozi.value},
                                     {"userId", viveRu},
                                     {"authKey", accessToken},
                                     {"raveAppID", raveAppId},
                                     {"raveUserDesc", raveUserDescription}},
                        std::move(onStartSession));
}

void AmbervaultServer::StartSessionRequest(Json request, OnStartSession onStartSession)
{
    if (session || isStartingSession)
        throw InvalidOperationError("AmbervaultSession already started");
    isStartingSession = true;
    request["gameName"] = gameName;
    request["deviceId"] = deviceId;
    SendNonSessionRequestSecure(request, {this, [this, onStartSession](const Json& reply, std::exception_ptr error) {
                                              isStartingSession = false;
                                              if (!error)
                                                  session = std::make_unique<AmbervaultSession>(*this, reply);
                                              onStartSession(Session(), error);
                                          }});
}

void AmbervaultServer::LoadConfigurationIdsSince(const std::optional<Ids>& ids, std::optional<DateTime> since,
                                                 OnLoadConfigurations onLoad)
{
    Json request = CreateNonSessionRequest("loadConfig");
    request["gameName"] = gameName;
    BsonRequest::SetIfGiven(request, "configIds", ids);
    BsonRequest::SetIfGiven(request, "since", since);
    SendNonSessionRequest(request, BsonRequest::ReadingList(std::move(onLoad), "configs", GameConfiguration::FromBSON));
}

std::string AmbervaultServer::HashDeviceId(const std::string& deviceId)
{
    return HashId(deviceId, DeviceIdMask);
}

std::string AmbervaultServer::HashGameCenterId(const std::string& gameCenterId)
{
    return HashId(gameCenterId, GameCenterIdMask);
}

} // namespace glimmets
