/*
 * Takes one asset from a bundle that may still be loading to a LoadedAsset. Update is polled: it
 * waits for the bundle, starts the engine's read, then stores the result or an error. References
 * asked for meanwhile are counted here and handed to the LoadedAsset at the end, and DoCallbacks
 * tells the listeners once Update has returned true.
 */
#include "game/assets/loading/AsyncLoadingAssetContext.h"

#include "game/assets/VAMConfig.h"

namespace glimmets
{

AsyncLoadingAssetContext::AsyncLoadingAssetContext(std::string assetId, bool isMulti, BundleReference bundle,
                                                   OnLoadedAssetDelegate callback)
    : id(std::move(assetId)), isMulti(isMulti), bundle(std::move(bundle))
{
    AddListener(std::move(callback));
    // The parameter of the same name has been moved from, so the member has to be named through
    // `this`.
    if (!this->bundle.loaded)
        return;
    // AddListener has just raised the count from 1 to 2. A bundle in memory sets it back to 1,
    // while one still loading leaves 2, the same figures that
    // LoadedAssetManager::ReferencesTakenByLoad gives.
    refCount = 1;
    BeginAssetLoad();
}

void AsyncLoadingAssetContext::AddListener(OnLoadedAssetDelegate callback)
{
    onLoadedCallback.push_back(std::move(callback));
    ++refCount;
    bundle.AddReferences(1);
}

bool AsyncLoadingAssetContext::Update()
{
    if (currentlyWaitingFor == EWaitingFor::EngineLoad && assetLoadRequest->IsDone())
        FinishAssetLoad();
    else if (currentlyWaitingFor == EWaitingFor::Bundle && bundle.loading->IsDone())
    {
        bundle.loaded = bundle.loading->Loaded();
        if (bundle.loaded)
            BeginAssetLoad();
        else
            Failed("Unable to load Bundle: " + bundle.loading->Id());
    }
    return currentlyWaitingFor == EWaitingFor::Nothing;
}

std::string AsyncLoadingAssetContext::IdInBundle() const
{
    return fmt::format("{0}/{1}", VAMConfig::BundledAssetRootPath(), id);
}

void AsyncLoadingAssetContext::BeginAssetLoad()
{
    const AssetBundle& source = *bundle.loaded->bundle;
    assetLoadRequest = isMulti ? source.LoadAssetWithSubAssetsAsync(IdInBundle()) : source.LoadAssetAsync(IdInBundle());
    // Set before the check, because Failed moves the state on to Nothing; the other way round,
    // Update would go on to query a request that does not exist.
    currentlyWaitingFor = EWaitingFor::EngineLoad;
    if (!assetLoadRequest)
        Failed("Unable to start load");
}

void AsyncLoadingAssetContext::FinishAssetLoad()
{
    if (assetLoadRequest->Result().empty())
    {
        bundle.AddReferences(-1);
        return Failed(fmt::format("Asset load failed. Request result is null for \"{}\" from \"{}\"", IdInBundle(),
                                  bundle.loaded->id));
    }
    loaded = LoadedAsset{refCount, bundle.loaded, std::move(assetLoadRequest->Result())};
    currentlyWaitingFor = EWaitingFor::Nothing;
}

void AsyncLoadingAssetContext::Failed(std::string reason)
{
    error = std::move(reason);
    currentlyWaitingFor = EWaitingFor::Nothing;
}

void AsyncLoadingAssetContext::DoCallbacks()
{
    // The list is emptied first, so a callback that adds a listener does not disturb the loop.
    // `error` is empty after a success.
    for (const OnLoadedAssetDelegate& callback : std::exchange(onLoadedCallback, {}))
        Guarded([&] { callback(id, error); });
}

} // namespace glimmets
