// The two panels that the cheat menu opens: what the game knows of its servers, and of its asset library.
#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/assets/VAMAPI.h"
#include "game/assets/VAMInternals.h"
#include "game/assets/release/ReleaseManifests.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkConfig.h"
#include "game/net/NetworkManager.h"
#include "game/net/services/EventScheduleService.h"
#include "game/net/services/TimeService.h"
#include "game/net/version/VersionSettings.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

// Common ground of both panels: closing back to the cheat menu, and writing text into rows found
// by name.
class ControlPanel : public Component
{
public:
    static void Describe(Type<ControlPanel>& type) { type.Method("Close", &ControlPanel::Close); }

    void Close()
    {
        // Hidden before it is destroyed, so the panel is out of sight when the cheat menu appears,
        // however soon the destruction takes effect.
        GetObject().SetActive(false);
        Destroy(GetObject());
        CheatMenu::Show();
    }

protected:
    /// A row is the object of that name, with a label called Value.
    void ShowRow(std::string_view name, std::string text) const
    {
        // A row that the layout hides appears with its first text. The layout must hold every row
        // named in this code, each with its Value label.
        const auto row = GetObject().FindDescendant(name);
        row->SetActive(true);
        row->FindDescendant("Value")->GetComponent<Label>()->SetText(std::move(text));
    }
};

class UIDebugServer : public ControlPanel
{
public:
    static void Describe(Type<UIDebugServer>& type)
    {
        type.Method("GetEventSchedule", &UIDebugServer::GetEventSchedule);
    }

    void GetEventSchedule() { NetworkManager::EventSchedule()->Refresh(); }

private:
    // These four rows are read once, at the start; Update rewrites only the date and the time.
    void Start() override
    {
        ShowRow("ambervaultURL", NetworkConfig::AmbServerUrl());
        ShowRow("gameServerURL", NetworkConfig::GameServerUrl());
        ShowRow("accountID", NetworkManager::DataServer()->AccountId());
        ShowRow("displayName", NetworkManager::GameServer()->UserDisplayName());
    }

    void Update() override
    {
        const DateTime now = NetworkManager::ServerTime()->LocalNow();
        ShowRow("date", now.ToString("d"));
        ShowRow("time", now.ToString("T"));
    }
};

class UIDebugVAM : public ControlPanel
{
public:
    // The order carries meaning: Update compares states with >= and <=, and stateText is indexed
    // by the value. A new state needs its text at the same position.
    enum class EState
    {
        Disabled,
        NotCreated,
        Initializing,
        Preparing,
        Ready,
        LoadingTestAsset
    };

    static void Describe(Type<UIDebugVAM>& type) { type.Field("testImage", &UIDebugVAM::testImage); }

private:
    static constexpr const char* testAssetPath = "VamTestImage.psd";
    static constexpr std::array<const char*, 6> stateText{"Bundle Use Disabled", "Not Created", "Initializing",
                                                          "Preparing",           "Ready",       "Loading Test Asset"};

    // Asks from the earliest stage to the latest, so the first unmet condition names the state.
    static EState LibraryState()
    {
        if (!VAMAPI::IsCreated())
            return EState::NotCreated;
        if (!VAMAPI::IsInitialized())
            return EState::Initializing;
        return VAMAPI::IsReady() ? EState::Ready : EState::Preparing;
    }

    void Start() override
    {
        // The asset version stays "Unknown" until ShowSource finds manifests to read it from.
        ShowRow("clientVersion", VersionSettings::MyVersion().ToString());
        ShowRow("assetsVersion", "Unknown");
        SetState(EState::NotCreated);
    }

    void Update() override
    {
        // While the test asset loads, polling rests, so that the library's Ready does not replace
        // the loading state before the callback has come.
        if (state == EState::Disabled || state == EState::LoadingTestAsset)
            return;
        EState next = LibraryState();
        if (next == state)
            return;
        // Runs on crossing from Initializing or earlier to Preparing or later. A jump from
        // Initializing straight to Ready counts; a step from Preparing to Ready does not, as the
        // rows are already filled.
        if (next >= EState::Preparing && state <= EState::Initializing)
            ShowSource();
        // Ready is never entered from here directly: the test load comes first, and its callback
        // sets Ready. After that the library's state equals the panel's, so the load is not
        // repeated while the library stays ready.
        if (next == EState::Ready)
            next = EState::LoadingTestAsset;
        // The state must be set before the load starts: a callback that came at once would set
        // Ready, and a later SetState would overwrite it.
        SetState(next);
        if (state == EState::LoadingTestAsset)
            VAMAPI::LoadAsset(testAssetPath, {this, &UIDebugVAM::OnTestAssetLoaded});
    }

    void SetState(EState value)
    {
        state = value;
        ShowRow("status", stateText.at(size_t(value)));
    }

    // Called only once the library reports that it is initialized. The source shown is the
    // download root or the local folder, depending on whether downloading is enabled.
    void ShowSource() const
    {
        const VAMInternals& library = VAMInternals::Instance();
        const bool downloads = VAMAPI::IsDownloadingEnabled();
        if (library.Manifests())
            ShowRow("assetsVersion", library.Manifests()->Version());
        ShowRow("areBundlesDownloaded", downloads ? "Yes" : "No");
        ShowRow("bundleSource",
                downloads ? library.Config().bundleDownloadRootUrl : library.Config().localBundleSource.string());
    }

    void OnTestAssetLoaded(const std::string& id, const std::string& error)
    {
        // Three outcomes: the load reported an error, the texture is there, or the load succeeded
        // but no texture can be fetched under the path.
        if (!error.empty())
            ShowRow("resultDescription", "Load Failed.\n  Asset Id = " + id + "\nError = " + error);
        else if (const auto texture = VAMAPI::GetAsset<Texture>(testAssetPath))
        {
            testImage->GetObject().SetActive(true);
            testImage->SetMainTexture(texture);
            ShowRow("resultDescription", "Success!\n  Asset Id = " + id);
        }
        else
            ShowRow("resultDescription", "Get Failed\n  Asset Id = " + id);
        // Set after a failure too, so Update does not start the load again and the result stays
        // readable.
        SetState(EState::Ready);
    }

    Handle<TextureWidget> testImage;
    EState state = EState::NotCreated;
};

REGISTER_TYPE(ControlPanel, Component);
REGISTER_TYPE(UIDebugServer, ControlPanel);
REGISTER_TYPE(UIDebugVAM, ControlPanel);

} // namespace glimmets
