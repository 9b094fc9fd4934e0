/*
 * Shows the running guild event's map together with its bank, banner and guild buttons. Show
 * creates these navs and listens to the event manager; Hide takes both away again. When an event
 * starts or ends, OnReloadMenu replaces the menu with a new one that keeps the context, or puts
 * this off while a battle is on. Without an event the map ID is empty, and the menu and the
 * landmass both handle that case.
 */
#include "game/maps/menus/GuildsHexMapMenu.h"

#include "game/battle/BattleManager.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/info/EventBannerNav.h"
#include "game/social/events/map/GuildsHexMapTileController.h"
#include "game/social/screens/GuildNavs.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

// Show and Hide both loop over this list, so a change added here is registered and deregistered
// alike.
constexpr std::array reloadingChanges{GuildEventManager::Notification::EventStarted,
                                      GuildEventManager::Notification::EventEnded};

#if GLIMMETS_DEVELOPER
Cheats::CheatItem::List CheatTestGuildMap()
{
    Cheats::CheatItem::List entries;
    // Each entry captures its own copy of the map's ID, because its action runs long after this
    // loop has ended.
    for (const auto& map : BattleManager::Data()->World(EWorldType::Guilds).Maps().GetValueEnumerator())
        entries.push_back(std::make_shared<Cheats::CheatItem>(map->Id(), true, [id = map->Id()] {
            CheatMenu::CloseIfOpen();
            BattleManager::ShowGuildsMapMenu(id);
        }));
    return entries;
}
#endif

} // namespace

CHEAT_FOLDER("Guilds/Test Map", CheatTestGuildMap);

REGISTER_TYPE(GuildsHexMap, WorldLandmass);
REGISTER_TYPE(GuildsHexMapTileActionsPopup, MissionTileActionsPopup);
REGISTER_MENU(GuildsHexMapMenu, GlimmetHexMapMenuBase, "UI/Maps/GuildsMap");

void GuildsHexMapMenu::Describe(Type<GuildsHexMapMenu>& type)
{
    type.Field("guildBankPrefab", &GuildsHexMapMenu::guildBankPrefab);
    type.Field("eventBannerPrefab", &GuildsHexMapMenu::eventBannerPrefab);
    type.Field("guildButtonsPrefab", &GuildsHexMapMenu::guildButtonsPrefab);
}

void GuildsHexMapMenu::Show(const MenuContext&)
{
    reloadWhenBack = false;
    ExecuteProgressFeedbacks(ProgressFeedback::Group::HexGuilds);
    // The bank and the banner belong to an event; the guild buttons are there without one.
    if (GuildEventManager::RunningEvent())
    {
        guildBank = NavStack::InstantiateAndPushNav(guildBankPrefab);
        eventBanner = NavStack::InstantiateAndPushNav(eventBannerPrefab);
    }
    guildButtons = NavStack::InstantiateAndPushNav(guildButtonsPrefab);
    // A context taken over from an earlier menu may already hold a selected tile, and then the
    // banner and buttons start hidden.
    ShowBannerAndButtons(!ContextAs<Context>()->SelectedPosition);
    GuildEventManager::Instance().RegisterCallback(GuildEventManager::Notification::SocialNodesUpdated,
                                                   {this, &GuildsHexMapMenu::OnSocialNodesUpdated});
    for (const auto change : reloadingChanges)
        GuildEventManager::Instance().RegisterCallback(change, {this, &GuildsHexMapMenu::OnReloadMenu});
}

MenuContext GuildsHexMapMenu::Hide()
{
    NavStack::KillNav(guildBank);
    NavStack::KillNav(eventBanner);
    NavStack::KillNav(guildButtons);
    // The manager may be gone before the menu is, and there is then nothing to deregister from.
    if (GuildEventManager::Exists())
    {
        GuildEventManager::Instance().DeregisterCallback(GuildEventManager::Notification::SocialNodesUpdated,
                                                         {this, &GuildsHexMapMenu::OnSocialNodesUpdated});
        for (const auto change : reloadingChanges)
            GuildEventManager::Instance().DeregisterCallback(change, {this, &GuildsHexMapMenu::OnReloadMenu});
    }
    return GlimmetHexMapMenuBase::Hide();
}

