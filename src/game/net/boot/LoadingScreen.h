// Drives the whole start-up while it shows its progress: server status, login, assets, data and the game's
// initialisation. It ends by giving way to the landing page.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
class ProgressBar;
struct HttpResponse;
} // namespace engine

namespace glimmets
{

struct ServerStatusResponse
{
    static void Describe(Type<ServerStatusResponse>& type);

    bool maintenanceMode = false;
    /// Empty when any version may run.
    std::string minimumVersion;
};

class LoadingScreen : public Component
{
public:
    enum class State
    {
        Starting,
        WaitingForServerStatus,
        WaitingForGameServerLogin,
        WaitingForVAMInitialized,
        CheckFileSize,
        WaitingForFileSizeRetry,
        WaitingForVAMReady,
        WaitingForVAMVersionCheck,
        WaitingForAssets,
        AssetsLoaded,
        WaitingForInitialization,
        Finished,
        WaitingOnUserContinue,
        LeaveLoadingScreen,
        AllDone
    };

    static void Describe(Type<LoadingScreen>& type);

    void BootGame();
    State CurrentState() const { return currentState; }
    void SetProgress(float progress);

    void OnErrorRetryClicked();
    void OnDiskSpaceRetryClicked();
    void OnOpenAppStoreClicked();
    /// Leaves once the game is initialised; on an error screen it asks the server again.
    void OnContinueClicked();
    /// Lets a developer past an error screen.
    void OnDebugContinue();
    void OnQuitClicked();
    /// On the damaged saves' screen: sets the files aside and starts up again as a new player.
    void OnStartAfreshClicked();

private:
    static constexpr int TIP_COUNT = 5;
    static constexpr float TIP_MAX_DELAY = 3;
    static constexpr std::int64_t RequiredFreeBytes = 200'000'000;

    struct ErrorButtons
    {
        Handle<SceneObject> action;
        bool offersBypass = true;
    };

    void Awake() override;
    void Update() override;
    void SetState(State newState);
    void UpdateTip();
    void ShowActivity(const char* key);
    void ShowError(const char* headerKey, const std::string& body, const ErrorButtons& buttons);
    void HideError();
    void ShowUnreadableSaves();

    void CheckServer();
    Routine RequestServerStatus();
    void JudgeServerStatus(const HttpResponse& response);
    void BeginInitialization();
    void OnNetworkConnectComplete();
    void WaitForAssetLibrary();
    void CheckFreeStorage();
    void BeginAssetLoading();
    Routine ContinueInitialization();
    void OnRaveAccountResolved();
    Routine FinishInitialization();
    void OfferUpgradeAward();
    void Leave();

    Handle<Label> progressDescriptionLabel;
    Handle<ProgressBar> progressBar;
    Handle<Label> progressLabel;
    Handle<Label> bundleCountLabel;
    Handle<Label> tipsLabel;
    Handle<SceneObject> spenderAwardMessage;
    Handle<SceneObject> normalAwardMessage;
    Handle<SceneObject> errorScreen;
    Handle<Label> errorHeader;
    Handle<Label> errorBody;
    /// A line under the text, for what is too long to wrap, such as a folder.
    Handle<Label> errorDetail;
    Handle<SceneObject> retryButton;
    Handle<SceneObject> continueButton;
    Handle<SceneObject> openAppStoreButton;
    Handle<SceneObject> bypassButton;
    Handle<SceneObject> quitButton;
    Handle<SceneObject> startAfreshButton;
    std::string storeUrl;
    State currentState = State::Starting;
    float tipDelay = 0;
    bool isInitialized = false;
};

ENUM_NAMES(LoadingScreen::State, Starting, WaitingForServerStatus, WaitingForGameServerLogin, WaitingForVAMInitialized,
           CheckFileSize, WaitingForFileSizeRetry, WaitingForVAMReady, WaitingForVAMVersionCheck, WaitingForAssets,
           AssetsLoaded, WaitingForInitialization, Finished, WaitingOnUserContinue, LeaveLoadingScreen, AllDone)

} // namespace glimmets
