/*
 * Runs a hex map screen: it loads the assets, creates the map and popups, and keeps camera,
 * selection and context in step. OnPrepare does the one-time setup and then calls ShowMap, which
 * is also the way to change maps later. Dragger events drive the rest: camera moves update the
 * visible area, and taps go through OnTileSelected to the selector and popups. The context stores
 * the map ID and the selected position, and Hide hands it back.
 */
#include "game/maps/menus/HexMapMenu.h"

#include "game/assets/VAMAPI.h"
#include "game/maps/view/HexMapAssetsManager.h"
#include "game/maps/view/LandmassDragger.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/GlobalLoadScreen.h"

namespace glimmets::HexMap
{
namespace
{

// Only its address counts.
constexpr char loadscreenBackgroundRequester = 0;

// The asset at the path has to be loaded by now; OnPrepare awaits the selector and the popups
// before it creates them.
template <class T>
Handle<T> InstantiateLoaded(const std::string& path, const Handle<Transform>& parent)
{
    return Instantiate(VAMAPI::GetAsset<SceneObject>(path), parent)->GetComponent<T>();
}

} // namespace

REGISTER_TYPE(TileActionsPopup, Component);
REGISTER_TYPE(HexMapMenu, MenuBase);

void HexMapMenu::Describe(Type<HexMapMenu>& type)
{
    type.Field("stage", &HexMapMenu::stage);
    type.Field("mapPrefab", &HexMapMenu::mapPrefab);
    type.Field("mapDragger", &HexMapMenu::mapDragger);
    type.Field("tileSelectorPath", &HexMapMenu::tileSelectorPath);
    type.OptionalField("themeColorizer", &HexMapMenu::themeColorizer);
    type.Field("actionPopupPaths", &HexMapMenu::actionPopupPaths);
    type.Field("defaultMapColorTheme", &HexMapMenu::defaultMapColorTheme);
}

void HexMapMenu::TryRequestLoadBackground()
{
    // Dropping an earlier request first means that a repeated call does not pile up requests under
    // the same address.
    UnrequestLoadBackground();
    GlobalLoadScreen::RequestBackbround(&loadscreenBackgroundRequester);
}

void HexMapMenu::UnrequestLoadBackground()
{
    GlobalLoadScreen::UnrequestBackground(&loadscreenBackgroundRequester);
}

Routine HexMapMenu::OnPrepare(MenuContext, Callback)
{
    TryRequestLoadBackground();
    context = ContextAs<BaseContext>();
    GetComponent<HexMapAssetsManager>()->InitializeDatabase();
    std::vector<std::string> uiAssets{tileSelectorPath};
    uiAssets.insert(uiAssets.end(), actionPopupPaths.begin(), actionPopupPaths.end());
    // Has to finish before CreateMap and CreateActionPopups, which instantiate these assets
    // directly.
    co_await AssetsRegistrar::LoadAssetsRoutine(this, uiAssets);

    // A menu that is prepared again keeps its map; the popups below are guarded in the same way.
    if (!mapInstance)
        CreateMap();
    ConnectDragger();
    co_await NextFrame();
    if (actionPopups.empty())
        CreateActionPopups();
    co_await NextFrame();
    // The size callback must be in place before ShowMap sets a map, so that the dragger learns its
    // boundaries.
    mapInstance->Initialize({this, &HexMapMenu::OnMapSizeChanged});
    co_await NextFrame();
    co_await ShowMap(GetStartingMapID());
    UnrequestLoadBackground();
}

MenuContext HexMapMenu::Hide()
{
    // Undoes the ConnectDragger of OnPrepare. Otherwise a menu prepared a second time would get
    // each touch twice.
    DisconnectDragger();
    return context;
}

void HexMapMenu::OnNavigationBack()
{
    // The first press of back clears the selection, and the next one leaves the menu.
    if (context && context->SelectedPosition)
        return CancelTileSelection();
    MenuBase::OnNavigationBack();
}

void HexMapMenu::OnEnable()
{
    stage->SetActive(true);
}

void HexMapMenu::OnDisable()
{
    if (stage)
        stage->SetActive(false);
}

void HexMapMenu::OnDestroy()
{
    // CreateMap detaches the stage from the menu, so it would not be destroyed along with it.
    // OnEnable and OnDisable pass on the menu's state for the same reason.
    Destroy(stage);
}

void HexMapMenu::CreateMap()
{
    stage->GetTransform().SetParent(nullptr, Keep::Local);
    KeepAcrossScenes(stage);
    tileSelector = InstantiateLoaded<TileSelector>(tileSelectorPath, stage->GetTransform());
    tileSelector->Init(stage->GetTransform());
    mapInstance = Instantiate(mapPrefab, stage->GetTransform());
}

void HexMapMenu::CreateActionPopups()
{
    for (const std::string& path : actionPopupPaths)
    {
        if (path.empty())
            continue;
        const auto popup = InstantiateLoaded<TileActionsPopup>(path, GetTransform());
        // To close a popup is to show it no tile.
        popup->Init({this, [popup] { popup->Show(nullptr); }});
        actionPopups.push_back(popup);
    }
}

void HexMapMenu::ConnectDragger()
{
    mapDragger->OnTouchStarted += {this, &HexMapMenu::OnMapTouchStarted};
    mapDragger->OnMapDragged += {this, &HexMapMenu::OnMapDragged};
    mapDragger->OnPositionChanged += {this, &HexMapMenu::OnCameraMoved};
    mapDragger->OnTileSelected += {this, &HexMapMenu::OnTileSelected};
}

void HexMapMenu::DisconnectDragger()
{
    if (!mapDragger)
        return;
    mapDragger->OnTouchStarted -= {this, &HexMapMenu::OnMapTouchStarted};
    mapDragger->OnMapDragged -= {this, &HexMapMenu::OnMapDragged};
    mapDragger->OnPositionChanged -= {this, &HexMapMenu::OnCameraMoved};
    mapDragger->OnTileSelected -= {this, &HexMapMenu::OnTileSelected};
}

// The ID is taken by value because the routine still needs it after it has been suspended, when a
// caller's string may be gone.
Routine HexMapMenu::ShowMap(std::string mapID)
{
    // Read before the next line clears the selection. Showing the same map again keeps the
    // selected position; another map starts without one, since a position means nothing there.
    const std::optional<HexPosition> keptSelection = mapID == context->MapID ? context->SelectedPosition : std::nullopt;
    OnTileSelected(nullptr);
    context->MapID = mapID;
    mapInstance->SetCurrentMapID(mapID);
    // The map can tell which assets it needs only after its ID is set. The selection is put back
    // after the wait, when its tile can be shown.
    co_await LoadMapAssets(mapInstance->NeededAssets());
    context->SelectedPosition = keptSelection;
    StartShowingMap();
    CenterOnTile(GetInitialCenteredOnTile(), false);
}

Routine HexMapMenu::LoadMapAssets(AssetIds assetsToLoad)
{
    // The map instance owns the bucket, so the previous map's assets are released before the next
    // ones are requested.
    AssetsRegistrar::UnloadBucket(mapInstance);
    co_await AssetsRegistrar::LoadAssetsRoutine(mapInstance, {assetsToLoad.begin(), assetsToLoad.end()});
}

void HexMapMenu::StartShowingMap()
{
    const auto selected =
        context->SelectedPosition ? mapInstance->GetTileControllerAt(*context->SelectedPosition) : nullptr;
    // Centring first gives the tile the model on which the selector stands.
    CenterOnTile(selected, false);
    // Called directly because with no selected tile the camera has not moved, and the map still
    // needs its first visible area.
    OnCameraMoved(mapDragger->CameraPosition());
    // If the kept position has no tile on this map, selected is null and this call clears the
    // position from the context.
    OnTileSelected(selected);
    OnMapShown();
}

void HexMapMenu::OnCameraMoved(Vector3 pos)
{
    // The view area is an offset around the camera's ground point: at x 10, z 4, an area from (-3,
    // -2) to (3, 5) makes (7, 2) to (13, 9) visible.
    const Vector2 ground{pos.x, pos.z};
    mapInstance->OnVisibleAreaChanged(
        Rect::FromMinMax(ground + cameraProjectionViewArea.Min(), ground + cameraProjectionViewArea.Max()));
}

void HexMapMenu::OnMapSizeChanged(const Rect& rect)
{
    mapDragger->SetBaseBoundaries(rect);
}

void HexMapMenu::CenterOnTile(const Handle<TileController>& tile, bool animated)
{
    if (tile)
        mapDragger->CenterOnTile(*tile, animated);
}

void HexMapMenu::OnTileSelected(Handle<TileController> tile)
{
    // With nothing selected there is nothing to clear, so the popups are not told again.
    if (!tile && !context->SelectedPosition)
        return;
    if (tile && !tile->IsSelectable())
        tile = nullptr;
    // A position is stored and not the tile itself, so that the selection can be found again after
    // the tiles are rebuilt.
    context->SelectedPosition = tile ? std::optional(tile->GetHexPosition()) : std::nullopt;
    CenterOnTile(tile, true);
    tileSelector->SetTile(tile);
    OnTileSelectionChanged(tile);
}

void HexMapMenu::OnTileSelectionChanged(const Handle<TileController>& tile)
{
    // The popups all get the tile, and it is up to each of them whether to appear; null stands for
    // no selection.
    for (const Handle<TileActionsPopup>& popup : actionPopups)
        popup->Show(tile);
}

void HexMapMenu::SetThemeColor(const std::string& themeColor)
{
    // A map without a colour of its own gets the menu's default theme.
    if (themeColorizer)
        themeColorizer->ShowColorType(themeColor.empty() ? defaultMapColorTheme : themeColor);
}

} // namespace glimmets::HexMap
