/*
 * Shows the current map of one world: each change of map id hands the map's tile positions to the
 * base class, then swaps the island for a fresh copy of the one that matches the map's theme
 * colour.
 */
#include "game/maps/view/WorldLandmass.h"

#include "game/battle/BattleManager.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/view/IslandScenery.h"

namespace glimmets
{

REGISTER_TYPE(WorldLandmass, HexMap::Landmass);

void WorldLandmass::Describe(Type<WorldLandmass>& type)
{
    type.Field("islands", &WorldLandmass::islands);
}

const BaseMapData& WorldLandmass::CurrentMap() const
{
    return *BattleManager::Data()->World(worldType).Maps()[CurrentMapID()];
}

void WorldLandmass::OnMapIDChanged()
{
    Landmass::OnMapIDChanged();
    SetLandmassData(HexMap::ILandmassData{CurrentMap().TilePositionsList()});
    RaiseIsland(CurrentMap());
}

void WorldLandmass::RaiseIsland(const BaseMapData& map)
{
    if (island)
        DestroyImmediate(island->GetObject());
    // A theme colour that is not in islands leaves the map with no island, since the old one is
    // already gone.
    if (const Handle<IslandScenery>* theme = islands.Find(map.ThemeColor()))
    {
        island = Instantiate(*theme, GetTransform());
        island->Surround(map.TilePositionsList());
    }
}

} // namespace glimmets
