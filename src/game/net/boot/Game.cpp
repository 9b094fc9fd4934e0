/*
 * Builds, starts, shuts down and restarts the game, and owns the few objects that live as long as
 * one run of it. Create makes the actor manager and the user, and Init then loads static data and
 * starts the managers over many frames. Restart tears the run down in two halves: Shutdown and the
 * cache clearing happen at once, while FinishRestart runs as the callback of the asset system's
 * shutdown and ends by loading the boot scene. The accessors read the same shared roots, so they
 * can return null before creation and after shutdown.
 */
#include "game/net/boot/Game.h"

#include "engine/core/Localization.h"
#include "engine/scene/Scenes.h"
#include "game/actors/creation/ActorManager.h"
#include "game/adverts/AdvertManager.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/data/DatabaseBackgroundLoader.h"
#include "game/data/DefaultHeroSettings.h"
#include "game/data/EngineDatabaseItem.h"
#include "game/devtools/analytics/SessionReporting.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/crashes/CrashReporterSettings.h"
#include "game/foundation/BackgroundTaskManager.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/animation/AnimClipPlayer.h"
#include "game/fx/animation/KinetryStateEvent.h"
#include "game/fx/audio/SoundManager.h"
#include "game/fx/cinematics/CinematicPlayer.h"
#include "game/heroes/GlimmetManager.h"
#include "game/items/gear/GearManager.h"
#include "game/maps/data/TowersMapData.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"
#include "game/net/services/TimeService.h"
#include "game/profile/User.h"
#include "game/profile/daily/DailyMissionsEventManager.h"
#include "game/profile/daily/DailyMissionsManager.h"
#include "game/publisher/AmbServer.h"
#include "game/publisher/chat/TarnwickChat.h"
#include "game/publisher/sdk/MarketingPlacementDatabaseItem.h"
#include "game/publisher/sdk/MarketingPlacementManager.h"
#include "game/social/chat/ChatSettings.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/social/leaderboards/LeaderboardManager.h"
#include "game/store/PurchaseManager.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/hub/HamburgerMenu.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/SystemAlerts.h"
#include "game/ui/popups/StorageFullNotice.h"
#include "game/ui/tutorial/FTUEManager.h"

