#include "game/publisher/backend/AmbervaultSession.h"

#include "engine/core/Clock.h"
#include "engine/core/Parse.h"
#include "game/publisher/backend/AmbervaultServer.h"
#include "game/publisher/backend/BsonRequest.h"

namespace glimmets
{
namespace
{

using namespace BsonRequest;

constexpr int RequestIdLimit = std::numeric_limits<int>::max();
constexpr int64_t TicksPerRequestId = 100'000;

Ambervault::OnServerReply ReadingItems(AmbervaultSession::OnLoadItems handler)
{
    return ReadingList(std::move(handler), "items", VirtualItem::FromBSONResponse);
}

} // namespace

const AuthenticationMethod AuthenticationMethod::DeviceId{"Device Account", "daid"};
const AuthenticationMethod AuthenticationMethod::Tarnwick{"Tarnwick", "tkid"};
const AuthenticationMethod AuthenticationMethod::Zozi{"Zozi", "rave"};
const AuthenticationMethod AuthenticationMethod::Facebook{"Facebook", "facebook"};
const AuthenticationMethod AuthenticationMethod::GameCenter{"GameCenter", "gamecenter"};

AmbervaultSession::AmbervaultSession(AmbervaultServer& server, const Json& reply) : server(server)
{
    const BsonReader in(reply);
    sessionId = in.Text("sessionId");
    sessionKey = in.Int("sessionKey");
    playSessionNum = in.Int("playSessionNum");
    accountId = in.Text("accountId");
    tkid = in.Text("tkid");
    viveRu = in.Text("viveRu");
    fbuid = in.Text("fbuid");
    gameCenterId = in.Text("gameCenterId");
    daid = in.Text("daid");
    userId = in.HasValue("accountId") ? ParseInt(accountId) : 0;
    SetGameTime(in.Date("gametime"));
    nextRequestID = static_cast<int>(Clock::Now().Ticks() / TicksPerRequestId % RequestIdLimit);
}

DateTime AmbervaultSession::GameTime() const
{
    return gameTime + (Clock::Now() - gameTimeSetAt);
}

void AmbervaultSession::SetGameTime(DateTime time)
{
    gameTime = time;
    gameTimeSetAt = Clock::Now();
}

Json AmbervaultSession::CreateSessionRequest(const std::string& api)
{
    // Callers take the id 0 for "nothing was sent", so it is passed over.
    const int id = std::max(nextRequestID, 1);
    nextRequestID = (id + 1) % RequestIdLimit;
    return Json::Object{{"api", api}, {"sessionId", sessionId}, {"sessionKey", sessionKey}, {RequestIDKey, id}};
}

Json AmbervaultSession::CreateRequest(const std::string& api, const Json::Object& members)
{
    Json request = CreateSessionRequest(api);
    for (const auto& [key, value] : members)
        request[key] = value;
    return request;
}

Json AmbervaultSession::CreateLoadRequest(const std::string& api, const char* idsKey, const OptionalIds& ids,
                                          OptionalDate since)
{
    Json request = CreateSessionRequest(api);
    SetIfGiven(request, idsKey, ids);
    SetIfGiven(request, "since", since);
    return request;
}

bool AmbervaultSession::CanResendRequest(int requestId) const
{
    return server.CanResendRequest(requestId);
}

void AmbervaultSession::ResendRequest(int requestId)
{
    server.ResendRequest(requestId);
}

int AmbervaultSession::Ping(OnComplete handler)
{
    return server.SendSessionRequest(CreateSessionRequest("ping"),
                                     {this, [this, handler](const Json& reply, std::exception_ptr error) {
                                          if (!error)
                                              SetGameTime(BsonReader(reply).Date("gametime"));
                                          handler(error);
                                      }});
}

int AmbervaultSession::LoadConfigurationIdsSince(const OptionalIds& ids, OptionalDate since,
                                                 OnLoadConfigurations handler)
{
    return server.SendSessionRequest(CreateLoadRequest("loadConfig", "configIds", ids, since),
                                     ReadingList(handler, "configs", GameConfiguration::FromBSON));
}

int AmbervaultSession::LoadDataIdsSince(const OptionalIds& ids, OptionalDate since, OnLoadData handler)
{
    return server.SendSessionRequest(CreateLoadRequest("loadData", "keys", ids, since),
                                     ReadingList(handler, "data", GameDataBase::FromBSONResponse));
}

int AmbervaultSession::SaveDataArray(const GameDataList& data, OnComplete handler)
{
    return server.SendSessionRequest(CreateRequest("saveData", {{"data", Write(data)}}), Completing(handler));
}

int AmbervaultSession::ClearDataIds(const Ids& ids, OnComplete handler)
{
    return server.SendSessionRequest(CreateRequest("clearData", {{"keys", Write(ids)}}), Completing(handler));
}

int AmbervaultSession::LoadItemIdsSince(const OptionalIds& ids, OptionalDate since, OnLoadItems handler)
{
    return server.SendSessionRequest(CreateLoadRequest("loadItems", "itemIds", ids, since), ReadingItems(handler));
}

int AmbervaultSession::LoadItemRechargeRate(const Ids& ids, OnLoadItemRechargeRate handler)
{
    return server.SendSessionRequest(CreateRequest("getRechargeRateInfo", {{"itemNames", Write(ids)}}),
                                     ReadingList(handler, "rateInfo", RechargeRate::FromBSONResponse));
}

int AmbervaultSession::LoadItemInfo(const Ids& itemNames, OnLoadItemInfo handler)
{
    return server.SendSessionRequest(CreateRequest("getVirtualItemInfo", {{"items", Write(itemNames)}}),
                                     ReadingList(handler, "itemDetails", VirtualItemInfo::FromBSONResponse));
}

int AmbervaultSession::ChangeItems(const ItemChanges& changes, bool withLimits, OnChangeItems handler)
{
    return server.SendSessionRequest(
        CreateRequest("changeItems", {{"items", Write(changes)}, {"withLimits", withLimits}}), ReadingItems(handler));
}

int AmbervaultSession::ChangeItem(const std::string& id, int amount, const std::string& reason,
                                  VirtualItemTransactionType transactType, bool withLimits, OnChangeItems handler)
{
    return ChangeItems({{id, amount, reason, transactType}}, withLimits, handler);
}

int AmbervaultSession::AddItem(const std::string& id, int amount, const std::string& reason, bool withLimits,
                               OnChangeItems handler)
{
    return ChangeItem(id, amount, reason, VirtualItemTransactionType::Addition, withLimits, handler);
}

int AmbervaultSession::SubtractItem(const std::string& id, int amount, const std::string& reason, bool withLimits,
                                    OnChangeItems handler)
{
    return ChangeItem(id, amount, reason, VirtualItemTransactionType::Subtraction, withLimits, handler);
}

int AmbervaultSession::InitializeItem(const std::string& id, int amount, const std::string& reason, bool withLimits,
                                      OnChangeItems handler)
{
    return ChangeItem(id, amount, reason, VirtualItemTransactionType::Initialize, withLimits, handler);
}

int AmbervaultSession::ChangeItemsAndSaveData(const std::optional<ItemChanges>& changes,
                                              const std::optional<GameDataList>& data, bool withLimits,
                                              OnChangeItems handler)
{
    Json request = CreateSessionRequest("changeItemsAndSaveData");
    SetIfGiven(request, "items", changes);
    SetIfGiven(request, "data", data);
    request["withLimits"] = withLimits;
    return server.SendSessionRequest(request, ReadingItems(handler));
}

int AmbervaultSession::LoadActionSet(const Ids& names, bool withMetaData, OnLoadActionSet handler)
{
    Json request = CreateSessionRequest("getActionSetInfo");
    if (!names.empty())
        request["actionSets"] = Write(names);
    request["metaData"] = withMetaData;
    return server.SendSessionRequest(request, ReadingList(handler, "actionSets", ActionSet::FromBSONResponse));
}

int AmbervaultSession::ExecuteActionSet(const std::string& name, const std::string& reason, OnExecuteActionSet handler)
{
    return server.SendSessionRequest(CreateRequest("execActionSet", {{"action", name}, {"cause", reason}}),
                                     Reading(handler, ActionSetResult::FromBSONResponse));
}

int AmbervaultSession::LoadProductsByTKSKUAtDate(const OptionalIds& tkskus, OptionalDate atDate, OnLoadProducts handler)
{
    Json request = CreateSessionRequest("getProducts");
    SetIfGiven(request, "tkskus", tkskus);
    SetIfGiven(request, "atTime", atDate);
    return server.SendSessionRequest(request, ReadingList(handler, "products", Product::FromBSONResponse));
}

int AmbervaultSession::ApplyPurchase(const MarketplaceType& marketType, const Json& data, OnExecuteActionSet handler)
{
    return server.SendSessionRequest(CreateRequest("applyPurchase", {{"market", marketType.value}, {"data", data}}),
                                     Reading(handler, ActionSetResult::FromBSONResponse));
}

int AmbervaultSession::ApplyPurchaseGoogle(const std::string& purchaseData, const std::string& signature,
                                           OnExecuteActionSet handler)
{
    return ApplyPurchase(MarketplaceType::Google,
                         Json::Object{{"purchaseData", purchaseData}, {"signature", signature}}, handler);
}

int AmbervaultSession::ApplyPurchaseITunes(const std::string& receipt, bool requiresEncoding,
                                           const std::optional<std::string>& expectedProductID,
                                           OnExecuteActionSet handler)
{
    Json data = Json::Object{{"receipt", receipt}, {"requiresEncoding", requiresEncoding}};
    SetIfGiven(data, "expected_product_id", expectedProductID);
    return ApplyPurchase(MarketplaceType::iTunes, data, handler);
}

int AmbervaultSession::ApplyPurchaseAmazon(const std::string& purchaseToken, const std::string& amazonUserId,
                                           OnExecuteActionSet handler)
{
    return ApplyPurchase(MarketplaceType::Amazon,
                         Json::Object{{"purchaseToken", purchaseToken}, {"userid", amazonUserId}}, handler);
}

int AmbervaultSession::ApplyPurchaseAmbervault(const std::string& purchaseSku, OnExecuteActionSet handler)
{
    return ApplyPurchase(MarketplaceType::Ambervault, Json::Object{{"sku", purchaseSku}}, handler);
}

int AmbervaultSession::LinkAccount(const Json& request, OnComplete handler)
{
    return server.SendSessionRequestSecure(request, Completing(handler));
}

int AmbervaultSession::Link(const AuthenticationMethod& method, const std::string& id, const std::string& authKey,
                            const Json::Object& extras, OnComplete handler)
{
    Json request = CreateRequest("linkAccount", {{"method", method.value}, {"userId", id}, {"authKey", authKey}});
    for (const auto& [key, value] : extras)
        request[key] = value;
    return LinkAccount(request, handler);
}

int AmbervaultSession::LinkAccountTKID(const std::string& username, const std::string& emailAddress,
                                       const std::string& userToken, OnComplete handler)
{
    return Link(AuthenticationMethod::Tarnwick, username, userToken, {{"email", emailAddress}}, handler);
}

int AmbervaultSession::LinkAccountRave(const std::string& socialId, const std::string& accessToken,
                                       const std::string& raveAppId, const std::string& displayName, OnComplete handler)
{
    return Link(AuthenticationMethod::Zozi, socialId, accessToken,
                {{"raveAppId", raveAppId}, {"raveUserDesc", displayName}}, handler);
}

int AmbervaultSession::LinkAccountFacebook(const std::string& facebookId, const std::string& accessToken,
                                           const std::string& userName, OnComplete handler)
{
    return Link(AuthenticationMethod::Facebook, facebookId, accessToken, {{"username", userName}}, handler);
}

int AmbervaultSession::LinkAccountGameCenter(const std::string& playerId, const std::string& alias, OnComplete handler)
{
    return Link(AuthenticationMethod::GameCenter, playerId, AmbervaultServer::HashGameCenterId(playerId),
                {{"username", alias}}, handler);
}

int AmbervaultSession::LinkAccountDAID(const std::string& deviceAccountId, OnComplete handler)
{
    return Link(AuthenticationMethod::DeviceId, deviceAccountId, AmbervaultServer::HashDeviceId(deviceAccountId), {},
                handler);
}

int AmbervaultSession::UnlinkAccount(const AuthenticationMethod& authMethod, OnComplete handler)
{
    return server.SendSessionRequestSecure(CreateRequest("unlinkAccount", {{"method", authMethod.value}}),
                                           Completing(handler));
}

int AmbervaultSession::AdoptAccount(const std::string& sourceAccountId, const AuthenticationMethod& sourceAuthMethod,
                                    const std::string& sourceAuthKeyFirst, const std::string& sourceAuthKeySecond,
                                    bool isTakeOverId, OnComplete handler)
{
    const Json request = CreateRequest("adoptAccount", {{"srcAccountId", sourceAccountId},
                                                        {"auth", sourceAuthMethod.value},
                                                        {"authKey", sourceAuthKeyFirst},
                                                        {"secondAuthKey", sourceAuthKeySecond},
                                                        {"isTakeOverId", isTakeOverId}});
    return server.SendSessionRequestSecure(request, Completing(handler));
}

int AmbervaultSession::AdoptAccountRave(const std::string& socialId, const std::string& raveUserToken,
                                        const std::string& raveAppId, bool isTakeOverId, OnComplete handler)
{
    return AdoptAccount(socialId, AuthenticationMethod::Zozi, raveUserToken, raveAppId, isTakeOverId, handler);
}

int AmbervaultSession::FindFriends(const OptionalIds& viveRus, const OptionalIds& gameCenterIds,
                                   const OptionalIds& facebookIds, OnFindFriends handler)
{
    Json request = CreateSessionRequest("findFriends");
    SetIfGiven(request, "rave", viveRus);
    SetIfGiven(request, "gamecenter", gameCenterIds);
    SetIfGiven(request, "facebook", facebookIds);
    return server.SendSessionRequest(request, [handler](const Json& reply, std::exception_ptr error) {
        const auto read = [&](const char* key) {
            return error ? Players() : Ambervault::Player::FromBSONArrayResponse(reply.At(key));
        };
        handler(read("players"), read("nonplayers"), error);
    });
}

int AmbervaultSession::LoadFriendData(const AccountIds& accounts, const OptionalIds& dataIds,
                                      const OptionalIds& itemIds, OnLoadFriendData handler)
{
    return LoadFriendDataForGameSince(accounts, {}, dataIds, itemIds, {}, handler);
}

int AmbervaultSession::LoadFriendDataSince(const AccountIds& accounts, const OptionalIds& dataIds,
                                           const OptionalIds& itemIds, DateTime since, OnLoadFriendData handler)
{
    return LoadFriendDataForGameSince(accounts, {}, dataIds, itemIds, since, handler);
}

int AmbervaultSession::LoadFriendDataForGame(const AccountIds& accounts, const std::string& gameName,
                                             const OptionalIds& dataIds, const OptionalIds& itemIds,
                                             OnLoadFriendData handler)
{
    return LoadFriendDataForGameSince(accounts, gameName, dataIds, itemIds, {}, handler);
}

int AmbervaultSession::LoadFriendDataForGameSince(const AccountIds& accounts,
                                                  const std::optional<std::string>& gameName,
                                                  const OptionalIds& dataIds, const OptionalIds& itemIds,
                                                  OptionalDate since, OnLoadFriendData handler)
{
    Json request = CreateRequest("loadFriendData", {{"friendAccounts", Write(accounts)}});
    SetIfGiven(request, "gameName", gameName);
    SetIfGiven(request, "since", since);
    SetIfGiven(request, "keys", dataIds);
    SetIfGiven(request, "iemIds", itemIds); // Spelt as the backend spells it.
    return server.SendSessionRequest(request, ReadingList(handler, "friends", Ambervault::Player::FromBSONResponse));
}

} // namespace glimmets
