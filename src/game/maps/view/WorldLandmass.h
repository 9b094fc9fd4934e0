// A landmass that shows the maps of one world, each on an island in its theme.
#pragma once

#include "game/maps/view/Landmass.h"
#include "game/net/services/EWorldType.h"

namespace glimmets
{

class BaseMapData;
class IslandScenery;

class WorldLandmass : public HexMap::Landmass
{
public:
    static void Describe(Type<WorldLandmass>& type);

    // Throws when the world has no map of the current id.
    const BaseMapData& CurrentMap() const;

protected:
    explicit WorldLandmass(EWorldType worldType) : worldType(worldType) {}

    void OnMapIDChanged() override;

    template <class Controller>
    std::unique_ptr<HexMap::TileController> NewTile(const HexMap::TilePlacement& placement)
    {
        auto tile = std::make_unique<Controller>(CurrentMap(), placement);
        tile->RegisterNeededAssets(neededAssets);
        return tile;
    }

private:
    void RaiseIsland(const BaseMapData& map);

    EWorldType worldType;
    // By theme colour.
    OrderedMap<std::string, Handle<IslandScenery>> islands;
    Handle<IslandScenery> island;
};

} // namespace glimmets
