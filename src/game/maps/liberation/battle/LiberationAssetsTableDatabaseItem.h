// Where the art of the liberation map's tiles is found: a model for each kind of tile, and the materials of the tile
// and of its selection ring for each element. The backend configures it.
#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{

struct LiberationAssetsConfigData
{
    struct TileConfigData
    {
        static void Describe(Type<TileConfigData>& type);

        std::string ModelPath;
    };
    struct ElementConfigData
    {
        static void Describe(Type<ElementConfigData>& type);

        std::string TileMaterialPath;
        std::string SelectorMaterialPath;
    };

    static void Describe(Type<LiberationAssetsConfigData>& type);

    std::map<std::string, TileConfigData> Tiles;
    std::map<std::string, ElementConfigData> Elements;
};

class LiberationAssetsTableDatabaseItem : public JsonAmbervaultConfigDatabaseItem<LiberationAssetsConfigData>
{
public:
    using ConfigData = LiberationAssetsConfigData;

    static constexpr const char* ConfigName = "Liberation.Assets";

    LiberationAssetsTableDatabaseItem();

    /// Each is absent for an id that the table lacks.
    std::optional<std::string> GetTileModelPath(const std::string& modelID) const;
    std::optional<std::string> GetTileMaterialPath(const std::string& elementID) const;
    std::optional<std::string> GetSelectorMaterialPath(const std::string& elementID) const;
};

} // namespace glimmets
