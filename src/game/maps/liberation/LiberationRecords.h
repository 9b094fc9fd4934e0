// The liberation map's garrisons, what its services know, and what they and the simulated server say to each other.
#pragma once

#include "engine/core/DateTime.h"
#include "game/maps/HexPosition.h"
#include "game/maps/liberation/Broker.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

namespace LiberationServer
{
/// The garrison of one tile.
struct DefendersData
{
    struct Squad
    {
        struct Hero
        {
            struct State
            {
                float remainingHealthPercentage = 1;
                float shields = 0;
                int primaryTriggeredAbilityCooldown = 0;
                int secondaryTriggeredAbilityCooldown = 0;
            };

            PvpSquadHeroData HeroData;
            State HeroState;
        };

        /// By slot; a slot may be empty.
        std::vector<std::optional<Hero>> Heroes;
    };
    using Hero = Squad::Hero;
    using State = Hero::State;

    /// Such a tile is held by villains.
    bool IsScumBattle() const { return !Squads || NationID.empty(); }
    /// Always with a list of squads, if an empty one.
    DefendersData Clone() const { return {Squads.value_or(std::vector<Squad>()), NationID, ScumRating}; }

    std::optional<std::vector<Squad>> Squads;
    /// Empty while no nation owns the tile.
    std::string NationID;
    int ScumRating = 1;
};

/// The simulator and the map service change the same garrisons.
using Garrison = std::shared_ptr<DefendersData>;

struct EventData
{
    std::string DisplayTitle;
    DateTime EndTime;
};

struct MapData
{
    /// Every tile of the map, in the map's order.
    std::vector<HexPosition> Tiles;
};

struct TileData
{
    /// A tile's element also names its two materials.
    const std::string& ModelMaterialID() const { return ElementID; }
    const std::string& SelectorMaterialID() const { return ElementID; }

    HexPosition Position;
    std::string ModelID;
    std::string ElementID;
    Garrison Defenders;
};

struct PlayerData
{
    int SerialNumber = 0;
    std::string DisplayName;
    std::string NationMembership;
};

namespace ServerRequest
{
using ServerBroker::IServerRequest;

struct GetPlayerData : IServerRequest
{
    explicit GetPlayerData(int serialNumber = 0) : PlayerSerialNumber(serialNumber) {}

    int PlayerSerialNumber;
};

struct StartBattle : IServerRequest
{
    explicit StartBattle(HexPosition position) : TilePosition(position) {}

    HexPosition TilePosition;
};

struct GetDefendersData : IServerRequest
{
    explicit GetDefendersData(std::vector<HexPosition> positions) : TilePositions(std::move(positions)) {}

    std::vector<HexPosition> TilePositions;
};

struct SetDefendersData : IServerRequest
{
    SetDefendersData(HexPosition position, Garrison defenders) : TilePosition(position), Defenders(std::move(defenders))
    {
    }

    HexPosition TilePosition;
    Garrison Defenders;
};

/// Neither of these two is sent yet: the event comes from the game server, and so does a battle's end.
struct GetEventData : IServerRequest
{
};

struct SetBattleResults : IServerRequest
{
    int BattleSerialNumber = 0;
    bool InvaderWasVictorious = false;
};
} // namespace ServerRequest

namespace ServerMessage
{
using ServerBroker::IServerMessage;

struct GetPlayerDataResponse : IServerMessage
{
    GetPlayerDataResponse(int serialNumber, std::string displayName, std::string nation)
        : PlayerSerialNumber(serialNumber), DisplayName(std::move(displayName)), NationMembership(std::move(nation))
    {
    }

    int PlayerSerialNumber;
    std::string DisplayName;
    std::string NationMembership;
};

struct StartBattleResponse : IServerMessage
{
    StartBattleResponse(int serialNumber, HexPosition position, std::string element, Garrison defenders)
        : BattleSerialNumber(serialNumber), TilePosition(position), LocationElement(std::move(element)),
          Defenders(std::move(defenders))
    {
    }

    int BattleSerialNumber;
    HexPosition TilePosition;
    std::string LocationElement;
    Garrison Defenders;
};

struct GetDefendersDataResponse : IServerMessage
{
    /// In the order asked for.
    std::vector<std::pair<HexPosition, Garrison>> Defenders;
};

struct TileOwnershipChanged : IServerMessage
{
    TileOwnershipChanged(HexPosition position, std::string nation)
        : GridPosition(position), NewOccupantNationKey(std::move(nation))
    {
    }

    HexPosition GridPosition;
    std::string NewOccupantNationKey;
};

/// Not sent yet: the battle service rolls the rewards of a battle itself when it ends.
struct BattleResults : IServerMessage
{
    struct Reward
    {
        std::string ID;
        int Amount = 0;
    };

    int BattleSerialNumber = 0;
    bool Victory = false;
    std::vector<Reward> Rewards;
};
} // namespace ServerMessage

using Reward = ServerMessage::BattleResults::Reward;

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
    /// Absent until the battle ends.
    std::optional<std::vector<Reward>> Rewards;
};

using EventDataProvider = ServerBroker::LiveDataProvider<EventData>;
using MapDataProvider = ServerBroker::LiveDataProvider<MapData>;
using PlayerDataProvider = ServerBroker::LiveDataProvider<PlayerData>;
using BattleStatusDataProvider = ServerBroker::LiveDataProvider<BattleStatusData>;
} // namespace LiberationServer

} // namespace glimmets