namespace glimmets
{
namespace
{

// What one run owns is kept in a single struct, so that FinishRestart can swap it for an empty one
// in one step.
struct Roots
{
    bool isCreated = false;
    std::shared_ptr<ActorManager> actorManager;
    std::shared_ptr<User> user;
    std::shared_ptr<PurchaseManager> purchaseManager;
    std::shared_ptr<PachinkoData> pachinkoData;
};

RunState<Roots> roots;

/// Loads a static-data item, by its registered name, a step a frame.
Routine InitializeItem(const char* className)
{
    co_await Database::Instance().StartInitializeItem(TypeRegistry::Get(className));
}

// Each data item is awaited before the manager started after it, as with DailyMissionsData and
// DailyMissionsManager; keep these pairs in order. The waits for the next frame spread the work,
// so that the loading screen can go on drawing.
Routine InitStoreAndMissions()
{
    AdvertManager::Instance().Init();
    co_await NextFrame();
    co_await InitializeItem("LanguageFilterDatabaseItem");
    co_await InitializeItem("GummiesDatabaseItem");
    co_await NextFrame();
    Game::CreateStore();
    co_await NextFrame();
    Settings::Init();
    co_await InitializeItem("ScriptedMachinePullsDatabaseItem");
    co_await InitializeItem("TipsDatabaseItem");
    co_await NextFrame();
    co_await InitializeItem("DailyMissionsData");
    DailyMissionsManager::Instance().Initialize();
    co_await InitializeItem("MarketingPlacementDatabaseItem");
    MarketingPlacementManager::Instance().Initialize();
    co_await InitializeItem("DailyMissionEventDatabaseItem");
    DailyMissionsEventManager::Instance().Initialize();
}

// Needs ChatSettings to be loaded, which InitChatAndWorlds sees to. The token and display name are
// read once, here, whereas the guild room is passed as a function, so it can be asked for again
// when the guild changes.
void StartChat()
{
    const ChatSettings& settings = Database::Instance().GetItem<ChatSettings>();
    const Handle<GlimmetServer> session = NetworkManager::GameServer();
    TarnwickChat::Instance().Initialize(
        {.host = settings.Host(),
         .port = settings.Port(),
         .domain = settings.Domain(),
         .viveRu = NetworkManager::Zozi()->UserId(),
         .authToken = session->ChatAuthToken(),
         .nickName = session->UserDisplayName(),
         .gameName = settings.GameName(),
         .globalRoomName = session->GlobalChatRoomInstanceName(),
         .systemUserName = settings.SystemNickname(),
         .maxCacheSize = settings.MaxCachedMessages(),
         .guildRoomNameProvider = {NetworkManager::GuildsServer(), &GlimmetsGuildServer::GetChatRoomName}});
}

Routine InitChatAndWorlds()
{
    co_await InitializeItem("ChatSettings");
    StartChat();
    co_await NextFrame();
    // Passes the address of the player data, not a copy, so those data must stay in place for as
    // long as the battle code uses the pointer.
    co_await BattleManager::Initialize(&NetworkManager::DataServer()->PlayerData());
    co_await GuildEventManager::Instance().Initialize();
    co_await NextFrame();
}

// The order matters in places: the tutorial steps are built before their saved states are loaded,
// and DefaultHeroSettings is loaded before the default heroes are added.
Routine InitTablesAndHeroes()
{
    co_await Database::Instance().StartInitializeItem<EngineDatabaseItem<MusicLibrary>>();
    co_await InitializeItem("VirtualItemDatabaseItem");
    co_await NextFrame();
    co_await InitializeItem("StatDefaultSetDatabaseItem");
    DatabaseBackgroundLoader::StartBackgroundTasks();
    co_await NextFrame();
    FTUEManager::Instance().BuildSteps();
    FTUEManager::Instance().LoadStepStates();
    co_await NextFrame();
    co_await InitializeItem("GearIconDatabaseItem");
    co_await GearManager::Load();
    co_await InitializeItem("HeroRarityTableDatabaseItem");
    co_await InitializeItem("HeroStarUpgradeCostDatabaseItem");
    co_await InitializeItem("HeroEvoUpgradeCostDatabaseItem");
    LeaderboardManager::Instance().Initialize();
    co_await InitializeItem("DefaultHeroSettings");
    GlimmetManager::Instance().AddDefaultHeroes();
    CrashReporterSettings::SetJiraSearchSummaryRegexPattern();
    co_await NextFrame();
}

} // namespace

// Null until Create has run and again after Shutdown, so callers that may run outside that span
// have to check.
User* Game::user()
{
    return roots->user.get();
}

ActorManager* Game::actorManager()
{
    return roots->actorManager.get();
}

PurchaseManager* Game::purchaseManager()
{
    return roots->purchaseManager.get();
}

// Returns the owning pointer by reference, so a caller can fill or replace it; the roots drop it
// at a restart.
std::shared_ptr<PachinkoData>& Game::pachinkoData()
{
    return roots->pachinkoData;
}

void Game::Create()
{
    // A second call does nothing until Shutdown clears the flag, so the user and actor manager are
    // not replaced in the middle of a run.
    if (std::exchange(roots->isCreated, true))
        return;
    Reporting::SessionReporting::Create();
    roots->actorManager = std::make_shared<ActorManager>();
    roots->user = std::make_shared<User>();
}

void Game::CreateStore()
{
    // Released first, so that the roots no longer hold the old manager while the new one is
    // constructed. A plain assignment would build the new one while the old was still held.
    roots->purchaseManager.reset();
    roots->purchaseManager = std::make_shared<PurchaseManager>();
}

// Runs its stages strictly one after another, as later ones use what earlier ones loaded. It ends
// only when everything is in place, so a caller that awaits it can take the game as ready.
Routine Game::Init()
{
    StorageFullNotice::Listen();
    co_await InitStoreAndMissions();
    CinematicPlayer::Instance();
    co_await LocalizationInitialization();
    co_await InitChatAndWorlds();
    co_await InitTablesAndHeroes();
    ActionablesManager::Instance().Initialize();
    co_await GlobalUI::Instance().Initialize();
    // Background work may still be running when the last stage returns; the start is not over
    // until it is done.
    co_await Until([] { return !BackgroundTaskManager::Instance().HasWork(); });
    SoundManager::Instance().MusicPlayer().Play("IntroMusic", PlayMode::Loop | PlayMode::Shuffle);
}

Routine Game::LocalizationInitialization()
{
    // Lives until the routine ends, so the loaded text source is still held when SetLanguage needs
    // it.
    TemporaryBucket bucket;
    LocalizeUtils::InitLocale();
    const std::string language = Localization::Language();
    co_await AssetsRegistrar::LoadAssetsRoutine(&bucket, {Localization::SourcePath(language)});
    Localization::SetLanguage(language);
}

// Either object may be missing, as before Create, hence the checks. The actor manager is emptied
// but stays in the roots until FinishRestart, while the user goes at once.
void Game::Shutdown()
{
    if (roots->actorManager)
    {
        roots->actorManager->DiscardAllActors();
        roots->actorManager->ClearCache();
    }
    // Called while the user is still in the roots, so code that it reaches can still get at
    // Game::user(). The move below then leaves that accessor null.
    if (roots->user)
        roots->user->Shutdown();
    Retire(std::move(roots->user));
    roots->isCreated = false;
}

CHEAT("Game/Reset Game", Game::Restart);

void Game::Restart()
{
    // The screens stay until the restart finishes, but must no longer take a touch: their buttons would reach a
    // player who has already gone.
    if (MenuManager::Exists())
        if (const Handle<SceneObject> uiRoot = MenuManager::Instance().UIRoot())
            uiRoot->SetActive(false);
    // The user and actors go before the caches and registrations that they may still use.
    Shutdown();
    AnimClipPlayer::ReleaseCache();
    TowersMapData::ClearTowerData();
    KinetryStateEvent::ClearRegistrations();
    VAMAPI::UnregisterAllGetAssetMonitor();
    EventManager::ClearAllEventRegistration();
    BackgroundTaskManager::Instance().Reset(SingletonResetMode::Zozi);
    // The rest waits for the asset system: FinishRestart is its callback, so the new run need not
    // have begun when Restart returns.
    VAMAPI::Shutdown(FinishRestart);
}

void Game::FinishRestart()
{
    SingletonManager::Instance().Reset(SingletonResetMode::Zozi);
    // The empty scene replaces the current one, and the loop then destroys the roots that outlast
    // a scene change, such as those kept by KeepForRun. This has to come before the boot scene is
    // loaded, or its own objects would be destroyed too.
    LoadScene(EmptyScene);
    for (const Handle<SceneObject>& root : Scenes::Roots())
        Destroy(root);
    // The exchange leaves fresh, empty roots behind, with isCreated false, before the boot scene
    // can call Create. The old ones go to Retire as a whole, including the store and the pachinko
    // data.
    Retire(std::make_shared<Roots>(std::exchange(*roots, {})));
    LoadScene(BootScene);
}

void Game::LoadScene(const std::string& sceneName)
{
    Scenes::Load(sceneName);
}

// True means that the press has been used up. System alerts come first, then an open side menu,
// which is hidden; otherwise false leaves the press to the caller.
bool Game::OnSystemBackPressed()
{
    if (SystemAlerts::Instance().OnSystemBackPressed())
        return true;
    const Handle<HamburgerMenu> sideMenu = GlobalUI::Instance().Hamburger();
    if (!sideMenu || !sideMenu->IsShowing())
        return false;
    sideMenu->Hide();
    return true;
}

DateTime Game::GetNow()
{
    // Uses the server's time rather than the device clock, so it needs the network services to
    // exist.
    return NetworkManager::ServerTime()->Now();
}

} // namespace glimmets
