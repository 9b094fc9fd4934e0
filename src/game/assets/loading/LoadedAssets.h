// The bundles and assets in memory, with their reference counts. Every count also reaches what it depends on.
// The counts lean to the generous side, so that what was once loaded usually stays until a reset; pools rely on that.
#pragma once

#include "engine/assets/AssetBundle.h"
#include "game/Prelude.h"

namespace glimmets
{

// An empty error means success.
using OnLoadedAssetDelegate = Delegate<void(const std::string& assetId, const std::string& error)>;

struct LoadedBundle
{
    void IncrementRefCount() { AddReferences(1); }
    void DecrementRefCount() { AddReferences(-1); }
    void AddReferences(int count)
    {
        refCount += count;
        for (const auto& dependency : dependencies)
            dependency->AddReferences(count);
    }

    std::string id;
    std::shared_ptr<AssetBundle> bundle;
    int refCount = 0;
    std::vector<std::shared_ptr<LoadedBundle>> dependencies;
};

struct LoadedAsset
{
    void AddReferences(int count)
    {
        refCount += count;
        fromBundle->AddReferences(count);
    }

    int refCount = 0;
    std::shared_ptr<LoadedBundle> fromBundle;
    // The asset itself, then its parts if it was loaded with them.
    std::vector<Handle<Object>> assets;
};

} // namespace glimmets
