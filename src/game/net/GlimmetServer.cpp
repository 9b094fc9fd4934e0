/*
 * Holds the game-server session and the values that login brings back. ResetConnection has to come
 * first, because it alone creates the session; Login then sends the credentials, and Update
 * delivers the replies. The login reply and the later hello reply are stored through the two
 * setters, and the hello request reuses the token given to Login.
 */
#include "game/net/GlimmetServer.h"

#include "engine/core/Localization.h"
#include "game/maps/liberation/FakeServer.h"
#include "game/net/NetworkConfig.h"
#include "game/net/NetworkManager.h"
#include "game/net/version/VersionSettings.h"
#include "game/social/guilds/GlimmetsGuildServer.h"

namespace glimmets
{

void GlimmetServer::ResetConnection()
{
    server = std::make_unique<Quarb::QuarbServer>(
        Quarb::QuarbConfiguration{.serverUrl = NetworkConfig::GameServerUrl(),
                                  .leaderboard = Quarb::QuarbLeaderboardConfiguration{.enabled = true}});
    // The headers live in the session's own HTTP client, so each new session needs them set again.
    server->HttpClient().AddHeader("Version", VersionSettings::MyVersion().GetStoreVersionString());
    server->HttpClient().AddHeader("Accept-Language", Localization::Get("LOCALE_ID"));
}

void GlimmetServer::Login(const std::string& userId, const std::string& token,
                          Quarb::OnLoginPlusAmbervaultReply callback)
{
    Quarb::QuarbServer& session = Require(server, "game-server session");
    loginToken = token;
    session.CancelPendingLoginRequest();
    session.LoginPlusAmbervault(userId, token, NetworkConfig::RaveAppId, std::move(callback));
}

bool GlimmetServer::CheckIfLoggedIn() const
{
    // A session object alone is not a login: both its id and its key must be filled.
    return server && !server->SessionId().empty() && !server->SessionKey().empty();
}

void GlimmetServer::Update()
{
    if (server)
        server->Update();
}

Quarb::HTTPClient& GlimmetServer::HttpClient() const
{
    if (!CheckIfLoggedIn())
        throw InvalidOperationError("Not logged in to the game server");
    return server->HttpClient();
}

void GlimmetServer::SetLoginResponseData(const Quarb::LoginPlusAmbervaultResponse& reply)
{
    ambervaultInfo = reply.ambervaultAccountInfo;
    webSocketInfo = reply.webSocketInfo;
}

HelloRequest GlimmetServer::GetHelloRequestData() const
{
    return {.clientVersionId = VersionSettings::MyVersion().ToString(), .authToken = loginToken};
}

void GlimmetServer::SetHelloResponseData(const HelloResponse& reply)
{
    userDisplayName = reply.displayName;
    chatAuthToken = reply.chatAuthToken;
    globalChatRoomInstanceName = reply.chatRoomInstanceName;
    // An unknown award name throws here, before the fields below and the guild server are filled.
    upgradeAward = ParseEnum<UpgradeAwardType>(reply.awardType);
    serverVersion = reply.serverVersion;
    cdnRootUrl = reply.cdnRootUrl;
    *LiberationServer::FakeServer::LocalPlayerNation = reply.liberationNationID;
    // GuildsServer needs only a hub, not a finished login, so it can be filled while IsReady is
    // still false.
    NetworkManager::GuildsServer()->Initialize(reply.guildID, reply.maxGuildMembers, reply.guildChatNamespace);
}

} // namespace glimmets
