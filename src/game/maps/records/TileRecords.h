// Mission tiles, as the server sends them and the cache keeps them. They are values, so a copy is a deep one.
#pragma once

#include "game/maps/records/StarRecords.h"
#include "game/profile/rewards/RewardSpecs.h"

namespace glimmets
{

enum class EGuildEventTileType
{
    Normal,
    BossMob,
    Social
};
ENUM_NAMES(EGuildEventTileType, Normal, BossMob, Social)

/// Replaces the tile's drops in one stage.
struct StageRewardOverrideDTO
{
    static void Describe(Type<StageRewardOverrideDTO>& type);

    // A number, whereas BaseTileDTO lists its stages as strings.
    int stageId = 0;
    std::optional<WeightedRewardDefinitionDTO> randomRewards;
    std::optional<WeightedRewardDefinitionDTO> obstacleRewards;
};

struct BaseTileDTO
{
    static void Describe(Type<BaseTileDTO>& type);

    // Has to be spelled out, since declaring a copy constructor suppresses the implicit default
    // one.
    BaseTileDTO() = default;
    /// Leaves out the obstacles whose drops are null.
    BaseTileDTO(const BaseTileDTO& other);
    // A move takes the obstacle map over whole, null drops included; only copying filters it.
    // Without this declaration the copy constructor above would suppress the implicit move, and
    // moves would turn into copies.
    BaseTileDTO(BaseTileDTO&&) = default;
    // Copies into a temporary and moves that in. The temporary selects the move assignment, so
    // this does not call itself, and assigning a tile to itself changes nothing but the loss of
    // its null entries.
    BaseTileDTO& operator=(const BaseTileDTO& other) { return *this = BaseTileDTO(other); }
    BaseTileDTO& operator=(BaseTileDTO&&) = default;
    // Not virtual, so a derived tile must not be deleted through a plain BaseTileDTO pointer.
    ~BaseTileDTO() = default;

    std::string id;
    std::string titleKey;
    std::vector<std::string> stages;
    std::string scene;
    int levelRating = 0;
    std::string ruleset;
    int gumptionCost = 0;
    std::string introCinematic;
    std::string winningCinematic;
    std::optional<RewardListDefinitionDTO> firstWinRewards;
    std::optional<RewardListDefinitionDTO> repeatRewards;
    /// What villains drop.
    std::optional<WeightedRewardDefinitionDTO> randomRewards;
    std::optional<WeightedRewardDefinitionDTO> obstacleRewards;
    std::optional<WeightedRewardDefinitionDTO> obstaclePowerups;
    OrderedMap<std::string, std::optional<WeightedRewardDefinitionDTO>> specificObstacleRewards;
    std::vector<StageRewardOverrideDTO> overrides;
};

// The implicit copy of a derived tile calls the base's copy constructor, so it drops null obstacle
// entries too.
struct CampaignTileDTO : BaseTileDTO
{
    static void Describe(Type<CampaignTileDTO>& type);

    std::optional<StarObjectivesDTO> starObjectives;
};

struct GuildsTileDTO : BaseTileDTO
{
    static void Describe(Type<GuildsTileDTO>& type);

    std::optional<StarObjectivesDTO> starObjectives;
    std::optional<StarPointsDTO> starPoints;
    EGuildEventTileType eventTileType = EGuildEventTileType::Normal;
    int socialKeysRequired = 0;
    int unlockDurationMinutes = 0;
    int socialCurrencyRequired = 0;
};

struct TowersTileDTO : BaseTileDTO
{
};

struct GuildTileDetailDTO
{
    static void Describe(Type<GuildTileDetailDTO>& type);

    std::vector<std::string> objectives;
    std::vector<std::string> stars;
    std::string type;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};

} // namespace glimmets
