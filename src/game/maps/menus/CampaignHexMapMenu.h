// The campaign's maps, with arrows that lead from one to the next.
#pragma once

#include "game/maps/menus/GlimmetHexMapMenuBase.h"
#include "game/maps/view/WorldLandmass.h"

namespace glimmets
{

// Paging and the choice of the first map are added here; loading, selection and the lock messages
// come from the base menus.
class CampaignHexMapMenu : public MissionHexMapMenu
{
public:
    using Context = BaseContext;

    static void Describe(Type<CampaignHexMapMenu>& type);

    void Show(const MenuContext& context) override;
    void OnPreviousMapButton() { TurnMap(-1); }
    void OnNextMapButton() { TurnMap(1); }
    // Behind the load screen, if it takes more than a frame.
    void ShowMapAsync(const std::string& mapID);

private:
    std::string GetStartingMapID() const override;
    void TurnMap(int step);
};

// Adds no behaviour. Its separate type is what lets the campaign's popup tell its own tiles from
// those of other worlds.
class CampaignHexMapTileController : public GlimmetHexMapTileControllerBase
{
public:
    using GlimmetHexMapTileControllerBase::GlimmetHexMapTileControllerBase;
};

class CampaignHexMap : public WorldLandmass
{
public:
    CampaignHexMap() : WorldLandmass(EWorldType::Campaign) {}

private:
    std::unique_ptr<HexMap::TileController> InstantiateNewTileController(HexMap::TilePlacement placement) override
    {
        // Must create the same type that the popup below casts to, or the popup would stay hidden
        // for campaign tiles.
        return NewTile<CampaignHexMapTileController>(placement);
    }
};

class CampaignHexMapTileActionsPopup : public MissionTileActionsPopup
{
    Handle<GlimmetHexMapTileControllerBase> AsOwnTile(const Handle<HexMap::TileController>& tile) const override
    {
        // The cast gives null for another kind of tile, and the base popup then hides itself.
        return tile.As<CampaignHexMapTileController>();
    }
};

} // namespace glimmets
