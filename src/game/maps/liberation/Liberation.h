// The game's side of the liberation map, on which nations fight over tiles: its broker and four services.
#pragma once

#include "engine/core/DateTime.h"
#include "game/maps/liberation/Broker.h"
#include "game/maps/liberation/LiberationRecords.h"
#include "game/maps/liberation/LiberationService.h"

namespace glimmets
{

namespace LiberationServer
{
using ServerBroker::Broker;
using ServerBroker::LiveDataProvider;

struct TileData
{
    HexPosition Position;
    std::string ModelID;
    /// Also names its two materials.
    std::string ElementID;
    Garrison Defenders;
};

class TileDataProvider : public LiveDataProvider<TileData>
{
public:
    TileDataProvider(Broker& broker, HexPosition position) : broker(broker), position(position) {}

    void TryStartBattle() const { broker.SendRequestToServer(ServerRequest::StartBattle{position}); }
    void PollDefendersData() const { broker.SendRequestToServer(ServerRequest::GetDefendersData{{position}}); }
    void SetDefenders(Garrison defenders) const
    {
        broker.SendRequestToServer(ServerRequest::SetDefendersData{position, std::move(defenders)});
    }

private:
    Broker& broker;
    HexPosition position;
};

/// News of a tile that is not on the map, or whose details have not come yet, is passed over.
class MapService : public Tracked
{
public:
    explicit MapService(Broker& broker);

    /// Null for a position that is not on the map.
    TileDataProvider* GetTileDataProvider(HexPosition position) const;
    void SetMapGeography(const std::vector<HexPosition>& positions);
    void ChangeTileOwnership(HexPosition position, const std::string& nationID);
    /// Without positions, for all.
    void OnRequestTileStateSummaries(std::optional<std::vector<HexPosition>> positions = {});

    LiveDataProvider<std::vector<HexPosition>> mapDataProvider;

private:
    void AdjustProvidersCollection(const std::vector<HexPosition>& positions);
    void OnTileDetails(const GetTileDetailsResponse& response);
    void ChangeTile(HexPosition position, const std::function<void(TileData&)>& change) const;

    Broker& broker;
    std::map<HexPosition, std::unique_ptr<TileDataProvider>> tileDataProviders;
};

struct BattleStatusData
{
    enum class BattleResult
    {
        InProgress,
        Victory,
        Defeat
    };

    int SerialNumber = 0;
    HexPosition TilePosition;
    BattleResult Result = BattleResult::InProgress;
    std::vector<Reward> Rewards;
};

class LiberationBattleService : public Tracked
{
public:
    LiberationBattleService(Broker& broker, MapService& map);

    /// Null before the first battle.
    const BattleStatusData* CurrentLocalBattle() const;
    LiveDataProvider<BattleStatusData>& GetBattleStatusDataProvider(int serialNumber)
    {
        return battleHistory.at(serialNumber);
    }
    void RecordLocalBattleResult(bool localPlayerWasVictorious);

private:
    void OnBattleStarted(const ServerMessage::StartBattleResponse& message);
    void OnBattleEnded(const EndBattleResponse& response);

    MapService& map;
    std::map<int, LiveDataProvider<BattleStatusData>> battleHistory;
    std::optional<int> currentSerialNumber;
};

class PlayersService : public Tracked
{
public:
    using PlayerData = ServerMessage::GetPlayerDataResponse;

    explicit PlayersService(Broker& broker);

    LiveDataProvider<PlayerData> localPlayerProvider;
};

class EventService : public Tracked
{
public:
    struct EventData
    {
        std::string DisplayTitle;
        DateTime EndTime;
    };

    explicit EventService(MapService& map);

    LiveDataProvider<EventData> eventDataProvider;
};

/// The services exist from Initialize on.
class Liberation : public Singleton<Liberation>, public Broker
{
public:
    void Initialize();

    std::optional<MapService> Map;
    std::optional<LiberationBattleService> Battle;
    std::optional<PlayersService> Players;
    std::optional<EventService> Event;
};
} // namespace LiberationServer

} // namespace glimmets
