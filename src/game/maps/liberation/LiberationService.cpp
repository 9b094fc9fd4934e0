#include "game/maps/liberation/LiberationService.h"

#include "game/net/NetworkManager.h"
#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{

namespace LiberationServer
{
namespace
{
constexpr TransactionFlags withDialog{.triggersUI = true, .canCancelOnFail = true};

template <class Base>
class LiberationTransaction : public Base
{
public:
    template <class... Arguments>
    explicit LiberationTransaction(const char* name, Arguments... arguments) : Base(std::move(arguments)...), name(name)
    {
    }

private:
    std::string RequestEndpoint() const override { return "liberationMap/" + name; }

    std::string name;
};

template <class Response>
Delegate<void(const std::optional<Response>&)> UnlessCancelled(Delegate<void(const Response&)> onFinished)
{
    return [onFinished](const std::optional<Response>& reply) {
        if (reply)
            onFinished(*reply);
    };
}

template <class Request, class Response>
void Post(const Handle<GlimmetServer>& server, const char* name, Request request,
          Delegate<void(const Response&)> onFinished, TransactionFlags flags)
{
    using Transaction =
        LiberationTransaction<GameServerPostTransactionBase<Request, Response, std::optional<Response>>>;
    NetworkManager::AddTransaction(
        std::make_shared<Transaction>(name, server, std::move(request), UnlessCancelled(onFinished)), flags);
}
} // namespace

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

void LiberationService::GetEventData(OnReply<GetEventDataResponse> onFinished)
{
    using Transaction =
        LiberationTransaction<GameServerGetTransactionBase<GetEventDataResponse, std::optional<GetEventDataResponse>>>;
    NetworkManager::AddTransaction(std::make_shared<Transaction>("getEventData", server, UnlessCancelled(onFinished)),
                                   withDialog);
}

void LiberationService::GetTileDetails(OnReply<GetTileDetailsResponse> onFinished,
                                       const std::vector<HexPosition>& tilePositions)
{
    Post(server, "getTileDetails", GetTilesRequest{tilePositions}, onFinished, withDialog);
}

void LiberationService::GetTileStateSummaries(OnReply<GetTileStateSummariesResponse> onFinished,
                                              const std::vector<HexPosition>& tilePositions)
{
    Post(server, "getTileStateSummaries", GetTilesRequest{tilePositions}, onFinished, {});
}

void LiberationService::EndBattle(OnReply<EndBattleResponse> onFinished, HexPosition hexPosition,
                                  bool currentPlayerIsWinner)
{
    Post(server, "endBattle", EndBattleRequest{hexPosition, currentPlayerIsWinner}, onFinished, withDialog);
}
} // namespace LiberationServer

} // namespace glimmets
