#pragma once

#include "game/publisher/backend/GameConfiguration.h"
#include "game/publisher/backend/Player.h"
#include "game/publisher/backend/Product.h"

namespace glimmets
{

class AmbervaultServer;

namespace Ambervault
{
/// With an error, the result is empty.
template <class T>
using OnResult = Delegate<void(const T& result, std::exception_ptr error)>;
using OnServerReply = OnResult<Json>;
using OnRequestComplete = Delegate<void(std::exception_ptr error)>;
} // namespace Ambervault

struct AuthenticationMethod
{
    const char* name;
    /// What is sent.
    const char* value;

    static const AuthenticationMethod DeviceId, Tarnwick, Zozi, Facebook, GameCenter;
};

/// One player's session with the backend, with a method for each call. Each answers the request's id at once and
/// its handler later; a reply that cannot be read is logged, and its handler is not called.
class AmbervaultSession : public Tracked
{
public:
    using Ids = std::vector<std::string>;
    using AccountIds = std::vector<int>;
    using ItemChanges = std::vector<VirtualItemChange>;
    using Players = std::vector<Ambervault::Player>;
    using OptionalIds = std::optional<Ids>;
    using OptionalDate = std::optional<DateTime>;

    using OnComplete = Ambervault::OnRequestComplete;
    using OnLoadConfigurations = Ambervault::OnResult<std::vector<GameConfiguration>>;
    using OnLoadData = Ambervault::OnResult<GameDataList>;
    using OnLoadItems = Ambervault::OnResult<std::vector<VirtualItem>>;
    using OnChangeItems = OnLoadItems;
    using OnLoadActionSet = Ambervault::OnResult<std::vector<ActionSet>>;
    using OnExecuteActionSet = Ambervault::OnResult<ActionSetResult>;
    using OnLoadProducts = Ambervault::OnResult<std::vector<Product>>;
    using OnLoadItemRechargeRate = Ambervault::OnResult<std::vector<RechargeRate>>;
    using OnLoadItemInfo = Ambervault::OnResult<std::vector<VirtualItemInfo>>;
    using OnFindFriends = Delegate<void(const Players& players, const Players& nonPlayers, std::exception_ptr error)>;
    using OnLoadFriendData = Ambervault::OnResult<Players>;

    static constexpr const char* RequestIDKey = "reqID";

    /// From the reply to a start or resume.
    AmbervaultSession(AmbervaultServer& server, const Json& reply);

    /// The backend's clock, as of now.
    DateTime GameTime() const;
    void SetGameTime(DateTime time);

    /// The envelope of a call, under the next request id.
    Json CreateSessionRequest(const std::string& api);
    bool CanResendRequest(int requestId) const;
    void ResendRequest(int requestId);
    int Ping(OnComplete handler);

    // Configurations
    int LoadConfigurationAll(OnLoadConfigurations handler) { return LoadConfigurationIdsSince({}, {}, handler); }
    int LoadConfigurationIds(const Ids& ids, OnLoadConfigurations handler)
    {
        return LoadConfigurationIdsSince(ids, {}, handler);
    }
    int LoadConfigurationAllSince(DateTime since, OnLoadConfigurations handler)
    {
        return LoadConfigurationIdsSince({}, since, handler);
    }
    int LoadConfigurationIdsSince(const OptionalIds& ids, OptionalDate since, OnLoadConfigurations handler);

    // Saved data
    int LoadDataAll(OnLoadData handler) { return LoadDataIdsSince({}, {}, handler); }
    int LoadDataIds(const Ids& ids, OnLoadData handler) { return LoadDataIdsSince(ids, {}, handler); }
    int LoadDataAllSince(DateTime since, OnLoadData handler) { return LoadDataIdsSince({}, since, handler); }
    int LoadDataIdsSince(const OptionalIds& ids, OptionalDate since, OnLoadData handler);
    int SaveData(std::shared_ptr<GameDataBase> gameData, OnComplete handler)
    {
        return SaveDataArray({gameData}, handler);
    }
    int SaveDataArray(const GameDataList& data, OnComplete handler);
    int ClearDataIds(const Ids& ids, OnComplete handler);

    // Items
    int LoadItemAll(OnLoadItems handler) { return LoadItemIdsSince({}, {}, handler); }
    int LoadItemIds(const Ids& ids, OnLoadItems handler) { return LoadItemIdsSince(ids, {}, handler); }
    int LoadItemAllSince(DateTime since, OnLoadItems handler) { return LoadItemIdsSince({}, since, handler); }
    int LoadItemIdsSince(const OptionalIds& ids, OptionalDate since, OnLoadItems handler);
    int LoadItemRechargeRate(const Ids& ids, OnLoadItemRechargeRate handler);
    int LoadItemInfo(const Ids& itemNames, OnLoadItemInfo handler);
    int ChangeItems(const ItemChanges& changes, bool withLimits, OnChangeItems handler);
    int ChangeItem(const std::string& id, int amount, const std::string& reason,
                   VirtualItemTransactionType transactType, bool withLimits, OnChangeItems handler);
    int AddItem(const std::string& id, int amount, const std::string& reason, bool withLimits, OnChangeItems handler);
    int SubtractItem(const std::string& id, int amount, const std::string& reason, bool withLimits,
                     OnChangeItems handler);
    int InitializeItem(const std::string& id, int amount, const std::string& reason, bool withLimits,
                       OnChangeItems handler);
    int ChangeItemsAndSaveData(const std::optional<ItemChanges>& changes, const std::optional<GameDataList>& data,
                               bool withLimits, OnChangeItems handler);

