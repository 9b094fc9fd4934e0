// The base of every screen that shows a map of hexes to drag and tap. It keeps the selected tile in its context, and
// tells its popups about it.
#pragma once

#include "game/maps/view/Landmass.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{
class UIColorWidgetCollection;
} // namespace glimmets

namespace glimmets::HexMap
{

class LandmassDragger;
class TileSelector;

// Offers something to do with the selected tile.
class TileActionsPopup : public Component
{
public:
    virtual void Init(Callback onClose) = 0;
    // Null hides it.
    virtual void Show(const Handle<TileController>& tile) = 0;
};

class HexMapMenu : public MenuBase
{
public:
    struct BaseContext : MenuContextData
    {
        explicit BaseContext(std::string mapID = {}) : MapID(std::move(mapID)) {}

        std::string MapID;
        std::optional<HexPosition> SelectedPosition;
    };

    static void Describe(Type<HexMapMenu>& type);

    // One request for the load screen's backdrop, shared by all maps, from the push until the map is shown.
    static void TryRequestLoadBackground();
    static void UnrequestLoadBackground();

    Routine OnPrepare(MenuContext contextData, Callback doAbort) override;
    void Show(const MenuContext&) override {}
    MenuContext Hide() override;
    /// Closes the selected tile's panels first, and only then leaves the map.
    void OnNavigationBack() override;
    float GetSecondsUntilTokenClean() const override { return -1; }

    const std::string& currentMapID() const { return context->MapID; }
    Landmass& MapInstance() const { return *mapInstance; }
    Routine ShowMap(std::string mapID);
    void CenterOnTile(const Handle<TileController>& tile, bool animated);
    void CancelTileSelection() { OnTileSelected(nullptr); }

protected:
    virtual std::string GetStartingMapID() const = 0;
    virtual Handle<TileController> GetInitialCenteredOnTile() const = 0;
    virtual void OnMapShown() {}
    virtual void OnTileSelected(Handle<TileController> tile);
    virtual void OnTileSelectionChanged(const Handle<TileController>& tile);

    void SetThemeColor(const std::string& themeColor);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateMap();
    void CreateActionPopups();
    void ConnectDragger();
    void DisconnectDragger();
    Routine LoadMapAssets(AssetIds assetsToLoad);
    void StartShowingMap();
    void OnCameraMoved(Vector3 pos);
    void OnMapSizeChanged(const Rect& rect);
    void OnMapDragged() { OnTileSelected(nullptr); }
    // A finger landing on the map changes nothing by itself: only a drag or a tap does.
    void OnMapTouchStarted() {}

    // Holds the camera and the landmass. It leaves the menu for the world, out of reach of the interface's scale.
    Handle<SceneObject> stage;
    Handle<Landmass> mapPrefab;
    Handle<LandmassDragger> mapDragger;
    std::string tileSelectorPath;
    Handle<UIColorWidgetCollection> themeColorizer;
    std::vector<std::string> actionPopupPaths;
    std::string defaultMapColorTheme = "none";
    // On the ground, round the point that the camera looks at.
    Rect cameraProjectionViewArea = Rect::FromMinMax({-10, -9.5f}, {10, 16});

    std::vector<Handle<TileActionsPopup>> actionPopups;
    Handle<TileSelector> tileSelector;
    Handle<Landmass> mapInstance;
    std::shared_ptr<BaseContext> context;
};

} // namespace glimmets::HexMap
