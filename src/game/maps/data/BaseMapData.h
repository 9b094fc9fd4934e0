// A hex map of mission tiles.
#pragma once

#include "game/maps/HexPosition.h"
#include "game/maps/data/BaseTileData.h"

namespace glimmets
{

class BaseWorldData;
class MapProfileData;

class BaseMapData : public Tracked
{
public:
    using TileTable = OrderedMap<std::string, std::shared_ptr<BaseTileData>>;

    BaseMapData(BaseWorldData& parent, int minLevel, const BaseMapDTO& mapInfo);

    /// False when a tile cannot be built, or two share an id or a place.
    bool CreateTiles(const OrderedMap<std::string, TileRefDTO>& tileRefs);
    virtual void AttachPlayerProfileData(ProfileDataManager& profileData);

    const std::string& Id() const { return id; }
    BaseWorldData& Parent() const;
    bool IsDebugOnly() const { return isDebugOnly; }
    const std::string& ThemeColor() const { return themeColor; }
    int MinLevel() const { return minLevel; }
    const std::string& Title() const;
    /// The name of the rule set for tiles that name none.
    std::string GetRuleSet() const { return "default"; }
    /// Throws until the profile is attached.
    MapProfileData& PassivePlayStatus() const;

    const BaseTileData::List& TilesList() const { return tilesList; }
    const TileTable& TilesById() const { return tilesById; }
    const OrderedMap<HexPosition, std::shared_ptr<BaseTileData>>& TilesByPosition() const { return tilesByPosition; }
    std::vector<HexPosition> TilePositionsList() const { return tilesByPosition.Keys(); }

    /// Null when there is none of that kind.
    template <class T = BaseTileData>
    std::shared_ptr<T> GetTile(const std::string& tileId) const
    {
        const auto* tile = tilesById.Find(tileId);
        return tile ? std::dynamic_pointer_cast<T>(*tile) : nullptr;
    }
    template <class T = BaseTileData>
    std::shared_ptr<T> GetTile(int index) const
    {
        return std::dynamic_pointer_cast<T>(tilesList.at(index));
    }
    /// -1 when it is not on this map.
    int GetTileIndex(const std::string& tileId) const;
    std::vector<std::string> GetAllUnlockedTiles() const;
    /// An id that the table holds already keeps its tile.
    void AddTilesToTable(TileTable& table) const;

protected:
    virtual std::shared_ptr<BaseTileData> CreateTile(const TileRefDTO& tileRef) = 0;

    bool isDebugOnly = false;

private:
    void LinkNumberedTiles();

    std::string id;
    Handle<BaseWorldData> parent;
    std::string themeColor;
    int minLevel;
    std::string titleKey;
    mutable std::optional<std::string> titleLoc;
    BaseTileData::List tilesList;
    TileTable tilesById;
    OrderedMap<HexPosition, std::shared_ptr<BaseTileData>> tilesByPosition;
    Handle<ProfileDataManager> profile;
};

class CampaignMapData : public BaseMapData
{
public:
    using BaseMapData::BaseMapData;

    /// Null when its tiles cannot be built.
    static std::shared_ptr<CampaignMapData> Create(BaseWorldData& parent, int minLevel, const CampaignMapDTO& mapInfo);

private:
    std::shared_ptr<BaseTileData> CreateTile(const TileRefDTO& tileRef) override;
};

class GuildsMapData : public BaseMapData
{
public:
    using BaseMapData::BaseMapData;

    /// Null when its tiles cannot be built.
    static std::shared_ptr<GuildsMapData> Create(BaseWorldData& parent, int minLevel, const GuildsMapDTO& mapInfo);

private:
    std::shared_ptr<BaseTileData> CreateTile(const TileRefDTO& tileRef) override;
};

} // namespace glimmets
