/*
 * Sends two account requests to the game server and turns the replies into the payloads that
 * callers see. Each request pairs a request and a response struct, whose Describe registers the
 * field names, with a transaction that names the endpoint and adapts the reply. PlayerDataService
 * builds the transaction and queues it with NetworkManager, so both calls return at once and the
 * result comes through onFinished.
 */
#include "game/net/account/PlayerDataService.h"

#include "game/data/Database.h"
#include "game/net/NetworkManager.h"
#include "game/profile/tables/PlayerLevelDatabaseItem.h"

namespace glimmets
{
namespace
{

struct GetComparisonDataRequest : TransactionRequestBase
{
    static void Describe(Type<GetComparisonDataRequest>& type)
    {
        type.Field("viveRU", &GetComparisonDataRequest::viveRU);
    }

    std::string viveRU;
};

struct ProfileSummaryDTO
{
    static void Describe(Type<ProfileSummaryDTO>& type)
    {
        type.Field("xp", &ProfileSummaryDTO::xp);
        type.Field("hardCurrency", &ProfileSummaryDTO::hardCurrency);
        type.Field("softCurrency", &ProfileSummaryDTO::softCurrency);
    }

    int xp = 0;
    int hardCurrency = 0;
    int softCurrency = 0;
};

struct GetComparisonDataResponse : TransactionResponseBase
{
    static void Describe(Type<GetComparisonDataResponse>& type)
    {
        type.Field("profileSummary", &GetComparisonDataResponse::profileSummary);
    }

    // Stays empty when the reply carries no summary, which AdaptResponse takes to mean that the
    // account has no data.
    std::optional<ProfileSummaryDTO> profileSummary;
};

class GetComparisonDataTransaction
    : public GameServerPostTransactionBase<GetComparisonDataRequest, GetComparisonDataResponse,
                                           PlayerDataService::Comparison>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "auth/getProfileData"; }

    // The returned optional always holds a payload, even for an account without data: then
    // AccountExists is false and the figures stay 0. Callers can thus tell a missing account from
    // a cancelled request, which gives an empty optional.
    PlayerDataService::Comparison AdaptResponse(const GetComparisonDataResponse& response) override
    {
        GetComparisonDataResponsePayload payload;
        if (const auto& summary = response.profileSummary)
        {
            payload.AccountExists = true;
            // The server sends experience, not a level; the level is looked up in the local level
            // table, so that item has to be obtainable from the Database by now.
            payload.Level = Database::Instance().GetItem<PlayerLevelDatabaseItem>().GetCurrentLevel(summary->xp).level;
            payload.HardCurrency = summary->hardCurrency;
            payload.SoftCurrency = summary->softCurrency;
        }
        return payload;
    }
};

struct MigrateAccountRequest : TransactionRequestBase
{
    static void Describe(Type<MigrateAccountRequest>& type)
    {
        type.Field("AuthenticatedRaveToken", &MigrateAccountRequest::AuthenticatedRaveToken);
        type.Field("AnonymousViveRu", &MigrateAccountRequest::AnonymousViveRu);
        type.Field("AuthenticatedViveRu", &MigrateAccountRequest::AuthenticatedViveRu);
    }

    std::string AuthenticatedRaveToken;
    std::string AnonymousViveRu;
    std::string AuthenticatedViveRu;
};

struct MigrateAccountResponse : TransactionResponseBase
{
    static void Describe(Type<MigrateAccountResponse>& type)
    {
        type.Field("ResultingAccountID", &MigrateAccountResponse::ResultingAccountID);
        type.Field("AccountWasAlreadyAssociated", &MigrateAccountResponse::AccountWasAlreadyAssociated);
    }

    std::string ResultingAccountID;
    bool AccountWasAlreadyAssociated = false;
};

class MigrateAccountTransaction
    : public GameServerPostTransactionBase<MigrateAccountRequest, MigrateAccountResponse, MigrateAccountResponsePayload>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "auth/migrateAccount"; }

    MigrateAccountResponsePayload AdaptResponse(const MigrateAccountResponse& response) override
    {
        // The leading {} fills the base class; the other values follow the payload's declaration
        // order.
        return {{}, response.ResultingAccountID, response.AccountWasAlreadyAssociated};
    }
};

} // namespace

void PlayerDataService::GetComparisonDataForAccount(const std::string& viveRU,
                                                    Delegate<void(const Comparison&)> onFinished)
{
    // Failure may be cancelled here, which is why Comparison is optional. MigrateAccount sets no
    // such option, and its payload has no cancelled state.
    NetworkManager::AddTransaction(std::make_shared<GetComparisonDataTransaction>(
                                       server, GetComparisonDataRequest{{}, viveRU}, std::move(onFinished)),
                                   {.triggersUI = true, .canCancelOnFail = true});
}

void PlayerDataService::MigrateAccount(const std::string& anonymousViveRu, const std::string& authenticatedViveRu,
                                       const std::string& authenticatedRaveToken,
                                       Delegate<void(const MigrateAccountResponsePayload&)> onFinished)
{
    // The token comes first here but last in the parameter list. All three are strings, so the
    // compiler would not notice a swapped order.
    const MigrateAccountRequest request{{}, authenticatedRaveToken, anonymousViveRu, authenticatedViveRu};
    NetworkManager::AddTransaction(std::make_shared<MigrateAccountTransaction>(server, request, std::move(onFinished)),
                                   {.triggersUI = true, .showConnectionWait = true});
}

} // namespace glimmets
