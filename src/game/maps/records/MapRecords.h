// Worlds and their maps, as the server sends them and the cache keeps them.
#pragma once

#include "game/Prelude.h"
#include "game/net/services/EWorldType.h"

namespace glimmets
{

struct MapRefDTO
{
    static void Describe(Type<MapRefDTO>& type);

    std::string mapId;
    /// The player level that every tile of the map needs.
    int minLevel = 0;
};

struct WorldDTO
{
    /// One look that a tile can have.
    struct TilePropDefinition
    {
        static void Describe(Type<TilePropDefinition>& type);

        std::string modelPath;
        std::string skinMaterialPath;
        std::string selectorMaterialPath;
        std::string editorColor;
    };

    static void Describe(Type<WorldDTO>& type);

    EWorldType type = EWorldType::Campaign;
    std::string stagesPath;
    std::string decorationsPath;
    std::vector<MapRefDTO> maps;
    OrderedMap<std::string, TilePropDefinition> tileProps;
};

/// What a map says about one of its tiles.
struct TileRefDTO
{
    enum class UnlockLogic
    {
        Any,
        All
    };

    static void Describe(Type<TileRefDTO>& type);

    std::string tileId;
    std::string propID;
    std::string decorationID;
    std::string label;
    std::string mapToShowOnVictory;
    std::vector<std::string> unlockedByTileIds;
    /// The map of the prerequisites that are not on this one.
    std::string unlockedByTilesFromMap;
    UnlockLogic unlockLogic = UnlockLogic::Any;
};

struct BaseMapDTO
{
    static void Describe(Type<BaseMapDTO>& type);

    std::string id;
    std::string titleKey;
    std::string themeColor;
    /// By the text of their hex position.
    OrderedMap<std::string, TileRefDTO> tileRefs;
};

struct CampaignMapDTO : BaseMapDTO
{
    static void Describe(Type<CampaignMapDTO>& type);

    bool debugOnly = false;
};

struct GuildsMapDTO : BaseMapDTO
{
};

struct TowersMapDTO : BaseMapDTO
{
    static void Describe(Type<TowersMapDTO>& type);

    /// The scheduled event that opens and closes the tower.
    std::string schedule;
};

} // namespace glimmets
