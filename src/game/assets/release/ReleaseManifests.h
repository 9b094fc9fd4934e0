// Loads the three manifests of one release, from the device or after downloading them, and keeps their digests.
// The downloads run one after another; each replaces its manifest only once it is whole.
#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleManifest.h"
#include "game/assets/VAMConfig.h"
#include "game/assets/release/Manifests.h"

namespace glimmets
{

class ReleaseManifests
{
public:
    enum class EState
    {
        Empty,
        DownloadingBundleManifest,
        DownloadignAssetManifest,
        DownloadingFileManifest,
        LoadingManifestBundle,
        LoadingManifestAsset,
        WaitingForAllLoaded,
        Loaded
    };
    friend ENUM_NAMES(EState, Empty, DownloadingBundleManifest, DownloadignAssetManifest, DownloadingFileManifest,
                      LoadingManifestBundle, LoadingManifestAsset, WaitingForAllLoaded, Loaded);

    // The configuration must outlast the manifests.
    explicit ReleaseManifests(const VAMConfig& config) : config(config) {}

    // Without a version, from the files on the device; with one, that release's files are downloaded first. The
    // callback runs once, with whether every manifest loaded: within this call when the device has none.
    void BeginAsyncLoading(Delegate<void(bool)> onLoaded, std::optional<std::string> version);
    void Update();
    // Abandons a load under way, whose pool work then ends unheard, and closes the manifest bundle with all that was
    // read from it. The callback of the load is not called.
    void Unload();

    bool IsLoadingFinished() const { return isLoadingFinished; }
    EState State() const { return state; }

    const BundleManifest& Bundles() const { return *bundles; }
    const AssetManifest& Assets() const { return Require(assets, "asset manifest"); }
    const std::shared_ptr<const FileManifest>& Files() const { return files; }
    std::string Version() const { return files ? files->Version() : "unknown"; }

    std::optional<std::string> bundlesHash;
    std::optional<std::string> assetsHash;
    std::optional<std::string> filesHash;

private:
    Routine Load(std::optional<std::string> version);
    Routine Download(std::string name, std::string version);
    void OnLoadingFinished(bool isSuccess);

    const VAMConfig& config;
    EState state = EState::Empty;
    bool isLoadingFinished = false;
    std::optional<Delegate<void(bool)>> onLoadedCallback;
    std::shared_ptr<AssetBundle> loadedManifestBundle;
    Handle<BundleManifest> bundles;
    std::optional<AssetManifest> assets;
    std::shared_ptr<const FileManifest> files;
    Routine loading;
};

} // namespace glimmets
