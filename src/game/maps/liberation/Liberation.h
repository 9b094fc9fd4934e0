// The game's side of the liberation map, on which nations fight over tiles: its broker and four services. The map's
// geography, tile details and battle ends come from the game server; garrisons, battle starts and the player's
// nation from the simulated server.
#pragma once

#include "engine/core/OrderedMap.h"
#include "game/maps/liberation/LiberationRecords.h"
#include "game/maps/liberation/LiberationService.h"

namespace glimmets
{

namespace LiberationServer
{
using ServerBroker::Broker;
using ServerBroker::ClientService;
using ServerBroker::ServerMessageHandlerRegistrer;

/// Its three actions go to the map service, which owns it.
class TileDataProvider : public ServerBroker::LiveDataProvider<TileData>
{
public:
    TileDataProvider(Delegate<void()> onTryBattle, Delegate<void()> onPollDefendersData,
                     Delegate<void(Garrison)> onSetDefenders)
        : onTryBattle(std::move(onTryBattle)), onPollDefendersData(std::move(onPollDefendersData)),
          onSetDefenders(std::move(onSetDefenders))
    {
    }

    void TryStartBattle() const { onTryBattle(); }
    void PollDefendersData() const { onPollDefendersData(); }
    void SetDefenders(Garrison defenders) const { onSetDefenders(std::move(defenders)); }

private:
    Delegate<void()> onTryBattle;
    Delegate<void()> onPollDefendersData;
    Delegate<void(Garrison)> onSetDefenders;
};

/// News of a tile that is not on the map, or whose details have not come yet, is passed over.
class MapService : public ClientService
{
public:
    MapDataProvider& GetMapDataProvider() { return mapDataProvider; }
    /// Null for a position that is not on the map.
    TileDataProvider* GetTileDataProvider(HexPosition position) const;

    void SetMapGeography(const std::vector<HexPosition>& positions);
    void ChangeTileOwnership(HexPosition position, const std::string& nationID);
    void OnRequestTileDetails(bool isBackground, const std::vector<HexPosition>& positions);
    /// Without positions, for every tile of the map.
    void OnRequestTileStateSummaries(bool isBackground, std::optional<std::vector<HexPosition>> positions);

private:
    void OnStart(const ServerMessageHandlerRegistrer& handlerRegistrer) override;
    void AdjustProvidersCollection(const std::vector<HexPosition>& positions);
    void OnTileDetails(const GetTileDetailsResponsePayload& payload);
    void OnDefenders(const ServerMessage::GetDefendersDataResponse& message);
    void OnTryStartBattle(HexPosition position);
    void OnPollDefendersData(HexPosition position);
    void OnSetDefenders(HexPosition position, Garrison defenders);
    void ChangeTile(HexPosition position, const std::function<void(TileData&)>& change) const;

    MapDataProvider mapDataProvider;
    OrderedMap<HexPosition, std::unique_ptr<TileDataProvider>> tileDataProviders;
};

class LiberationBattleService : public ClientService
{
public:
    struct HistoryEntry
    {
        std::shared_ptr<BattleStatusData> StatusData;
        std::unique_ptr<BattleStatusDataProvider> Provider;
    };

    explicit LiberationBattleService(MapService& map) : map(map) {}

    /// Null before the first battle.
    const std::shared_ptr<BattleStatusData>& CurrentLocalBattle() const { return currentLocalBattle; }
    /// Throws for a battle that has not started.
    BattleStatusDataProvider& GetBattleStatusDataProvider(int serialNumber) const;
    void RecordLocalBattleResult(bool localPlayerWasVictorious);

private:
    void OnStart(const ServerMessageHandlerRegistrer& handlerRegistrer) override;
    void OnBattleStarted(const ServerMessage::StartBattleResponse& message);
    void OnBattleEnded(const EndBattleResponsePayload& payload);

    MapService& map;
    std::map<int, HistoryEntry> battleHistory;
    std::shared_ptr<BattleStatusData> currentLocalBattle;
};

/// Also a battle service, with the same behaviour; the broker starts the other one.
class BattleService : public LiberationBattleService
{
public:
    using LiberationBattleService::LiberationBattleService;
};

class PlayersService : public ClientService
{
public:
    PlayerDataProvider& GetLocalPlayerDataProvider() { return localPlayerProvider; }

private:
    void OnStart(const ServerMessageHandlerRegistrer& handlerRegistrer) override;
    void OnPlayerData(const ServerMessage::GetPlayerDataResponse& message);

    PlayerDataProvider localPlayerProvider;
};

class EventService : public ClientService
{
public:
    explicit EventService(MapService& map) : map(map) {}

    EventDataProvider& GetEventDataProvider() { return eventDataProvider; }

private:
    void OnStart(const ServerMessageHandlerRegistrer& handlerRegistrer) override;
    void OnEventData(const GetEventDataResponsePayload& payload);

    MapService& map;
    EventDataProvider eventDataProvider;
};

/// The services exist from Initialize on.
class Liberation : public Broker<Liberation>
{
public:
    MapService& Map() const { return Require(map, "liberation map service"); }
    LiberationBattleService& Battle() const { return Require(battle, "liberation battle service"); }
    PlayersService& Players() const { return Require(players, "liberation players service"); }
    EventService& Event() const { return Require(event, "liberation event service"); }

private:
    void OnInitialize() override;

    std::unique_ptr<MapService> map;
    std::unique_ptr<LiberationBattleService> battle;
    std::unique_ptr<PlayersService> players;
    std::unique_ptr<EventService> event;
};
} // namespace LiberationServer

} // namespace glimmets
