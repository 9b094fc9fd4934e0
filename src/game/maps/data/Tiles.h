// The tiles of the three worlds. Each `Create` reads its record from the cache, and gives null for a bad or missing
// one.
#pragma once

#include "game/maps/data/BaseTileData.h"

namespace glimmets
{

class CampaignTileData : public BaseTileData
{
public:
    CampaignTileData(BaseMapData& parent, const TileRefDTO& tileRef, const CampaignTileDTO& tileInfo, bool isBoss);

    static std::shared_ptr<CampaignTileData> Create(BaseMapData& parent, const TileRefDTO& tileRef, bool isBoss);
};

class TowersTileData : public BaseTileData
{
public:
    using BaseTileData::BaseTileData;

    static std::shared_ptr<TowersTileData> Create(BaseMapData& parent, const TileRefDTO& tileRef, bool isBoss);
};

class GuildsTileData : public BaseTileData
{
public:
    GuildsTileData(BaseMapData& parent, const TileRefDTO& tileRef, const GuildsTileDTO& tileInfo, bool isBoss);

    static std::shared_ptr<GuildsTileData> Create(BaseMapData& parent, const TileRefDTO& tileRef, bool isBoss);

    EGuildEventTileType TileType() const { return tileType; }
    int SocialKeysRequired() const { return socialKeysRequired; }
    int UnlockDurationMinutes() const { return unlockDurationMinutes; }
    int SocialCurrencyRequired() const { return socialCurrencyRequired; }

    /// In the running event; never while there is none.
    bool IsWon() const override;
    void Reset() override;

private:
    // The server's reply marks the tile as won before the battle has handed out its rewards.
    bool WasWonBeforeBattle() const override { return wasWonWhenPrepared.value_or(IsWon()); }

    EGuildEventTileType tileType;
    int socialKeysRequired;
    int unlockDurationMinutes;
    int socialCurrencyRequired;
    std::optional<bool> wasWonWhenPrepared;
};

} // namespace glimmets
