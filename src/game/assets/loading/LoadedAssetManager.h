// Keeps every bundle and asset of one release that is loaded or loading, and lets go of those whose count is exactly 0.
// Loads that finish in the same frame call back in the order of their ids.
#pragma once

#include "game/assets/loading/AsyncLoadingAssetContext.h"

namespace glimmets
{

class CachedDowloadManager;
class ReleaseManifests;
class VAMConfig;

class LoadedAssetManager
{
public:
    // Both must outlast the manager.
    LoadedAssetManager(const VAMConfig& config, const ReleaseManifests& manifests);
    ~LoadedAssetManager();

    bool IsInitialized() const;
    void Update();
    // Ends every load that still needs a download, with an error.
    void StopDownloads();
    bool IsLoading() const { return !loadingBundles.empty() || !loadingAssets.empty(); }

    // These answer whether the callback has run already.
    bool DoLoadAsset(const std::string& assetId, const OnLoadedAssetDelegate& callback, bool isMulti);
    // How many references a load of the asset asked for now takes, and so how many unloads give them back: two for the
    // first load of an asset whose bundle is not yet in memory, none for an asset that no bundle holds.
    int ReferencesTakenByLoad(const std::string& assetId) const;
    bool LoadScene(const std::string& assetId, const OnLoadedAssetDelegate& callback);
    void UnloadAsset(const std::string& assetId);
    void UnloadScene(const std::string& assetId);
    // Null unless it is loaded.
    const LoadedAsset* FindAsset(const std::string& assetId) const;

    BundleReference LoadDependedOnBundle(const std::string& bundleId);
    const VAMConfig& Config() const { return config; }
    const ReleaseManifests& Manifests() const { return manifests; }
    CachedDowloadManager* DownloadCache() const { return downloadCache.get(); }
    const std::map<std::string, std::shared_ptr<LoadedBundle>>& LoadedBundles() const { return loadedBundles; }
    const std::map<std::string, LoadedAsset>& LoadedAssets() const { return loadedAssets; }

private:
    BundleReference DoLoadBundle(const std::string& bundleId);
    void ReleaseUnused();

    const VAMConfig& config;
    const ReleaseManifests& manifests;
    std::unique_ptr<CachedDowloadManager> downloadCache;
    std::map<std::string, std::shared_ptr<LoadedBundle>> loadedBundles;
    std::map<std::string, std::shared_ptr<AsyncLoadingBundleContext>> loadingBundles;
    std::map<std::string, LoadedAsset> loadedAssets;
    std::map<std::string, std::shared_ptr<AsyncLoadingAssetContext>> loadingAssets;
};

} // namespace glimmets
