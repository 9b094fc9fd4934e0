/*
 * Runs the start-up as a state machine: Update polls the states that wait on something, while
 * routines, delegates and button clicks set the next state from outside. The path leads from the
 * check for damaged saves through server status, login, the asset library, asset loading and the
 * data tables to the game's own initialisation and the landing page. Where the library may
 * download, its assets are validated; otherwise the free storage is checked. A failed check stops
 * at an error screen, and the button pressed there decides where the path is taken up again.
 */
#include "game/net/boot/LoadingScreen.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/text/Label.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/assets/VAMAssetLoadGroup.h"
#include "game/assets/VAMUtil.h"
#include "game/assets/release/VAMService.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/devtools/crashes/CrashReporterSettings.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/TarnwickDebug.h"
#include "game/items/gummies/GummyManager.h"
#include "game/maps/cache/BattleDataFileCache.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkConfig.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/RaveManager.h"
#include "game/net/boot/Game.h"
#include "game/net/boot/UnreadableSaves.h"
#include "game/net/version/VersionSettings.h"
#include "game/profile/User.h"
#include "game/profile/stamina/StaminaDatabaseItem.h"
#include "game/profile/tables/PlayerLevelDatabaseItem.h"
#include "game/social/guilds/TempGuildErrorPopup.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

// Boils the server's reply down to the one outcome that picks the next screen. Unreachable also
// stands for a reply that came but could not be used.
enum class ServerVerdict
{
    Unreachable,
    Maintenance,
    UpdateRequired,
    Open
};

// Maintenance outranks the version: a reply with maintenanceMode true and a minimum version gives
// Maintenance, and that version is not stored.
ServerVerdict Judge(const HttpResponse& response)
{
    constexpr int Ok = 200;
    // Just 200 goes on to the parser; a 204 or a 503 ends here like a lost connection.
    if (response.error || response.status != Ok)
    {
        Log::Warning(fmt::format("No server status: {}",
                                 response.error ? response.error->what() : fmt::format("HTTP {}", response.status)));
        return ServerVerdict::Unreachable;
    }
    // An Error thrown while the body is parsed becomes a verdict, so the player gets a screen with
    // a button instead of a routine that ends early.
    try
    {
        const auto status = FromJson<ServerStatusResponse>(Json::Parse(response.body, "server status"));
        if (status.maintenanceMode)
            return ServerVerdict::Maintenance;
        if (status.minimumVersion.empty())
            return ServerVerdict::Open;
        // Stored before the check, because IsMyVersionValid takes no argument and has to find the
        // new minimum in the settings.
        VersionSettings::SetMinimumVersion(status.minimumVersion);
        return VersionSettings::IsMyVersionValid() ? ServerVerdict::Open : ServerVerdict::UpdateRequired;
    }
    catch (const Error& error)
    {
        Log::Warning(fmt::format("Unreadable server status: {}", error.what()));
        return ServerVerdict::Unreachable;
    }
}

} // namespace

REGISTER_TYPE(LoadingScreen, Component);

// The quoted names are the JSON keys that Judge reads through FromJson, so they have to match what
// the server sends.
void ServerStatusResponse::Describe(Type<ServerStatusResponse>& type)
{
    type.Field("maintenanceMode", &ServerStatusResponse::maintenanceMode);
    type.Field("minimumVersion", &ServerStatusResponse::minimumVersion);
}

