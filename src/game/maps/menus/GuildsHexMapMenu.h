// The map of the guild event that is running. It is built anew whenever an event starts or ends.
#pragma once

#include "game/maps/menus/GlimmetHexMapMenuBase.h"
#include "game/maps/view/WorldLandmass.h"

namespace glimmets
{

class EventBannerNav;
class GuildBankNav;
class GuildButtonsNav;

class GuildsHexMapMenu : public GlimmetHexMapMenuBase
{
public:
    struct Context : BaseContext
    {
        explicit Context(std::string cheatToMap = {}) : CheatToMap(std::move(cheatToMap)) {}

        // Only noted: the map shown is always the event's.
        std::string CheatToMap;
    };

    static void Describe(Type<GuildsHexMapMenu>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnBroughtBack() override;
    void OnReloadMenu();
    // The tiles read the social nodes whenever they are drawn, so a change needs nothing more here.
    void OnSocialNodesUpdated() {}

private:
    Routine ReloadOnNextFrame();

    std::string GetStartingMapID() const override;
    // Of the numbered missions, the first that is open and has no star, or else the one with the lowest number.
    Handle<HexMap::TileController> GetInitialCenteredOnTile() const override;
    void OnMapShown() override;
    void OnTileSelectionChanged(const Handle<HexMap::TileController>& tile) override;
    void ShowBannerAndButtons(bool shown) const;

    Handle<GuildBankNav> guildBankPrefab;
    Handle<EventBannerNav> eventBannerPrefab;
    Handle<GuildButtonsNav> guildButtonsPrefab;
    Handle<GuildBankNav> guildBank;
    Handle<EventBannerNav> eventBanner;
    Handle<GuildButtonsNav> guildButtons;
    bool reloadWhenBack = false;
};

// Empty between events.
class GuildsHexMap : public WorldLandmass
{
public:
    using GuildsLandmassData = HexMap::ILandmassData;

    GuildsHexMap() : WorldLandmass(EWorldType::Guilds) {}

private:
    void OnMapIDChanged() override;
    std::unique_ptr<HexMap::TileController> InstantiateNewTileController(HexMap::TilePlacement placement) override;
};

// Leaves the boss and the closed social nodes to their own popups.
class GuildsHexMapTileActionsPopup : public MissionTileActionsPopup
{
    Handle<GlimmetHexMapTileControllerBase> AsOwnTile(const Handle<HexMap::TileController>& tile) const override;
};

} // namespace glimmets
