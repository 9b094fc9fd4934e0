/*
 * Opens the screens around a battle, starts the battle itself and holds the data both draw on.
 * Initialize has to run first, since it creates what Data() hands out. PlayBattle then spends the
 * stamina, starts the state machine and notes the attempt on the tile. The three map menus share
 * one template, which closes an open map before it pushes the next. The developer cheats skip all
 * this and write to the tiles' records directly.
 */
#include "game/battle/BattleManager.h"

#include "game/battle/hud/cards/BossBattleInfoPopup.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/start/BattleStartMenu.h"
#include "game/battle/states/pve/PveStateMachine.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/MissionProfileData.h"
#include "game/maps/data/Tiles.h"
#include "game/maps/menus/CampaignHexMapMenu.h"
#include "game/maps/menus/GuildsHexMapMenu.h"
#include "game/maps/menus/TowersHexMapMenu.h"
#include "game/net/boot/Game.h"
#include "game/profile/ProfileDataManager.h"
#include "game/profile/User.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/screens/GuildBaseMenu.h"
#include "game/social/screens/GuildScreens.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

// Takes the cost from the event's own stamina when a guild tile is played while a guild event
// runs, and from the player's stamina otherwise. A guild tile with no event running therefore
// costs ordinary stamina. A mission that costs 0 is neither charged nor reported.
void SpendStamina(const BaseTileData& mission)
{
    using namespace Reporting;
    const int cost = mission.GumptionCost();
    if (cost == 0)
        return;
    const GuildEventPtr event =
        dynamic_cast<const GuildsTileData*>(&mission) ? GuildEventManager::RunningEvent() : nullptr;
    // The report is built and sent before ConsumeStamina, so its objects are made while the cost
    // has not yet been taken.
    std::vector<ZRVObject> objects{PlayerStatsZRVObject(), EconZRVObject()};
    if (event)
        objects.push_back(GuildEventZRVObject());
    objects.push_back(MenuZRVObject());
    objects.push_back(
        CurrencyZRVObject({event ? event->EventStaminaInventoryId() : ItemIds::Stamina}, {"battle_start"}, {cost}));
    Report("item_remove", objects);

    GumptionManagerBase& stamina =
        event ? Require(event->GetGumptionManager(), "event stamina") : Game::user()->Gumption();
    stamina.ConsumeStamina(
        cost, fmt::format("Playing mission {}.{} for {} gumption", mission.Parent().Id(), mission.Id(), cost));
}

void CloseOpenHexMap()
{
    MenuManager& menus = MenuManager::Instance();
    if (!menus.IsMenuTypeInStack<HexMap::HexMapMenu>())
        return;
    // What lies above the map goes first, then the map itself. DontShowTopMenu keeps the menu
    // beneath from coming up in between, as the callers go on to open another.
    menus.PopUntil<HexMap::HexMapMenu>(false);
    menus.Pop(MenuManager::Options::DontShowTopMenu);
}

// Menu needs a nested Context that can be built from the map id alone. An empty id is passed on as
// it is.
template <class Menu>
void ShowHexMap(const std::string& mapID)
{
    HexMap::HexMapMenu::TryRequestLoadBackground();
    CloseOpenHexMap();
    // The map lies in the world behind the interface, so no screen may stay in front of it.
    MenuManager::Instance().PushOrReplace<Menu>(std::make_shared<typename Menu::Context>(mapID),
                                                MenuManager::defaultPushOptions | MenuManager::Options::UnloadAllMenus);
}

#if GLIMMETS_DEVELOPER
void WinWithOneStar(const BaseTileData& tile)
{
    tile.Stats().IncrementWins();
    tile.Stats().EarnStars(true, false, false);
}
#endif

} // namespace

// The handle is taken by value because the routine lives on after the call that made it. With
// three worlds it waits four times, once before loading and once after each world, so the third
// world gets its records only in the fourth step. Until then its maps have no player data.
Routine BattleManager::Initialize(Handle<ProfileDataManager> profileData)
{
    co_await NextFrame();
    // The member is set before loading begins, so Data() is no longer null while Load runs. The
    // local pointer keeps the worlds alive from step to step, whatever happens to the member.
    const auto loading = Instance().data = std::make_shared<BattleDataManager>();
    // In one step: between steps others run, and must not find the worlds half loaded.
    for (Routine load = loading->Load(); load.Step();)
    {
    }
    for (const auto& [type, world] : loading->Worlds())
    {
        for (const auto& map : world->Maps().GetValueEnumerator())
            map->AttachPlayerProfileData(*profileData);
        co_await NextFrame();
    }
}