void LoadingScreen::Describe(Type<LoadingScreen>& type)
{
    type.Field("progressDescriptionLabel", &LoadingScreen::progressDescriptionLabel);
    type.Field("progressBar", &LoadingScreen::progressBar);
    type.Field("progressLabel", &LoadingScreen::progressLabel);
    type.Field("bundleCountLabel", &LoadingScreen::bundleCountLabel);
    // The one optional part, which is why Awake and UpdateTip test it for null while the other
    // handles are used unchecked.
    type.OptionalField("tipsLabel", &LoadingScreen::tipsLabel);
    type.Field("spenderAwardMessage", &LoadingScreen::spenderAwardMessage);
    type.Field("normalAwardMessage", &LoadingScreen::normalAwardMessage);
    type.Field("errorScreen", &LoadingScreen::errorScreen);
    type.Field("errorHeader", &LoadingScreen::errorHeader);
    type.Field("errorBody", &LoadingScreen::errorBody);
    type.Field("errorDetail", &LoadingScreen::errorDetail);
    type.Field("retryButton", &LoadingScreen::retryButton);
    type.Field("continueButton", &LoadingScreen::continueButton);
    type.Field("openAppStoreButton", &LoadingScreen::openAppStoreButton);
    type.Field("bypassButton", &LoadingScreen::bypassButton);
    type.Field("quitButton", &LoadingScreen::quitButton);
    type.Field("startAfreshButton", &LoadingScreen::startAfreshButton);
    type.Field("storeUrl", &LoadingScreen::storeUrl);
    type.Method("OnErrorRetryClicked", &LoadingScreen::OnErrorRetryClicked);
    type.Method("OnDiskSpaceRetryClicked", &LoadingScreen::OnDiskSpaceRetryClicked);
    type.Method("OnOpenAppStoreClicked", &LoadingScreen::OnOpenAppStoreClicked);
    type.Method("OnContinueClicked", &LoadingScreen::OnContinueClicked);
    type.Method("OnDebugContinue", &LoadingScreen::OnDebugContinue);
    type.Method("OnQuitClicked", &LoadingScreen::OnQuitClicked);
    type.Method("OnStartAfreshClicked", &LoadingScreen::OnStartAfreshClicked);
}

// Empties the texts and hides the parts that belong to later stages, so that they do not show
// before a stage turns them on.
void LoadingScreen::Awake()
{
    progressDescriptionLabel->SetText("");
    progressLabel->SetText("");
    progressBar->SetValue(0);
    progressBar->GetObject().SetActive(false);
    bundleCountLabel->GetObject().SetActive(false);
    if (tipsLabel)
        tipsLabel->GetObject().SetActive(false);
    for (const auto& part :
         {spenderAwardMessage, normalAwardMessage, continueButton, openAppStoreButton, quitButton, startAfreshButton})
        part->SetActive(false);
}

void LoadingScreen::BootGame()
{
    *AssetsRegistrar::AssetLoaderWithErrorHandling = VAMService::LoadAssetGroupWithDefaultUI;
    // Returning here keeps the server check, and with it the login and all that follows, from
    // starting while a folder is listed.
    if (!UnreadableSaves::Folders().empty())
        return ShowUnreadableSaves();
    CheckServer();
}

// Each frame runs at most one case. The states that fall to the default are moved on by a
// callback, a routine or a button, so a new state that needs polling must get a case here.
void LoadingScreen::Update()
{
    // The tip stays as it is while the login runs, between two steps and once the start-up is over.
    using enum State;
    constexpr State showingTips[] = {WaitingForServerStatus,  WaitingForVAMInitialized, CheckFileSize,
                                     WaitingForFileSizeRetry, WaitingForVAMReady,       WaitingForVAMVersionCheck,
                                     WaitingForAssets,        WaitingForInitialization, WaitingOnUserContinue};
    if (std::ranges::count(showingTips, currentState) > 0)
        UpdateTip();

    switch (currentState)
    {
    case State::WaitingForVAMInitialized:
        return WaitForAssetLibrary();
    case State::CheckFileSize:
        return CheckFreeStorage();
    // The service needs its own update to get on with the validation. After that the test is the
    // same as on the route without downloads, hence the fall through.
    case State::WaitingForVAMVersionCheck:
        NetworkManager::vamService()->Update();
        [[fallthrough]];
    case State::WaitingForVAMReady:
        if (VAMAPI::IsReady())
            BeginAssetLoading();
        return;
    case State::AssetsLoaded:
        // The state changes before the routine starts, so that the next frame cannot start a
        // second one.
        SetState(State::WaitingForInitialization);
        StartRoutine(ContinueInitialization());
        return;
    case State::WaitingForInitialization:
        // The steps wait for the hub's queue, so nothing may hold it in silence.
        return NetworkManager::Instance()->ShowHeldFailure();
    case State::Finished:
        return OfferUpgradeAward();
    case State::LeaveLoadingScreen:
        return Leave();
    default:
        return;
    }
}

