// The map of the tower that is open now.
#pragma once

#include "game/maps/menus/GlimmetHexMapMenuBase.h"
#include "game/maps/view/WorldLandmass.h"

namespace glimmets
{

class TowersHexMapMenu : public MissionHexMapMenu
{
public:
    using Context = BaseContext;

    // Gives way to the menu beneath when no tower is open, as after a battle during which it closed.
    Routine OnPrepare(MenuContext contextData, Callback doAbort) override;
    void Show(const MenuContext& context) override;

private:
    std::string GetStartingMapID() const override { return openTower; }

    std::string openTower;
};

class TowersHexMapTileController : public GlimmetHexMapTileControllerBase
{
public:
    using GlimmetHexMapTileControllerBase::GlimmetHexMapTileControllerBase;
};

class TowersHexMap : public WorldLandmass
{
public:
    TowersHexMap() : WorldLandmass(EWorldType::Towers) {}

private:
    std::unique_ptr<HexMap::TileController> InstantiateNewTileController(HexMap::TilePlacement placement) override
    {
        return NewTile<TowersHexMapTileController>(placement);
    }
};

class TowersHexMapTileActionsPopup : public MissionTileActionsPopup
{
    Handle<GlimmetHexMapTileControllerBase> AsOwnTile(const Handle<HexMap::TileController>& tile) const override
    {
        return tile.As<TowersHexMapTileController>();
    }
};

} // namespace glimmets
