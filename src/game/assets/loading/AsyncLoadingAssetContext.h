// One asset on its way out of its bundle, with the callbacks that wait for it.
#pragma once

#include "game/assets/loading/AsyncLoadingBundleContext.h"

namespace glimmets
{

// A bundle that is either in memory or still loading.
struct BundleReference
{
    void AddReferences(int count) const { loaded ? loaded->AddReferences(count) : loading->AddReferences(count); }

    std::shared_ptr<LoadedBundle> loaded;
    std::shared_ptr<AsyncLoadingBundleContext> loading;
};

class AsyncLoadingAssetContext
{
public:
    enum class EWaitingFor
    {
        Bundle,
        EngineLoad,
        Nothing
    };

    // A multi-asset is read with all its parts.
    AsyncLoadingAssetContext(std::string assetId, bool isMulti, BundleReference bundle, OnLoadedAssetDelegate callback);

    const std::optional<LoadedAsset>& Loaded() const { return loaded; }
    EWaitingFor CurrentlyWaitingFor() const { return currentlyWaitingFor; }

    void AddListener(OnLoadedAssetDelegate callback);
    bool Update();
    void DoCallbacks();

private:
    std::string IdInBundle() const;
    void BeginAssetLoad();
    void FinishAssetLoad();
    void Failed(std::string reason);

    std::string id;
    bool isMulti;
    BundleReference bundle;
    std::string error;
    std::optional<LoadedAsset> loaded;
    EWaitingFor currentlyWaitingFor = EWaitingFor::Bundle;
    int refCount = 1;
    std::vector<OnLoadedAssetDelegate> onLoadedCallback;
    std::optional<AssetBundle::ReadRequest> assetLoadRequest;
};

} // namespace glimmets
