/*
 * Runs the requests of the login and stores what they bring back. A sign-in step first asks
 * whether the sign-in already stands; if not, it sends a request whose answer ends in
 * `Succeed(true)` or in a failure. The session greeting feeds the server clock, the session data
 * and the event schedule from a single reply. The loading steps pass configurations, inventory and
 * player data on to the same `AmbServer` they were requested from.
 */
#include "game/net/login/LoginTransactions.h"

#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"
#include "game/net/services/EventScheduleService.h"
#include "game/net/services/TimeService.h"

namespace glimmets
{

using namespace NetworkConfig;

// The check ignores `isRetry`, so a retry also ends in success if an earlier try got through
// although its answer was lost.
int LoginTransactionBase::DoRequest(bool isRetry)
{
    if (!IsLoggedInAlready())
        return TransactionBase::DoRequest(isRetry);
    // No callback follows when nothing is sent, so the result has to be set here, before
    // returning.
    Succeed(true);
    return NothingSent;
}

// Callback for services that answer with a bare flag. A false carries no exception to examine, so
// it is reported as a plain `Failure`.
void LoginTransactionBase::OnAnswer(bool success)
{
    if (success)
        Succeed(true);
    else
        HandleResponse(TransactionResult::Failure);
}

RaveLoginTransaction::RaveLoginTransaction(RaveManager& rave)
    : LoginTransactionBase("Zozi", BaseRaveLoginWait, MaxRaveLoginTries), rave(rave)
{
}

bool RaveLoginTransaction::IsLoggedInAlready()
{
    return rave.CheckIfLoggedIn();
}

int RaveLoginTransaction::Request()
{
    rave.InitialLogin({this, &RaveLoginTransaction::OnAnswer});
    return RequestUnderWay;
}

GameServerLoginTransaction::GameServerLoginTransaction(GlimmetServer& server, std::string userId, std::string token)
    : LoginTransactionBase("Game Server", BaseGameServerLoginWait, MaxGameServerLoginTries), server(server),
      userId(std::move(userId)), token(std::move(token))
{
}

int GameServerLoginTransaction::Request()
{
    server.Login(userId, token, {this, &GameServerLoginTransaction::OnResponse});
    return RequestUnderWay;
}

void GameServerLoginTransaction::OnResponse(const std::optional<Quarb::LoginPlusAmbervaultResponse>& reply,
                                            std::exception_ptr error)
{
    // Returning here keeps `reply` from being read when an error came in its place.
    if (error)
        return HandleCommonException(error);
    // Stored before `Succeed`, so that whatever success sets off finds the session data in place.
    server.SetLoginResponseData(Require(reply, "login reply"));
    Succeed(true);
}

void GameServerHelloTransaction::OnResponse(const HelloResponse& reply)
{
    // The clock has to be set before the schedule is loaded, because `Load` works out each event's
    // state from the server's time. The other way round, events would be judged by an older anchor
    // or by the device's clock.
    NetworkManager::ServerTime()->SynchTo(reply.serverTimeUtc);
    server->SetHelloResponseData(reply);
    NetworkManager::EventSchedule()->Load(reply.events);
    GameServerPostTransactionBase::OnResponse(reply);
}

AmbervaultLoginTransaction::AmbervaultLoginTransaction(AmbServer& server, std::string userId, std::string token,
                                                       Quarb::AmbervaultAccountInfo accountInfo)
    : LoginTransactionBase("Ambervault", BaseAmbervaultLoginWait, MaxAmbervaultLoginTries), server(server),
      userId(std::move(userId)), token(std::move(token)), accountInfo(std::move(accountInfo))
{
}

int AmbervaultLoginTransaction::Request()
{
    server.ConnectSession(userId, token, accountInfo, {this, &AmbervaultLoginTransaction::OnAnswer});
    return RequestUnderWay;
}

LoadConfigsTransaction::LoadConfigsTransaction(Handle<AmbServer> server)
    : AmbervaultTransactionBase(std::move(server), BaseLoadConfigsWait, MaxLoadConfigsTries)
{
}

int LoadConfigsTransaction::Request()
{
    // Passes on the server's return value, where the sign-in steps answer `RequestUnderWay`
    // themselves.
    return server->LoadConfigs(ReplyHandler(&LoadConfigsTransaction::OnLoaded));
}

bool LoadConfigsTransaction::OnLoaded(const std::vector<GameConfiguration>& configs)
{
    server->ConfigsLoaded(configs);
    return true;
}

LoadInventoryTransaction::LoadInventoryTransaction(Handle<AmbServer> server)
    : AmbervaultTransactionBase(std::move(server), BaseLoadInventoryWait, MaxLoadInventoryTries)
{
}

int LoadInventoryTransaction::Request()
{
    return server->LoadInventory(ReplyHandler(&LoadInventoryTransaction::OnLoaded));
}

bool LoadInventoryTransaction::OnLoaded(const std::vector<VirtualItem>& items)
{
    server->Inventory().Initialize(items);
    return true;
}

LoadPlayerDataTransaction::LoadPlayerDataTransaction(Handle<AmbServer> server)
    : AmbervaultTransactionBase(std::move(server), BaseLoadPlayerDataWait, MaxLoadPlayerDataTries)
{
}

int LoadPlayerDataTransaction::Request()
{
    return server->LoadPlayerData(ReplyHandler(&LoadPlayerDataTransaction::OnLoaded));
}

bool LoadPlayerDataTransaction::OnLoaded(const GameDataList& values)
{
    server->PlayerData().Initialize();
    for (const auto& value : values)
    {
        // Entries of other types are skipped; strings are handed over one by one in the order of
        // the list.
        if (value->type == GameDataType::String)
            server->PlayerData().LoadProfileData(value->keyId, value->DataToString(), false);
    }
    return true;
}

} // namespace glimmets
