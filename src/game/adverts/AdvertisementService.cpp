/*
 * Builds the advert requests and hands them to NetworkManager as transactions. Each transaction
 * names its endpoint, and those that fetch adverts turn the server's response into the payload the
 * caller's delegate receives. Fetching adverts is expendable and discarded on failure, whereas
 * copying an account involves the player and reports whether it was accepted.
 */
#include "game/adverts/AdvertisementService.h"

#include "game/net/NetworkManager.h"
#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{

namespace
{

struct RetrieveAdvertisementEventsResponse : TransactionResponseBase
{
    static void Describe(Type<RetrieveAdvertisementEventsResponse>& type)
    {
        // The text is the field's name in the server's data, so it must not change along with the
        // member alone.
        type.Field("eventIds", &RetrieveAdvertisementEventsResponse::eventIds);
    }

    std::vector<std::string> eventIds;
};

class RetrieveAdvertisementEventsTransaction
    : public GameServerGetTransactionBase<RetrieveAdvertisementEventsResponse,
                                          RetrieveAdvertisementEventsResponsePayload>
{
public:
    using GameServerGetTransactionBase::GameServerGetTransactionBase;

private:
    std::string RequestEndpoint() const override { return "advertisement/retrieveAdvertisementEventIds"; }
    RetrieveAdvertisementEventsResponsePayload AdaptResponse(
        const RetrieveAdvertisementEventsResponse& response) override
    {
        // Filled by position: the empty braces are the base, then come success and the ids.
        // Reordering the payload's fields would break this.
        return {{}, true, response.eventIds};
    }
};

struct RequestNewAdvertisementRequest : TransactionRequestBase
{
    static void Describe(Type<RequestNewAdvertisementRequest>& type)
    {
        type.Field("reason", &RequestNewAdvertisementRequest::reason);
        type.Field("virtualItemPrefix", &RequestNewAdvertisementRequest::virtualItemPrefix);
    }

    std::string reason;
    // Carries the location that the advert is requested for, such as "HERO".
    std::string virtualItemPrefix;
};

struct RequestNewAdvertisementResponse : TransactionResponseBase
{
    static void Describe(Type<RequestNewAdvertisementResponse>& type)
    {
        type.Field("assetID", &RequestNewAdvertisementResponse::assetID);
        type.Field("virtualItemID", &RequestNewAdvertisementResponse::virtualItemID);
    }

    // Optional, so that a response without an advert can be told from one with it until
    // AdaptResponse flattens both.
    std::optional<std::string> assetID;
    std::optional<std::string> virtualItemID;
};

class RequestNewAdvertisementTransaction
    : public GameServerPostTransactionBase<RequestNewAdvertisementRequest, RequestNewAdvertisementResponse,
                                           RequestNewAdvertisementResponsePayload>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "advertisement/requestNewAdvertisement"; }
    RequestNewAdvertisementResponsePayload AdaptResponse(const RequestNewAdvertisementResponse& response) override
    {
        // A missing id becomes an empty string while success stays true. AdvertManager therefore
        // checks assetID as well as success before it stores anything.
        return {{}, true, response.assetID.value_or(""), response.virtualItemID.value_or("")};
    }
};

struct CopyAccountToPlayerRequest : TransactionRequestBase
{
    static void Describe(Type<CopyAccountToPlayerRequest>& type)
    {
        type.Field("reason", &CopyAccountToPlayerRequest::reason);
        type.Field("sourceAccountID", &CopyAccountToPlayerRequest::sourceAccountID);
    }

    std::string reason;
    int sourceAccountID = 0;
};

// The reply carries nothing beyond the basic response, so no AdaptResponse is needed here.
class CopyAccountToPlayerTransaction
    : public GameServerPostTransactionBase<CopyAccountToPlayerRequest, BasicResponse, BasicResponsePayload>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "advertisement/copyAccountToPlayer"; }
};

// Marks the transaction before queuing it, so the setting is in place by the time NetworkManager
// handles it. The result of AddTransaction is dropped, so callers do not learn whether it was
// taken.
void AddExpendable(const std::shared_ptr<ITransaction>& transaction)
{
    transaction->SetDiscardOnFailure(true);
    NetworkManager::AddTransaction(transaction);
}

} // namespace

void AdvertisementService::RetrieveAdvertisementEvents(
    Delegate<void(const RetrieveAdvertisementEventsResponsePayload&)> onFinished)
{
    AddExpendable(std::make_shared<RetrieveAdvertisementEventsTransaction>(server, std::move(onFinished)));
}

void AdvertisementService::RequestNewAdvertisement(
    Delegate<void(const RequestNewAdvertisementResponsePayload&)> onFinished, const std::string& eventId)
{
    // Also filled by position: base, reason, then virtualItemPrefix. For the location "HERO" the
    // server receives that text as the prefix and the fixed phrase as the reason.
    const RequestNewAdvertisementRequest request{{}, "Advertisement request", eventId};
    AddExpendable(std::make_shared<RequestNewAdvertisementTransaction>(server, request, std::move(onFinished)));
}

bool AdvertisementService::CopyAccountToPlayer(Delegate<void(const BasicResponsePayload&)> onFinished,
                                               const std::string& reason, int sourceAccountID)
{
    const CopyAccountToPlayerRequest request{{}, reason, sourceAccountID};
    // Does not go through AddExpendable, because the player is waiting for this one: it triggers
    // the UI and can be cancelled if it fails. The returned value tells only whether the request
    // was accepted, and the outcome of the copy comes through onFinished.
    return NetworkManager::AddTransaction(
        std::make_shared<CopyAccountToPlayerTransaction>(server, request, std::move(onFinished)),
        {.triggersUI = true, .canCancelOnFail = true});
}

} // namespace glimmets