// Logs before the assignment, while the old state can still be named. No transition is refused, so
// the callers alone keep the order.
void LoadingScreen::SetState(State newState)
{
    TARNWICK_DEBUG(Log("LoadingScreen setting State to " + EnumName(newState) + ", was " + EnumName(currentState)));
    currentState = newState;
}

void LoadingScreen::SetProgress(float progress)
{
    progressBar->SetValue(std::clamp(progress, 0.0f, 1.0f));
    progressLabel->SetText(fmt::format("{}%", static_cast<int>(progressBar->Value() * 100)));
}

// The delay starts at zero, so the first call shows a tip at once. After that it counts down from
// 3 seconds: with frames of half a second, six calls use it up and the seventh draws again. The
// draw ignores the last tip, so the same one may come twice running.
void LoadingScreen::UpdateTip()
{
    if (!tipsLabel)
        return;
    if (tipDelay > 0)
    {
        tipDelay -= Time::DeltaTime();
        return;
    }
    tipDelay = TIP_MAX_DELAY;
    tipsLabel->SetText(LocalizeUtils::GetString("LOADING_TIP" + std::to_string(Random::Range(0, TIP_COUNT))));
    tipsLabel->GetObject().SetActive(true);
}

void LoadingScreen::ShowActivity(const char* key)
{
    progressDescriptionLabel->SetText(LocalizeUtils::GetString(key));
}

// Starts from a hidden screen, so no button of an earlier error stays behind. Whatever a caller
// wants to add, such as the detail line, must therefore be set after this call. The state is left
// to the caller too.
void LoadingScreen::ShowError(const char* headerKey, const std::string& body, const ErrorButtons& buttons)
{
    HideError();
    errorScreen->SetActive(true);
    errorHeader->SetText(LocalizeUtils::GetString(headerKey));
    errorBody->SetText(body);
    buttons.action->SetActive(true);
    // A caller that names just the action offers the bypass by default, but it shows only where
    // GLIMMETS_DEVELOPER is set.
    bypassButton->SetActive(buttons.offersBypass && GLIMMETS_DEVELOPER);
}

// Also hides the continue button, which the award offer shares with the error screens. The detail
// line stands apart from the list because it is a label, not a scene object.
void LoadingScreen::HideError()
{
    for (const auto& part :
         {errorScreen, continueButton, retryButton, openAppStoreButton, bypassButton, quitButton, startAfreshButton})
        part->SetActive(false);
    errorDetail->GetObject().SetActive(false);
}

void LoadingScreen::ShowUnreadableSaves()
{
    // Trying again cannot help until someone mends the files, and going on would write over them.
    std::vector<std::string> folders;
    for (const std::filesystem::path& folder : UnreadableSaves::Folders())
        folders.push_back(folder.string());
    ShowError("SAVES_DAMAGED_HEADER", LocalizeUtils::GetString("SAVES_DAMAGED_BODY"),
              {.action = quitButton, .offersBypass = false});
    errorDetail->SetText(Strings::Join("\n", folders));
    errorDetail->GetObject().SetActive(true);
    // StartAfresh throws when nobody has offered a way to do it, so the button appears only when
    // there is one.
    startAfreshButton->SetActive(UnreadableSaves::CanStartAfresh());
    SetState(State::WaitingOnUserContinue);
}

// Entered at boot and again from each retry of a server error. The window is kept awake from here
// until ContinueInitialization lets go of it.
void LoadingScreen::CheckServer()
{
    Window::SetKeepAwake(true);
    SetState(State::WaitingForServerStatus);
    StartRoutine(RequestServerStatus());
}

Routine LoadingScreen::RequestServerStatus()
{
    HttpRequest request;
    request.url = NetworkConfig::GameServerUrl() + "/v1/server/status";
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = Json(Json::Object{{"sku", "Linux"}}).Dump();
    const std::shared_ptr<HttpCall> call = Http::Send(std::move(request));
    // The lambda may hold the call by reference, since the call lives in the routine's own frame
    // and outlasts the wait.
    co_await Until([&call] { return call->IsDone(); });
    JudgeServerStatus(call->Response());
}

