// A tile of the guild event's map: a mission, the boss, or a social node that keys open for the whole guild.
#pragma once

#include "game/maps/data/Tiles.h"
#include "game/maps/view/GlimmetHexMapTileControllerBase.h"

namespace glimmets
{

struct ActivateSocialNodeResponsePayload;
class GuildEvent;

class GuildsHexMapTileController : public GlimmetHexMapTileControllerBase
{
public:
    GuildsHexMapTileController(const BaseMapData& map, const HexMap::TilePlacement& placement);

    const GuildsTileData& GuildTileData() const { return dynamic_cast<const GuildsTileData&>(*MissionData()); }
    // The event that the tile was built for, as the manager knows it now; null when there is none.
    std::shared_ptr<GuildEvent> GetGuildEvent() const;
    bool IsBossMob() const { return GuildTileData().TileType() == EGuildEventTileType::BossMob; }
    bool IsSocialNode() const { return GuildTileData().TileType() == EGuildEventTileType::Social; }
    bool IsSocialNodeActive() const;

    bool IsUnlocked() const override;
    bool IsSelectable() const override { return IsSocialNode() || IsUnlocked(); }
    bool UseNormalMissionOverlay() const override { return IsSocialNode() ? IsSocialNodeActive() : !IsBossMob(); }
    StarStatus NumStars() const override;

    void LaunchSocialNode();
    void ActivateSocialNodeRequestComplete(const ActivateSocialNodeResponsePayload& payload);

private:
    std::optional<int> eventID;
};

} // namespace glimmets
