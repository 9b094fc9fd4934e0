/*
 * Builds a map's tiles from its record and answers questions about them. The static Create methods
 * construct the map and then run CreateTiles, which fills a list and two lookups and links the
 * labelled tiles. The player's profile is attached afterwards, and PassivePlayStatus needs it.
 */
#include "game/maps/data/BaseMapData.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/maps/data/MapProfileData.h"
#include "game/maps/data/Tiles.h"
#include "game/maps/data/WorldData.h"
#include "game/profile/ProfileDataManager.h"

namespace glimmets
{
namespace
{

// Turns the parse error into an absent value, so that a bad key makes CreateTiles return false and
// not throw.
std::optional<HexPosition> TryParsePosition(const std::string& text)
{
    try
    {
        return HexPosition::Parse(text);
    }
    catch (const Error&)
    {
        return std::nullopt;
    }
}

} // namespace

BaseMapData::BaseMapData(BaseWorldData& parent, int minLevel, const BaseMapDTO& mapInfo)
    : id(mapInfo.id), parent(&parent), themeColor(mapInfo.themeColor), minLevel(minLevel), titleKey(mapInfo.titleKey)
{
}

// Stops at the first tile that cannot be created, repeats an id, or has a bad or taken position.
// Tiles added before that stay in the containers, and the Create methods then drop the whole map.
// Positions are compared after parsing, so the keys "1,2" and "1,2,3" collide.
bool BaseMapData::CreateTiles(const OrderedMap<std::string, TileRefDTO>& tileRefs)
{
    for (const auto& [key, tileRef] : tileRefs)
    {
        const std::shared_ptr<BaseTileData> tile = CreateTile(tileRef);
        const std::optional<HexPosition> position = TryParsePosition(key);
        if (!tile || tilesById.contains(tile->Id()) || !position || tilesByPosition.contains(*position))
            return false;
        tilesById.Add(tile->Id(), tile);
        tilesList.push_back(tile);
        tilesByPosition.Add(*position, tile);
    }
    LinkNumberedTiles();
    return true;
}

// Chains the labelled tiles in list order and passes over the others. With A, an unlabelled tile,
// then B, A gets B as its next and B gets A as its previous.
void BaseMapData::LinkNumberedTiles()
{
    Handle<BaseTileData> previous;
    for (const auto& tile : tilesList)
    {
        if (tile->Label().empty())
            continue;
        // The call takes both neighbours, so the earlier tile's own previous is handed back in to
        // keep it.
        if (previous)
            previous->SetAdjacentTiles(previous->Previous(), tile.get());
        // The next one is null until another labelled tile follows, so the last in the chain keeps
        // null.
        tile->SetAdjacentTiles(previous, nullptr);
        previous = tile.get();
    }
}

void BaseMapData::AttachPlayerProfileData(ProfileDataManager& profileData)
{
    profile = &profileData;
    // The result is not used; the call makes sure that the map's profile record exists.
    profileData.GetOrCreateProfileData<MapProfileData>(id);
    for (const auto& tile : tilesList)
        tile->AttachPlayerProfileData(profileData);
}

BaseWorldData& BaseMapData::Parent() const
{
    return *parent;
}

const std::string& BaseMapData::Title() const
{
    // Looked up on the first call and kept from then on.
    if (!titleLoc)
        titleLoc = LocalizeUtils::GetString(titleKey);
    return *titleLoc;
}

MapProfileData& BaseMapData::PassivePlayStatus() const
{
    // Reads through profile, so AttachPlayerProfileData has to have run.
    return *profile->GetOrCreateProfileData<MapProfileData>(id);
}

// The index counts unlabelled tiles too, in the order of the map's record; -1 means that the id is
// not on this map.
int BaseMapData::GetTileIndex(const std::string& tileId) const
{
    const auto found = std::ranges::find(tilesList, tileId, &BaseTileData::Id);
    return found == tilesList.end() ? -1 : static_cast<int>(found - tilesList.begin());
}

std::vector<std::string> BaseMapData::GetAllUnlockedTiles() const
{
    std::vector<std::string> unlocked;
    for (const auto& tile : tilesList)
    {
        if (tile->IsUnlocked())
            unlocked.push_back(tile->Id());
    }
    return unlocked;
}

void BaseMapData::AddTilesToTable(TileTable& table) const
{
    for (const auto& tile : tilesList)
    {
        // An id already in the table keeps its tile, so with several maps the first one added
        // wins.
        if (!table.contains(tile->Id()))
            table.Add(tile->Id(), tile);
    }
}

std::shared_ptr<CampaignMapData> CampaignMapData::Create(BaseWorldData& parent, int minLevel,
                                                         const CampaignMapDTO& mapInfo)
{
    const auto map = std::make_shared<CampaignMapData>(parent, minLevel, mapInfo);
    map->isDebugOnly = mapInfo.debugOnly;
    // CreateTiles relies on the derived class's CreateTile, which a base constructor could not
    // reach, so it runs once the map is complete. A failure gives null.
    return map->CreateTiles(mapInfo.tileRefs) ? map : nullptr;
}

std::shared_ptr<BaseTileData> CampaignMapData::CreateTile(const TileRefDTO& tileRef)
{
    return CampaignTileData::Create(*this, tileRef, false);
}

std::shared_ptr<GuildsMapData> GuildsMapData::Create(BaseWorldData& parent, int minLevel, const GuildsMapDTO& mapInfo)
{
    const auto map = std::make_shared<GuildsMapData>(parent, minLevel, mapInfo);
    // As for campaign maps, one bad tile gives null for the whole map.
    return map->CreateTiles(mapInfo.tileRefs) ? map : nullptr;
}

std::shared_ptr<BaseTileData> GuildsMapData::CreateTile(const TileRefDTO& tileRef)
{
    return GuildsTileData::Create(*this, tileRef, false);
}

} // namespace glimmets