// Takes no stamina; that happens in PlayBattle.
void BattleManager::ShowPvEBattleStart(const std::shared_ptr<BaseTileData>& mission)
{
    MenuManager::Instance().Push<BattleStartMenu>(std::make_shared<BattleStartMenu::BattleStartContext>(mission));
}

void BattleManager::ShowBossBattleInfo(const std::shared_ptr<CampaignTileData>& mission)
{
    const auto context = std::make_shared<BossBattleInfoPopup::BossInfoContext>();
    context->missionData = mission;
    MenuManager::Instance().Push<BossBattleInfoPopup>(context);
}

void BattleManager::ShowCampaignMenu(const std::string& mapID)
{
    ShowHexMap<CampaignHexMapMenu>(mapID);
}

void BattleManager::ShowTowersMapMenu(const std::string& mapID)
{
    ShowHexMap<TowersHexMapMenu>(mapID);
}

// An open map is closed before membership is looked at, so it is gone whichever screen follows.
// ShowHexMap closes again after the confirmation, which does nothing unless another map has been
// opened by then. The id is captured by value because the callback may run after this method has
// returned.
void BattleManager::ShowGuildsMapMenu(const std::string& mapID)
{
    CloseOpenHexMap();
    // The guild may have been disbanded, or the player kicked, since the game last heard of it.
    if (GuildScreens::Guilds().IsInGuild())
        return GuildScreens::ConfirmGuild([mapID] { ShowHexMap<GuildsHexMapMenu>(mapID); });
    MenuManager& menus = MenuManager::Instance();
    const auto context = std::make_shared<GuildBaseMenu::Context>(true);
    if (menus.IsMenuTypeInStack<GuildBaseMenu>())
        return menus.PushOrReplace<GuildBaseMenu>(context);
    // Opened over the gear list, a hero's page would still show through the guild screens.
    menus.Push<GuildBaseMenu>(context, menus.OptionsOverPopups());
}

// The mission must not be null, as the later lines use it untested. The attempt is counted at the
// start, so a battle that is lost or abandoned counts too.
void BattleManager::PlayBattle(const std::shared_ptr<BaseTileData>& mission)
{
    SpendStamina(Require(mission, "mission tile"));
    GameStateManager::Instance().StartMachine<PveStateMachine>(PveStateMachine::Context(mission));
    Game::user()->SetLastCampaignPlayed(mission->Parent().Id());
    mission->Stats().IncrementAttempts();
}

#if GLIMMETS_DEVELOPER
void BattleManager::CheatLockAllMissions()
{
    for (const auto& tile : Data()->GetAllTilesEnumerator())
        tile->Stats().ResetToZero();
}

// Adds to what is there instead of setting it: a second run gives every tile another win and asks
// for another completion item.
void BattleManager::CheatUnlockAllMissions()
{
    for (const auto& tile : Data()->GetAllTilesEnumerator())
        WinWithOneStar(*tile);
    Game::user()->AddInventory(RewardFactory::INVENTORY_COMPLETED_MAP1, 1, "debug Missions/Unlock All");
}

// Works on the first campaign map that still has a locked tile. If tiles 1 to 3 are unlocked and
// tile 4 needs tile 3, then tile 3 is given a win with one star, unless it is won already.
void BattleManager::CheatUnlockNextMission()
{
    for (const auto& map : Data()->World(EWorldType::Campaign).Maps().GetValueEnumerator())
    {
        const auto locked = std::ranges::find_if_not(map->TilesList(), &BaseTileData::IsUnlocked);
        if (locked == map->TilesList().end())
            continue;
        if (const auto before = (*locked)->GetPreReqTile(); before && !before->IsWon())
            WinWithOneStar(*before);
        // Done even when no win had to be given, because the map's minimum level may be what still
        // holds the tile back. The return keeps later maps as they are.
        CheatUtils::EnsurePlayerLevel(map->MinLevel());
        return;
    }
}
#endif

// The three functions exist in developer builds only, so in other builds the macro must drop its
// arguments.
CHEAT("Missions/Lock All", BattleManager::CheatLockAllMissions);
CHEAT("Missions/Unlock All", BattleManager::CheatUnlockAllMissions);
CHEAT("Missions/Unlock Next", BattleManager::CheatUnlockNextMission);

} // namespace glimmets
