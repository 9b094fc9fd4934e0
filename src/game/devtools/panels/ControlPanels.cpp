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

class ControlPanel : public Component
{
public:
    static void Describe(Type<ControlPanel>& type) { type.Method("Close", &ControlPanel::Close); }

    void Close()
    {
        GetObject().SetActive(false);
        Destroy(GetObject());
        CheatMenu::Show();
    }

protected:
    /// A row is the object of that name, with a label called Value.
    void ShowRow(std::string_view name, std::string text) const
    {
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
    static void Describe(Type<UIDebugVAM>& type) { type.Field("testImage", &UIDebugVAM::testImage); }

private:
    static constexpr const char* testAssetPath = "VamTestImage.psd";

    void Start() override
    {
        ShowRow("clientVersion", VersionSettings::MyVersion().ToString());
        ShowRow("assetsVersion", "Unknown");
    }

    void Update() override
    {
        if (!VAMAPI::IsInitialized())
            return ShowRow("status", VAMAPI::IsCreated() ? "Initializing" : "Not Created");
        ShowSource();
        if (!VAMAPI::IsReady())
            return ShowRow("status", "Preparing");
        SetEnabled(false);
        ShowRow("status", "Loading Test Asset");
        VAMAPI::LoadAsset(testAssetPath, {this, &UIDebugVAM::OnTestAssetLoaded});
    }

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
        ShowRow("status", "Ready");
        if (!error.empty())
            return ShowRow("resultDescription", "Load Failed.\n  Asset Id = " + id + "\nError = " + error);
        const auto texture = VAMAPI::GetAsset<Texture>(testAssetPath);
        testImage->SetMainTexture(texture);
        ShowRow("resultDescription", (texture ? "Success!\n  Asset Id = " : "Get Failed\n  Asset Id = ") + id);
    }

    Handle<TextureWidget> testImage;
};

REGISTER_TYPE(ControlPanel, Component);
REGISTER_TYPE(UIDebugServer, ControlPanel);
REGISTER_TYPE(UIDebugVAM, ControlPanel);

} // namespace glimmets
