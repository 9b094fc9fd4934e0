/*
 * Sends the liberation map's four requests to the game server and passes each reply to the
 * caller's delegate. Each method of the service wraps that delegate, builds one of the local
 * transaction classes around it and the server handle, and gives the transaction to
 * NetworkManager. A transaction names its endpoint and the types it sends and receives, while the
 * Describe functions tie the fields of those types to their names in the messages. The event
 * request differs in that its payload gains an end time on this side, worked out from the clock.
 */
#include "game/maps/liberation/LiberationService.h"

#include "engine/core/Clock.h"
#include "game/net/NetworkManager.h"
#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{

namespace LiberationServer
{
namespace
{
// Used by three of the four requests; GetTileStateSummaries passes default flags instead.
constexpr TransactionFlags withDialog{.triggersUI = true, .canCancelOnFail = true};
// 9.2 days are 9 days, 4 hours and 48 minutes. The response has no end time, so this constant
// stands in for one.
constexpr double eventDays = 9.2;
/// To the second, without a zone.
constexpr std::string_view localTimeFormat = "s";

/// A request that is cancelled calls nobody.
template <class Payload>
Delegate<void(const std::optional<Payload>&)> UnlessCancelled(Delegate<void(const Payload&)> onFinished)
{
    // The delegate is captured by copy, so it lives as long as the transaction's callback. An
    // absent reply ends here, which lets the service's callers take a plain payload instead of an
    // optional one.
    return [onFinished](const std::optional<Payload>& reply) {
        if (reply)
            onFinished(*reply);
    };
}

// This one overrides AdaptResponse because its payload holds a field that the response lacks. The
// payloads of the other three have a constructor that takes the response alone.
class GetEventDataTransaction
    : public GameServerGetTransactionBase<GetEventDataResponse, std::optional<GetEventDataResponsePayload>>
{
public:
    using GameServerGetTransactionBase::GameServerGetTransactionBase;

private:
    std::string RequestEndpoint() const override { return "liberationMap/getEventData"; }
    std::optional<GetEventDataResponsePayload> AdaptResponse(const GetEventDataResponse& response) override
    {
        // The clock is read when the response is adapted, not when the request is made, so asking
        // again moves the end later. A response adapted on a Monday at 10:00 gives an end at 14:48
        // on the Wednesday of the next week.
        const DateTime end = Clock::Now().AddDays(eventDays);
        return GetEventDataResponsePayload{response.DisplayTitle, end.ToString(localTimeFormat),
                                           response.AllTilesHexPositions};
    }
};

// The template arguments are, in order, what is sent, what comes back and what the callback gets;
// the last is optional so that it can be absent.
class GetTileDetailsTransaction : public GameServerPostTransactionBase<GetTilesRequest, GetTileDetailsResponse,
                                                                       std::optional<GetTileDetailsResponsePayload>>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "liberationMap/getTileDetails"; }
};

class GetTileStateSummariesTransaction
    : public GameServerPostTransactionBase<GetTilesRequest, GetTileStateSummariesResponse,
                                           std::optional<GetTileStateSummariesResponsePayload>>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "liberationMap/getTileStateSummaries"; }
};

class EndBattleTransaction
    : public GameServerPostTransactionBase<EndBattleRequest, EndBattleResponse, std::optional<EndBattleResponsePayload>>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "liberationMap/endBattle"; }
};
} // namespace

// The quoted names belong to the message format. Renaming a member must leave its string as it is,
// or the two sides no longer agree.
void GetTilesRequest::Describe(Type<GetTilesRequest>& type)
{
    type.Field("HexPositions", &GetTilesRequest::HexPositions);
}

void TileDetailDTO::Describe(Type<TileDetailDTO>& type)
{
    type.Field("HexPosition", &TileDetailDTO::HexPosition);
    type.Field("ModelID", &TileDetailDTO::ModelID);
    type.Field("ElementID", &TileDetailDTO::ElementID);
    type.Field("NationID", &TileDetailDTO::NationID);
}

void TileStateSummaryDTO::Describe(Type<TileStateSummaryDTO>& type)
{
    type.Field("HexPosition", &TileStateSummaryDTO::HexPosition);
    type.Field("NationID", &TileStateSummaryDTO::NationID);
}

void EndBattleRequest::Describe(Type<EndBattleRequest>& type)
{
    type.Field("HexPosition", &EndBattleRequest::HexPosition);
    type.Field("CurrentPlayerIsWinner", &EndBattleRequest::CurrentPlayerIsWinner);
}

void GetEventDataResponse::Describe(Type<GetEventDataResponse>& type)
{
    type.Field("DisplayTitle", &GetEventDataResponse::DisplayTitle);
    type.Field("AllTilesHexPositions", &GetEventDataResponse::AllTilesHexPositions);
}

void GetTileDetailsResponse::Describe(Type<GetTileDetailsResponse>& type)
{
    type.Field("TileDetails", &GetTileDetailsResponse::TileDetails);
}

void GetTileStateSummariesResponse::Describe(Type<GetTileStateSummariesResponse>& type)
{
    type.Field("TileStateSummaries", &GetTileStateSummariesResponse::TileStateSummaries);
}

void EndBattleResponse::Describe(Type<EndBattleResponse>& type)
{
    type.Field("CurrentPlayerIsWinner", &EndBattleResponse::CurrentPlayerIsWinner);
    type.Field("TileStateSummary", &EndBattleResponse::TileStateSummary);
}

void LiberationService::GetEventData(OnReply<GetEventDataResponsePayload> onFinished)
{
    NetworkManager::AddTransaction(std::make_shared<GetEventDataTransaction>(server, UnlessCancelled(onFinished)),
                                   withDialog);
}

// The positions are copied into the request, so the caller's list need not outlive this call. An
// empty list is sent as it stands and is not widened to the whole map here.
void LiberationService::GetTileDetails(OnReply<GetTileDetailsResponsePayload> onFinished,
                                       const std::vector<HexPosition>& tilePositions)
{
    NetworkManager::AddTransaction(std::make_shared<GetTileDetailsTransaction>(server, GetTilesRequest{tilePositions},
                                                                               UnlessCancelled(onFinished)),
                                   withDialog);
}

void LiberationService::GetTileStateSummaries(OnReply<GetTileStateSummariesResponsePayload> onFinished,
                                              const std::vector<HexPosition>& tilePositions)
{
    NetworkManager::AddTransaction(std::make_shared<GetTileStateSummariesTransaction>(
                                       server, GetTilesRequest{tilePositions}, UnlessCancelled(onFinished)),
                                   {});
}

// The reply has its own winner flag and the tile's state, so the callback can work from those
// without remembering what was sent.
void LiberationService::EndBattle(OnReply<EndBattleResponsePayload> onFinished, HexPosition hexPosition,
                                  bool currentPlayerIsWinner)
{
    NetworkManager::AddTransaction(
        std::make_shared<EndBattleTransaction>(server, EndBattleRequest{hexPosition, currentPlayerIsWinner},
                                               UnlessCancelled(onFinished)),
        withDialog);
}
} // namespace LiberationServer

} // namespace glimmets