// An open server leaves through BeginInitialization, which sets its own state. The other verdicts
// show an error and share the waiting state at the end.
void LoadingScreen::JudgeServerStatus(const HttpResponse& response)
{
    using LocalizeUtils::GetString;
    switch (Judge(response))
    {
    case ServerVerdict::Open:
        return BeginInitialization();
    case ServerVerdict::Unreachable:
        // The continue button serves as a retry here: until the game is initialised,
        // OnContinueClicked asks the server again.
        ShowError("SERVER_UNREACHABLE_HEADER", GetString("SERVER_UNREACHABLE_BODY"),
                  {.action = continueButton, .offersBypass = false});
        break;
    case ServerVerdict::Maintenance:
        ShowError("MAINTENANCE_MODE_HEADER", GetString("MAINTENANCE_MODE_BODY"), {continueButton});
        break;
    case ServerVerdict::UpdateRequired:
        ShowError("UPDATE_REQUIRED_HEADER", GetString("UPDATE_REQUIRED_BODY"), {openAppStoreButton});
        break;
    }
    SetState(State::WaitingOnUserContinue);
}

// Reached from an open server or from the developer's bypass, so nothing here may rely on a status
// reply having been accepted.
void LoadingScreen::BeginInitialization()
{
    CrashReporterSettings::Init();
    VAMAPI::BeginOfflineInitialization();
    ShowActivity("LOADING_CONTENTELEMENT_0");
    // First, because a hub that is logged in already calls back at once.
    SetState(State::WaitingForGameServerLogin);
    NetworkManager::Instance()->BeginConnect({this, &LoadingScreen::OnNetworkConnectComplete});
}

// Just picks which award message is visible; with no award both stay hidden. The button to go with
// it comes in OfferUpgradeAward, once the game is initialised.
void LoadingScreen::OnNetworkConnectComplete()
{
    const UpgradeAwardType award = NetworkManager::GameServer()->UpgradeAward();
    spenderAwardMessage->SetActive(award == UpgradeAwardType::Spender);
    normalAwardMessage->SetActive(award == UpgradeAwardType::Player);
    SetState(State::WaitingForVAMInitialized);
}

void LoadingScreen::WaitForAssetLibrary()
{
    // Leaves the state alone, so Update asks again in the next frame.
    if (!VAMAPI::IsInitialized())
        return TARNWICK_DEBUG(Log("VAM is initializing"));
    // Without downloads the storage check comes next, and with them the validation. Both routes
    // meet again at the IsReady test in Update.
    if (!VAMAPI::IsDownloadingEnabled())
    {
        VAMAPI::ValidateOfflineInitialized();
        return SetState(State::CheckFileSize);
    }
    ShowActivity("LOADING_CONTENTELEMENT_1");
    TARNWICK_DEBUG(Log("VAM version check"));
    NetworkManager::vamService()->RequestAssetValidation({});
    SetState(State::WaitingForVAMVersionCheck);
}

// Exactly 200,000,000 free bytes are enough. With 150,000,000 free, 50,000,000 are lacking, and
// the two divisions make that 50 megabytes for the message.
void LoadingScreen::CheckFreeStorage()
{
    const std::int64_t freeBytes = FarwindUtils::getFreeDiskSpaceBytes();
    if (freeBytes >= RequiredFreeBytes)
        return SetState(State::WaitingForVAMReady);
    const std::int64_t megabytesNeeded = (RequiredFreeBytes - freeBytes) / 1000 / 1000;
    ShowError("NOT_ENOUGH_SPACE_HEADER", LocalizeUtils::GetString("NOT_ENOUGH_SPACE_BODY", freeBytes, megabytesNeeded),
              {retryButton});
    SetState(State::WaitingForFileSizeRetry);
}

void LoadingScreen::BeginAssetLoading()
{
    TARNWICK_DEBUG(Log("Begin Asset Loading"));
    ShowActivity("LOADING_CONTENTELEMENT_2");
    // Set before the load is asked for: should the group finish at once, its callback sets
    // AssetsLoaded, and a later assignment here would overwrite that and leave the start-up
    // waiting for good.
    SetState(State::WaitingForAssets);
    const auto group = std::make_shared<VAMAssetLoadGroup>();
    group->AddAssetRange(DatabaseAssets::StartupAssetIds());
    group->AddAsset(TempGuildErrorPopup::TemplatePath);
    VAMService::LoadAssetGroupWithDefaultUI(group, {this, [this] { SetState(State::AssetsLoaded); }});
}

