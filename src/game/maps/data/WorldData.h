// The three worlds, each a list of hex maps built from the cached records.
#pragma once

#include "game/foundation/collections/IndexableDictionary.h"
#include "game/maps/records/MapRecords.h"

namespace glimmets
{

// Holds one world's record and the maps built from it, keyed by map id. The base class does the
// loading and the lookups, while a derived world gives its type to the constructor and builds its
// own kind of map in LoadMap. Constructing a world loads nothing: until Load is called, no map is
// found.
class BaseMapData;

class BaseWorldData : public Tracked
{
public:
    using MapTable = IndexableDictionary<std::string, std::shared_ptr<BaseMapData>>;

    explicit BaseWorldData(EWorldType worldType) : worldType(worldType) {}

    /// Stops at the first map that cannot be built, and keeps those before it.
    void Load();

    EWorldType WorldType() const { return worldType; }
    // False after a load that stopped early, even though FindMap still gives the maps built before
    // that point.
    bool IsLoaded() const { return isLoaded; }
    const MapTable& Maps() const { return maps; }
    /// Null when the world has no such map.
    std::shared_ptr<BaseMapData> FindMap(const std::string& mapId) const;
    // Only remembered: nobody checks here that the world has such a map, and Load does not reset
    // it.
    const std::string& LastShownMap() const { return lastShownMap; }
    void SetLastShownMap(std::string mapId) { lastShownMap = std::move(mapId); }

    // These throw for an unknown prop.
    const std::string& GetTileModelPrefabPath(const std::string& propID) const { return Prop(propID).modelPath; }
    const std::string& GetTileMaterialPath(const std::string& propID) const { return Prop(propID).skinMaterialPath; }
    const std::string& GetSelectorMaterialPath(const std::string& propID) const
    {
        return Prop(propID).selectorMaterialPath;
    }
    const std::string& DecorationsPath() const { return dto.decorationsPath; }

#if GLIMMETS_DEVELOPER
    static bool CheatShowDebugMaps(bool change);
#endif

protected:
    // Called by LoadMaps for one reference at a time; null ends the load. It is pure virtual and
    // so cannot serve the base constructor, which is why loading is a separate call.
    virtual std::shared_ptr<BaseMapData> LoadMap(const MapRefDTO& mapRef) = 0;

private:
    // The path getters return references into `dto`, so a string obtained from them must not be
    // held across another Load, which replaces the record.
    const WorldDTO::TilePropDefinition& Prop(const std::string& propID) const { return dto.tileProps.at(propID); }
    bool LoadMaps();

    EWorldType worldType;
    MapTable maps;
    std::string lastShownMap;
    bool isLoaded = false;
    WorldDTO dto;
};

class CampaignWorldData : public BaseWorldData
{
public:
    CampaignWorldData() : BaseWorldData(EWorldType::Campaign) {}

private:
    std::shared_ptr<BaseMapData> LoadMap(const MapRefDTO& mapRef) override;
};

class GuildsWorldData : public BaseWorldData
{
public:
    GuildsWorldData() : BaseWorldData(EWorldType::Guilds) {}

private:
    std::shared_ptr<BaseMapData> LoadMap(const MapRefDTO& mapRef) override;
};

class TowersWorldData : public BaseWorldData
{
public:
    TowersWorldData() : BaseWorldData(EWorldType::Towers) {}

private:
    std::shared_ptr<BaseMapData> LoadMap(const MapRefDTO& mapRef) override;
};

} // namespace glimmets
