// The liberation map's garrisons, and what its services and its simulated server say to each other.
#pragma once

#include "game/maps/HexPosition.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

namespace LiberationServer
{
/// The garrison of one tile.
struct DefendersData
{
    struct State
    {
        float remainingHealthPercentage = 1;
        float shields = 0;
        int primaryTriggeredAbilityCooldown = 0;
        int secondaryTriggeredAbilityCooldown = 0;
    };
    struct Hero
    {
        PvpSquadHeroData HeroData;
        State HeroState;
    };
    struct Squad
    {
        /// By slot; a slot may be empty.
        std::vector<std::optional<Hero>> Heroes;
    };

    /// Such a tile is held by villains.
    bool IsScumBattle() const { return !Squads || NationID.empty(); }
    DefendersData Clone() const { return {Squads.value_or(std::vector<Squad>()), NationID, ScumRating}; }

    std::optional<std::vector<Squad>> Squads;
    std::string NationID;
    int ScumRating = 1;
};

/// The simulator and the map service change the same garrisons.
using Garrison = std::shared_ptr<DefendersData>;

struct Reward
{
    std::string ID;
    int Amount = 0;
};

namespace ServerRequest
{
struct GetPlayerData
{
    int PlayerSerialNumber = 0;
};

struct StartBattle
{
    HexPosition TilePosition;
};

struct GetDefendersData
{
    std::vector<HexPosition> TilePositions;
};

struct SetDefendersData
{
    HexPosition TilePosition;
    Garrison Defenders;
};
} // namespace ServerRequest

namespace ServerMessage
{
struct GetPlayerDataResponse
{
    int PlayerSerialNumber = 0;
    std::string DisplayName;
    std::string NationMembership;
};

struct StartBattleResponse
{
    int BattleSerialNumber = 0;
    HexPosition TilePosition;
    std::string LocationElement;
    Garrison Defenders;
};

struct GetDefendersDataResponse
{
    std::vector<std::pair<HexPosition, Garrison>> Defenders;
};

struct TileOwnershipChanged
{
    HexPosition GridPosition;
    std::string NewOccupantNationKey;
};
} // namespace ServerMessage
} // namespace LiberationServer

} // namespace glimmets
