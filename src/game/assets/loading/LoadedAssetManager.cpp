/*
 * Hands out assets and scenes by id and keeps their bundles in memory while they are referenced. A
 * request joins a running load, adds a reference to something loaded, or starts a new context, and
 * bundle contexts come back here for their dependencies. Update moves finished contexts from the
 * loading tables to the loaded ones, runs their callbacks and then releases what is no longer
 * counted. Unloading just lowers a count, so the removal itself waits for an Update.
 */
#include "game/assets/loading/LoadedAssetManager.h"

#include "game/assets/VAMConfig.h"
#include "game/assets/download/CachedDowloadManager.h"
#include "game/assets/release/ReleaseManifests.h"

namespace glimmets
{

namespace
{

// The finished loads leave their table before any callback runs, so that a callback may ask for the same id anew.
template <class Loading, class Loaded>
void Advance(Loading& loading, Loaded& loaded)
{
    // Keeps the contexts alive after their table entries are erased, until their callbacks have
    // run.
    std::vector<typename Loading::mapped_type> finished;
    // Runs in id order. If \"a\" waits for \"b\", it has already been updated when \"b\" finishes,
    // so it moves on in the next frame; its own pointer keeps the context of \"b\" reachable.
    std::erase_if(loading, [&](const auto& entry) {
        const auto& [id, context] = entry;
        if (!context->Update())
            return false;
        // A failed load has no result: it enters no loaded table but still calls back with its
        // error.
        if (const auto& result = context->Loaded())
        {
            // Assets are stored by value, bundles as the shared pointer itself.
            if constexpr (std::is_same_v<typename Loaded::mapped_type, LoadedAsset>)
                loaded[id] = *result;
            else
                loaded[id] = result;
        }
        finished.push_back(context);
        return true;
    });
    for (const auto& context : finished)
        context->DoCallbacks();
}

} // namespace

LoadedAssetManager::LoadedAssetManager(const VAMConfig& config, const ReleaseManifests& manifests)
    : config(config), manifests(manifests)
{
    if (config.doingBundleDownloads)
        downloadCache = std::make_unique<CachedDowloadManager>(config, manifests.Files());
}

LoadedAssetManager::~LoadedAssetManager() = default;

bool LoadedAssetManager::IsInitialized() const
{
    // Without a cache there is nothing to wait for. This also holds after StopDownloads, so Update
    // keeps running and the waiting contexts can notice that the cache is gone.
    return !downloadCache || downloadCache->IsInitialized();
}

void LoadedAssetManager::StopDownloads()
{
    downloadCache.reset();
}

void LoadedAssetManager::Update()
{
    if (!IsInitialized())
        return;
    if (downloadCache)
        downloadCache->Update();
    // Bundles go first, so an asset whose bundle finishes now can start its own read in the same
    // frame.
    Advance(loadingBundles, loadedBundles);
    Advance(loadingAssets, loadedAssets);
    ReleaseUnused();
}

void LoadedAssetManager::ReleaseUnused()
{
    // Assets go before bundles, since a LoadedAsset refers to the bundle it came from.
    std::erase_if(loadedAssets, [](const auto& entry) { return entry.second.refCount == 0; });
    std::erase_if(loadedBundles, [](const auto& entry) {
        // Unloaded explicitly, because a shared pointer held elsewhere can outlive the table
        // entry.
        if (entry.second->refCount == 0)
            entry.second->bundle->Unload();
        return entry.second->refCount == 0;
    });
}

bool LoadedAssetManager::DoLoadAsset(const std::string& assetId, const OnLoadedAssetDelegate& callback, bool isMulti)
{
    // `isMulti` matters only to the request that starts the load; later ones join it as it is.
    if (const auto loading = loadingAssets.find(assetId); loading != loadingAssets.end())
    {
        loading->second->AddListener(callback);
        return false;
    }
    if (const auto loaded = loadedAssets.find(assetId); loaded != loadedAssets.end())
        loaded->second.AddReferences(1);
    else if (const std::string* bundleId = manifests.Assets().TryGetBundleForAsset(assetId))
    {
        loadingAssets.emplace(
            assetId, std::make_shared<AsyncLoadingAssetContext>(assetId, isMulti, DoLoadBundle(*bundleId), callback));
        return false;
    }
    // An asset that no bundle holds arrives here too, with an empty error; FindAsset returns null
    // for it.
    callback(assetId, "");
    return true;
}

// Has to agree with the count set in AsyncLoadingAssetContext's constructor, and to be asked
// before DoLoadAsset: afterwards the asset is in loadingAssets and the answer is 1. A bundle that
// is still loading counts as not in memory, giving 2.
int LoadedAssetManager::ReferencesTakenByLoad(const std::string& assetId) const
{
    if (loadingAssets.contains(assetId) || loadedAssets.contains(assetId))
        return 1;
    const std::string* bundleId = manifests.Assets().TryGetBundleForAsset(assetId);
    if (!bundleId)
        return 0;
    return loadedBundles.contains(*bundleId) ? 1 : 2;
}

// Scenes have no table of their own; a loaded scene is represented by a reference on its bundle.
bool LoadedAssetManager::LoadScene(const std::string& assetId, const OnLoadedAssetDelegate& callback)
{
    std::string error;
    if (const std::string* bundleId = manifests.Assets().TryGetBundleForAsset(assetId))
    {
        const BundleReference bundle = DoLoadBundle(*bundleId);
        if (bundle.loading)
        {
            bundle.loading->AddSceneListener(assetId, callback);
            return false;
        }
        // A loaded bundle that lacks the scene is told so, with or without other scenes.
        if (!bundle.loaded->bundle->ContainsScene(VAMConfig::BundledAssetRootPath() + "/" + assetId))
        {
            error = fmt::format("Bundle: '{0}' does not contain Scene: '{1}.'", *bundleId, assetId);
            // Gives back the reference DoLoadBundle has just taken, as the scene will not be used.
            bundle.AddReferences(-1);
        }
    }
    callback(assetId, error);
    return true;
}

BundleReference LoadedAssetManager::DoLoadBundle(const std::string& bundleId)
{
    BundleReference bundle;
    if (loadedBundles.contains(bundleId))
        bundle.loaded = loadedBundles.at(bundleId);
    else if (loadingBundles.contains(bundleId))
        bundle.loading = loadingBundles.at(bundleId);
    else
        return {nullptr, loadingBundles[bundleId] = std::make_shared<AsyncLoadingBundleContext>(*this, bundleId)};
    // Reached only for a bundle that was already known. A new context starts with a count of 1 for
    // its first caller, which is why that branch returns before this line.
    bundle.AddReferences(1);
    return bundle;
}

BundleReference LoadedAssetManager::LoadDependedOnBundle(const std::string& bundleId)
{
    BundleReference bundle = DoLoadBundle(bundleId);
    bundle.AddReferences(1);
    return bundle;
}

void LoadedAssetManager::UnloadAsset(const std::string& assetId)
{
    // A record whose bundle has gone already holds nothing to let go of.
    const std::string* bundleId = manifests.Assets().TryGetBundleForAsset(assetId);
    if (!bundleId || !loadedBundles.contains(*bundleId))
        return;
    // An asset still loading is left alone. One that drops to 0 stays in the table until
    // ReleaseUnused, so a load before the next Update can take it up again.
    if (const auto loaded = loadedAssets.find(assetId); loaded != loadedAssets.end())
        loaded->second.AddReferences(-1);
}

void LoadedAssetManager::UnloadScene(const std::string& assetId)
{
    const std::string* bundleId = manifests.Assets().TryGetBundleForAsset(assetId);
    if (bundleId && loadedBundles.contains(*bundleId))
        loadedBundles.at(*bundleId)->DecrementRefCount();
}

const LoadedAsset* LoadedAssetManager::FindAsset(const std::string& assetId) const
{
    // The pointer stays valid while other assets come and go, as std::map does not move its
    // entries, but ends when ReleaseUnused erases this one.
    const auto loaded = loadedAssets.find(assetId);
    return loaded == loadedAssets.end() ? nullptr : &loaded->second;
}

} // namespace glimmets
