// The asset library's state: its configuration, the release in use and what is loaded from it. It sits in the boot
// scene and outlasts scene loads. Game code goes through VAMAPI.
#pragma once

#include "game/assets/VAMAPI.h"
#include "game/assets/VAMConfig.h"
#include "game/assets/release/ValidateAssetsRecords.h"
#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class LoadedAssetManager;
class ReleaseManifests;

class VAMInternals : public SingletonBehavior<VAMInternals>
{
public:
    VAMInternals();
    ~VAMInternals() override;

    // From the manifests that are on the device already.
    void BeginInitialization(bool isDownloadingEnabled);
    // The last manifest load has ended, with or without manifests.
    bool IsInitialized() const { return isInitialized; }
    // Loads may be issued.
    bool IsReady() const { return isReady; }

    ValidateAssetsRequest BuildValidateAssetsRequest(const std::string& clientVersion) const;
    void ProccessValidateAssetsResponse(const ValidateAssetsResponse& response, Delegate<void(bool)> onFinished);
    // Downloads the release that the server named.
    void BeginOnlineRefresh(Delegate<void(bool)> onFinished);
    void Shutdown(Callback onResetFinished);

    const VAMConfig& Config() const { return config; }
    // Both are null until a release has loaded.
    const ReleaseManifests* Manifests() const { return assetManager ? manifests.get() : nullptr; }
    LoadedAssetManager* AssetManager() const { return assetManager.get(); }

    std::map<std::string, MultiSpriteTexture> spriteSheetCache;

private:
    void AwakeDerived() override { KeepAcrossScenes(GetObject()); }
    void Update() override;
    void LoadManifests(std::optional<std::string> version);
    void ManifestsLoadingCallback(bool isSuccess);
    void DropRelease();

    VAMConfig config;
    std::unique_ptr<ReleaseManifests> manifests;
    std::unique_ptr<LoadedAssetManager> assetManager;
    std::optional<Delegate<void(bool)>> onOnlineRefreshFinished;
    std::optional<Callback> onShutdownFinished;
    std::optional<std::string> pendingVersion;
    bool onlineRefreshFailed = false;
    bool isInitialized = false;
    bool isReady = false;
    bool areAssetsValidated = false;
};

} // namespace glimmets
