#include "game/maps/liberation/Liberation.h"

#include "engine/core/Clock.h"
#include "game/heroes/SquadManager.h"
#include "game/maps/liberation/FakeServer.h"
#include "game/net/NetworkManager.h"

namespace glimmets
{

namespace LiberationServer
{
namespace
{
constexpr double eventDays = 9.2;

LiberationService& Server()
{
    return *NetworkManager::liberationService();
}
} // namespace

MapService::MapService(Broker& broker) : broker(broker)
{
    using ServerMessage::GetDefendersDataResponse;
    broker.RegisterServerMessageHandler<GetDefendersDataResponse>(
        {this, [this](const GetDefendersDataResponse& message) {
             for (const auto& [position, garrison] : message.Defenders)
                 ChangeTile(position, [&](TileData& tile) { tile.Defenders = garrison; });
         }});
}

TileDataProvider* MapService::GetTileDataProvider(HexPosition position) const
{
    const auto found = tileDataProviders.find(position);
    return found == tileDataProviders.end() ? nullptr : found->second.get();
}

void MapService::SetMapGeography(const std::vector<HexPosition>& positions)
{
    AdjustProvidersCollection(positions);
    mapDataProvider.SetData(positions);
    Server().GetTileDetails({this, &MapService::OnTileDetails}, positions);
}

void MapService::AdjustProvidersCollection(const std::vector<HexPosition>& positions)
{
    for (const HexPosition position : positions)
        tileDataProviders.try_emplace(position, std::make_unique<TileDataProvider>(broker, position));
    for (const auto& [position, provider] : tileDataProviders)
        provider->SetData(std::nullopt);
    std::erase_if(tileDataProviders,
                  [&](const auto& entry) { return std::ranges::count(positions, entry.first) == 0; });
}

void MapService::OnTileDetails(const GetTileDetailsResponse& response)
{
    for (const TileDetailDTO& detail : response.TileDetails)
        if (TileDataProvider* provider = GetTileDataProvider(detail.HexPosition))
        {
            const Garrison garrison = FakeServer::Instance().GetDefendersForTile(detail.HexPosition);
            garrison->NationID = detail.NationID;
            provider->SetData(TileData{detail.HexPosition, detail.ModelID, detail.ElementID, garrison});
        }
}

void MapService::OnRequestTileStateSummaries(std::optional<std::vector<HexPosition>> positions)
{
    const auto onReply = [this](const GetTileStateSummariesResponse& response) {
        for (const TileStateSummaryDTO& summary : response.TileStateSummaries)
            ChangeTile(summary.HexPosition, [&](TileData& tile) { tile.Defenders->NationID = summary.NationID; });
    };
    Server().GetTileStateSummaries({this, onReply},
                                   positions.value_or(mapDataProvider.GetData().value_or(std::vector<HexPosition>())));
}

void MapService::ChangeTileOwnership(HexPosition position, const std::string& nationID)
{
    ChangeTile(position, [&](TileData& tile) {
        tile.Defenders->NationID = nationID;
        tile.Defenders->Squads.reset();
    });
}

void MapService::ChangeTile(HexPosition position, const std::function<void(TileData&)>& change) const
{
    TileDataProvider* provider = GetTileDataProvider(position);
    if (!provider || !provider->GetData())
        return;
    TileData tile = *provider->GetData();
    change(tile);
    provider->SetData(std::move(tile));
}

LiberationBattleService::LiberationBattleService(Broker& broker, MapService& map) : map(map)
{
    broker.RegisterServerMessageHandler<ServerMessage::StartBattleResponse>(
        {this, &LiberationBattleService::OnBattleStarted});
}

const BattleStatusData* LiberationBattleService::CurrentLocalBattle() const
{
    return currentSerialNumber ? &*battleHistory.at(*currentSerialNumber).GetData() : nullptr;
}

void LiberationBattleService::OnBattleStarted(const ServerMessage::StartBattleResponse& message)
{
    currentSerialNumber = message.BattleSerialNumber;
    battleHistory[message.BattleSerialNumber].SetData(
        BattleStatusData{message.BattleSerialNumber, message.TilePosition});
    SquadManager& squads = SquadManager::Instance();
    squads.SetCurrentSquadID(ESquadIndex::SizeThree);
    if (!squads.IsSquadReady())
        squads.currentSquad()->TryAssignHeroInFirstUnusedSlot("combo");
}

void LiberationBattleService::RecordLocalBattleResult(bool localPlayerWasVictorious)
{
    Server().EndBattle({this, &LiberationBattleService::OnBattleEnded},
                       Require(CurrentLocalBattle(), "liberation battle").TilePosition, localPlayerWasVictorious);
}

void LiberationBattleService::OnBattleEnded(const EndBattleResponse& response)
{
    using enum BattleStatusData::BattleResult;
    BattleStatusData status = *CurrentLocalBattle();
    status.Result = response.CurrentPlayerIsWinner ? Victory : Defeat;
    status.Rewards = FakeServer::GenerateRandomRewards();
    GetBattleStatusDataProvider(status.SerialNumber).SetData(status);
    map.ChangeTileOwnership(response.TileStateSummary.HexPosition, response.TileStateSummary.NationID);
}

PlayersService::PlayersService(Broker& broker)
{
    broker.RegisterServerMessageHandler<PlayerData>(
        {this, [this](const PlayerData& player) { localPlayerProvider.SetData(player); }});
}

EventService::EventService(MapService& map)
{
    Server().GetEventData(
        {this, [this, &map](const GetEventDataResponse& response) {
             eventDataProvider.SetData(
                 EventData{response.DisplayTitle, Clock::UtcNow().ToLocalTime() + TimeSpan::FromDays(eventDays)});
             map.SetMapGeography(response.AllTilesHexPositions);
         }});
}

void Liberation::Initialize()
{
    Map.emplace(*this);
    Battle.emplace(*this, *Map);
    Players.emplace(*this);
    Event.emplace(*Map);
    serverSimulator = &FakeServer::Instance();
    serverSimulator->Initialize({this, [this](const std::any& message) { IncomingServerMessageDispatcher(message); }});
    SendRequestToServer(ServerRequest::GetPlayerData{});
}
} // namespace LiberationServer

} // namespace glimmets
