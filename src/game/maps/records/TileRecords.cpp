/*
 * Binds the tile records to their serialized keys and defines how a tile is copied. The campaign
 * and guild tiles describe BaseTileDTO first and then add their stars and, for guilds, the event's
 * terms. Reading and copying treat specificObstacleRewards differently: Describe registers the map
 * whole, while the copy constructor passes over entries without drops. Copy assignment goes
 * through that constructor, so it filters in the same way.
 */
#include "game/maps/records/TileRecords.h"

namespace glimmets
{

void StageRewardOverrideDTO::Describe(Type<StageRewardOverrideDTO>& type)
{
    type.Field("stageId", &StageRewardOverrideDTO::stageId);
    type.Field("randomRewards", &StageRewardOverrideDTO::randomRewards);
    type.Field("obstacleRewards", &StageRewardOverrideDTO::obstacleRewards);
}

// Every member but the named obstacles' drops is copied as it stands.
BaseTileDTO::BaseTileDTO(const BaseTileDTO& other)
    : id(other.id), titleKey(other.titleKey), stages(other.stages), scene(other.scene), levelRating(other.levelRating),
      ruleset(other.ruleset), gumptionCost(other.gumptionCost), introCinematic(other.introCinematic),
      winningCinematic(other.winningCinematic), firstWinRewards(other.firstWinRewards),
      repeatRewards(other.repeatRewards), randomRewards(other.randomRewards), obstacleRewards(other.obstacleRewards),
      obstaclePowerups(other.obstaclePowerups), overrides(other.overrides)
{
    // Only entries that hold a value are added: from {crate: drops, barrel: null} the copy gets
    // crate alone. The initialiser list leaves this map empty for the loop to fill. That list
    // names the other members one by one, so a member added to BaseTileDTO must be added there
    // too, or copies will carry its default.
    for (const auto& [obstacleId, drops] : other.specificObstacleRewards)
        if (drops)
            specificObstacleRewards.Add(obstacleId, drops);
}

void BaseTileDTO::Describe(Type<BaseTileDTO>& type)
{
    type.Field("id", &BaseTileDTO::id);
    type.Field("titleKey", &BaseTileDTO::titleKey);
    type.Field("stages", &BaseTileDTO::stages);
    type.Field("scene", &BaseTileDTO::scene);
    type.Field("levelRating", &BaseTileDTO::levelRating);
    type.Field("ruleset", &BaseTileDTO::ruleset);
    type.Field("gumptionCost", &BaseTileDTO::gumptionCost);
    type.Field("introCinematic", &BaseTileDTO::introCinematic);
    type.Field("winningCinematic", &BaseTileDTO::winningCinematic);
    type.Field("firstWinRewards", &BaseTileDTO::firstWinRewards);
    type.Field("repeatRewards", &BaseTileDTO::repeatRewards);
    type.Field("randomRewards", &BaseTileDTO::randomRewards);
    type.Field("obstacleRewards", &BaseTileDTO::obstacleRewards);
    type.Field("obstaclePowerups", &BaseTileDTO::obstaclePowerups);
    // The value type is an optional, so a key can be present with null drops; such an entry lasts
    // until the tile is copied.
    type.Field("specificObstacleRewards", &BaseTileDTO::specificObstacleRewards);
    type.Field("overrides", &BaseTileDTO::overrides);
}

void CampaignTileDTO::Describe(Type<CampaignTileDTO>& type)
{
    // Registers the shared tile members, which starObjectives alone would leave out.
    type.Base<BaseTileDTO>();
    type.Field("starObjectives", &CampaignTileDTO::starObjectives);
}

void GuildsTileDTO::Describe(Type<GuildsTileDTO>& type)
{
    type.Base<BaseTileDTO>();
    type.Field("starObjectives", &GuildsTileDTO::starObjectives);
    type.Field("starPoints", &GuildsTileDTO::starPoints);
    type.Field("eventTileType", &GuildsTileDTO::eventTileType);
    type.Field("socialKeysRequired", &GuildsTileDTO::socialKeysRequired);
    type.Field("unlockDurationMinutes", &GuildsTileDTO::unlockDurationMinutes);
    type.Field("socialCurrencyRequired", &GuildsTileDTO::socialCurrencyRequired);
}

void GuildTileDetailDTO::Describe(Type<GuildTileDetailDTO>& type)
{
    type.Field("objectives", &GuildTileDetailDTO::objectives);
    type.Field("stars", &GuildTileDetailDTO::stars);
    type.Field("type", &GuildTileDetailDTO::type);
    type.Field("startTime", &GuildTileDetailDTO::startTime);
    type.Field("endTime", &GuildTileDetailDTO::endTime);
}

} // namespace glimmets