// Runs while the state stays at WaitingForInitialization. The tables are awaited one by one ahead
// of Game::Create, which needs the start-up data. The routine ends by asking for the account, and
// the answer starts FinishInitialization.
Routine LoadingScreen::ContinueInitialization()
{
    ShowActivity("LOADING_CONTENTELEMENT_3");
    Window::SetKeepAwake(false);
    co_await BattleDataFileCache::Instance().Init();
    Database& database = Database::Instance();
    co_await database.StartInitializeItem<ActorsDatabaseItem>();
    co_await database.StartInitializeItem<StaminaDatabaseItem>();
    co_await database.StartInitializeItem<EventStaminaDatabaseItem>();
    co_await database.StartInitializeItem<PlayerLevelDatabaseItem>();
    Game::Create();
    co_await NextFrame();
    database.GetItem<ActorsDatabaseItem>().BackgroundLoadActorData();
    co_await NextFrame();
    NetworkManager::Zozi()->ResolveAccount({this, &LoadingScreen::OnRaveAccountResolved});
}

// A plain callback cannot await, so it hands the rest to a routine of this component.
void LoadingScreen::OnRaveAccountResolved()
{
    StartRoutine(FinishInitialization());
}

Routine LoadingScreen::FinishInitialization()
{
    co_await Game::Init();
    // Set before the state moves on, because from now on the continue button means leaving and no
    // longer a retry.
    isInitialized = true;
    SetState(State::Finished);
}

// With an award the screen waits for a click on continue; without one it leaves in the next frame.
void LoadingScreen::OfferUpgradeAward()
{
    const bool hasAward = NetworkManager::GameServer()->UpgradeAward() != UpgradeAwardType::None;
    continueButton->SetActive(hasAward);
    SetState(hasAward ? State::WaitingOnUserContinue : State::LeaveLoadingScreen);
}

void LoadingScreen::Leave()
{
    // Comes first, so that Update cannot enter Leave a second time.
    SetState(State::AllDone);
    GummyManager::Instance().PostInit();
    Game::user()->UpdatePlayerLevel();
    Game::LoadScene(Game::EmptyScene);
    MenuManager::Instance().PushIfNoneExist<LandingPage>(std::make_shared<LandingPage::Context>(),
                                                         MenuManager::Options::None);
}

void LoadingScreen::OnErrorRetryClicked()
{
    HideError();
    CheckServer();
}

// Repeats the storage check alone and keeps the login. If space is still short, the next frame
// brings the error back.
void LoadingScreen::OnDiskSpaceRetryClicked()
{
    HideError();
    SetState(State::CheckFileSize);
}

// The error screen stays up whether or not the link opens, as the update is still required.
void LoadingScreen::OnOpenAppStoreClicked()
{
    if (Platform::OpenUrl(storeUrl))
        return;
    // Nothing here opens links; the player can still go there by hand.
    errorDetail->SetText(LocalizeUtils::GetString("NO_BROWSER_INFO", storeUrl));
    errorDetail->GetObject().SetActive(true);
}

void LoadingScreen::OnContinueClicked()
{
    if (!isInitialized)
        return OnErrorRetryClicked();
    continueButton->SetActive(false);
    SetState(State::LeaveLoadingScreen);
}

// Goes straight to the login, as an open server would, without asking for the status again.
void LoadingScreen::OnDebugContinue()
{
    HideError();
    BeginInitialization();
}

void LoadingScreen::OnQuitClicked()
{
    FrameLoop::RequestQuit();
}

void LoadingScreen::OnStartAfreshClicked()
{
    // Should the files not move, the screen stays as it was.
    UnreadableSaves::StartAfresh();
    HideError();
    // The network hub keeps the server's address from its start, and the new store may have another one.
    Game::Restart();
}

} // namespace glimmets