void GuildsHexMapMenu::OnBroughtBack()
{
    // Not while the stack is bringing this menu back.
    if (std::exchange(reloadWhenBack, false))
        StartRoutine(ReloadOnNextFrame());
}

Routine GuildsHexMapMenu::ReloadOnNextFrame()
{
    co_await NextFrame();
    OnReloadMenu();
}

void GuildsHexMapMenu::OnReloadMenu()
{
    MenuManager& menus = MenuManager::Instance();
    // The wait of a frame in ReloadOnNextFrame leaves time for the menu to be closed, and a closed
    // map must not be pushed again.
    if (!menus.IsMenuTypeInStack<GuildsHexMapMenu>())
        return;
    // A battle begun from the map has put it away: unwinding the stack down to it now would take the battle's screens
    // with it. The map rebuilds once it is back.
    if (GameStateManager::Instance().IsValidState())
    {
        reloadWhenBack = true;
        return;
    }
    // Taken before the pops, since they remove the menu that holds it. The new menu gets the same
    // context, so ShowMap can restore the selection if the event's map is still the same.
    const auto kept = ContextAs<Context>();
    menus.PopUntil<GuildsHexMapMenu>(false);
    // The menu underneath is not shown, because the new map is pushed on top of it straight away.
    menus.Pop(MenuManager::Options::DontShowTopMenu);
    menus.Push<GuildsHexMapMenu>(kept, MenuManager::Options::None);
}

std::string GuildsHexMapMenu::GetStartingMapID() const
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    return event ? event->MapName() : "";
}

Handle<HexMap::TileController> GuildsHexMapMenu::GetInitialCenteredOnTile() const
{
    Handle<GuildsHexMapTileController> lowest;
    for (const auto& controller : MapInstance().GetTileControllerEnumerator())
    {
        const auto tile = controller.As<GuildsHexMapTileController>();
        // Tiles without a number are passed over entirely, unlike in the mission maps. If no tile
        // has one, the result is null and CenterOnTile leaves the camera alone.
        if (tile->LabelAsNumber() < 0)
            continue;
        if (tile->IsUnlocked() && !tile->NumStars().AtLeastOne())
            return tile;
        if (!lowest || tile->LabelAsNumber() < lowest->LabelAsNumber())
            lowest = tile;
    }
    return lowest;
}

void GuildsHexMapMenu::OnMapShown()
{
    // Between events there is no current map to read a title colour from or to remember as last
    // shown.
    if (currentMapID().empty())
        return;
    const BaseMapData& map = dynamic_cast<WorldLandmass&>(MapInstance()).CurrentMap();
    map.Parent().SetLastShownMap(currentMapID());
    SetThemeColor(map.ThemeColor());
}

void GuildsHexMapMenu::OnTileSelectionChanged(const Handle<HexMap::TileController>& tile)
{
    // The banner and buttons give way to the popup while a tile is selected, and return when the
    // selection is cleared.
    ShowBannerAndButtons(!tile);
    GlimmetHexMapMenuBase::OnTileSelectionChanged(tile);
}

void GuildsHexMapMenu::ShowBannerAndButtons(bool shown) const
{
    // Null when the menu was shown without a running event.
    if (eventBanner)
        eventBanner->GetObject().SetActive(shown);
    if (guildButtons)
        guildButtons->GetObject().SetActive(shown);
}

void GuildsHexMap::OnMapIDChanged()
{
    if (!CurrentMapID().empty())
        return WorldLandmass::OnMapIDChanged();
    // Skips WorldLandmass, which works with a map of the world, and calls the level above it. The
    // empty data then leaves the landmass without tiles.
    Landmass::OnMapIDChanged();
    SetLandmassData(GuildsLandmassData{});
}

std::unique_ptr<HexMap::TileController> GuildsHexMap::InstantiateNewTileController(HexMap::TilePlacement placement)
{
    return NewTile<GuildsHexMapTileController>(placement);
}

Handle<GlimmetHexMapTileControllerBase> GuildsHexMapTileActionsPopup::AsOwnTile(
    const Handle<HexMap::TileController>& tile) const
{
    const auto own = tile.As<GuildsHexMapTileController>();
    // Null for a tile that has an overlay of its own, which makes the base popup hide itself.
    return own && own->UseNormalMissionOverlay() ? own : nullptr;
}

} // namespace glimmets