    // Action sets; without names, all of them.
    int LoadActionSet(const Ids& names, bool withMetaData, OnLoadActionSet handler);
    int LoadAllActionSets(bool withMetaData, OnLoadActionSet handler)
    {
        return LoadActionSet({}, withMetaData, handler);
    }
    int ExecuteActionSet(const std::string& name, const std::string& reason, OnExecuteActionSet handler);

    // Products and purchases
    int LoadProductsAll(OnLoadProducts handler) { return LoadProductsByTKSKUAtDate({}, {}, handler); }
    int LoadProductsAllAtDate(DateTime atDate, OnLoadProducts handler)
    {
        return LoadProductsByTKSKUAtDate({}, atDate, handler);
    }
    int LoadProductsByTKSKU(const Ids& tkskus, OnLoadProducts handler)
    {
        return LoadProductsByTKSKUAtDate(tkskus, {}, handler);
    }
    int LoadProductsByTKSKUAtDate(const OptionalIds& tkskus, OptionalDate atDate, OnLoadProducts handler);
    int ApplyPurchase(const MarketplaceType& marketType, const Json& data, OnExecuteActionSet handler);
    int ApplyPurchaseGoogle(const std::string& purchaseData, const std::string& signature, OnExecuteActionSet handler);
    int ApplyPurchaseITunes(const std::string& receipt, bool requiresEncoding,
                            const std::optional<std::string>& expectedProductID, OnExecuteActionSet handler);
    int ApplyPurchaseAmazon(const std::string& purchaseToken, const std::string& amazonUserId,
                            OnExecuteActionSet handler);
    int ApplyPurchaseAmbervault(const std::string& purchaseSku, OnExecuteActionSet handler);

    // Linked accounts
    int LinkAccount(const Json& request, OnComplete handler);
    int LinkAccountTKID(const std::string& username, const std::string& emailAddress, const std::string& userToken,
                        OnComplete handler);
    int LinkAccountRave(const std::string& socialId, const std::string& accessToken, const std::string& raveAppId,
                        const std::string& displayName, OnComplete handler);
    int LinkAccountFacebook(const std::string& facebookId, const std::string& accessToken, const std::string& userName,
                            OnComplete handler);
    int LinkAccountGameCenter(const std::string& playerId, const std::string& alias, OnComplete handler);
    int LinkAccountDAID(const std::string& deviceAccountId, OnComplete handler);
    int UnlinkAccount(const AuthenticationMethod& authMethod, OnComplete handler);
    int AdoptAccount(const std::string& sourceAccountId, const AuthenticationMethod& sourceAuthMethod,
                     const std::string& sourceAuthKeyFirst, const std::string& sourceAuthKeySecond, bool isTakeOverId,
                     OnComplete handler);
    int AdoptAccountRave(const std::string& socialId, const std::string& raveUserToken, const std::string& raveAppId,
                         bool isTakeOverId, OnComplete handler);

    // Friends
    int FindFriends(const OptionalIds& viveRus, const OptionalIds& gameCenterIds, const OptionalIds& facebookIds,
                    OnFindFriends handler);
    int FindFriendsRave(const Ids& ids, OnFindFriends handler) { return FindFriends(ids, {}, {}, handler); }
    int FindFriendsGameCenter(const Ids& ids, OnFindFriends handler) { return FindFriends({}, ids, {}, handler); }
    int FindFriendsFacebook(const Ids& ids, OnFindFriends handler) { return FindFriends({}, {}, ids, handler); }
    int LoadFriendData(const AccountIds& accounts, const OptionalIds& dataIds, const OptionalIds& itemIds,
                       OnLoadFriendData handler);
    int LoadFriendDataSince(const AccountIds& accounts, const OptionalIds& dataIds, const OptionalIds& itemIds,
                            DateTime since, OnLoadFriendData handler);
    int LoadFriendDataForGame(const AccountIds& accounts, const std::string& gameName, const OptionalIds& dataIds,
                              const OptionalIds& itemIds, OnLoadFriendData handler);
    int LoadFriendDataForGameSince(const AccountIds& accounts, const std::optional<std::string>& gameName,
                                   const OptionalIds& dataIds, const OptionalIds& itemIds, OptionalDate since,
                                   OnLoadFriendData handler);

    int playSessionNum = 0;
    std::string accountId;
    /// `accountId` as a number.
    int userId = 0;
    std::string tkid;
    std::string viveRu;
    std::string fbuid;
    std::string gameCenterId;
    std::string daid;

private:
    Json CreateRequest(const std::string& api, const Json::Object& members);
    Json CreateLoadRequest(const std::string& api, const char* idsKey, const OptionalIds& ids, OptionalDate since);
    int Link(const AuthenticationMethod& method, const std::string& id, const std::string& authKey,
             const Json::Object& extras, OnComplete handler);

    AmbervaultServer& server;
    std::string sessionId;
    int sessionKey = 0;
    DateTime gameTime;
    DateTime gameTimeSetAt;
    int nextRequestID = 0;
};

} // namespace glimmets
