#pragma once

#include "engine/core/Type.h"

namespace engine
{

/// What the packer stored for one asset.
struct AssetData
{
    std::string path;
    std::string bytes;
    /// Makes the asset findable before it is complete, so that assets can refer to one another.
    std::function<void(Object&)> announce;
    /// Answers the same bytes again for as long as the asset lives, so that it need not keep a copy of them.
    std::function<std::string()> reread;

    Json AsJson() const { return Json::Parse(bytes, path); }
};

/// How the assets of one packed kind are made.
struct AssetKind
{
    const std::type_info& type;
    std::function<std::shared_ptr<Object>(const AssetData&)> load;

    static void Add(const std::string& name, AssetKind kind);
    /// Throws for a kind that has no loader.
    static const AssetKind& Get(const std::string& name);
};

/// Registers a loader when defined in the asset's own file. It returns a `unique_ptr` or a `shared_ptr`:
///
///     const AssetLoader<Texture> loader{"texture", [](const AssetData& data) { return Decode(data.bytes); }};
///
/// The asset is named after its path. A loader reaches other assets with `Resources::Resolve`, or by reading a handle.
template <class T>
struct AssetLoader
{
    AssetLoader(const std::string& kind, std::function<std::shared_ptr<T>(const AssetData&)> load)
    {
        AssetKind::Add(kind, {typeid(T), std::move(load)});
    }
};

/// Makes an asset of a registered class from {"Class": {fields}}, which is how `kind: data` is packed.
std::shared_ptr<Asset> ReadDataAsset(const AssetData& data);

} // namespace engine
