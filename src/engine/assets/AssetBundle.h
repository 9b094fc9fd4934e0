#pragma once

#include "engine/assets/Resources.h"

namespace engine
{

/// Work that is polled. It is never done in the frame that asked for it; a failure is logged as a warning and leaves
/// the result empty.
template <class T>
class AssetRequest
{
public:
    explicit AssetRequest(std::function<T()> work);

    bool IsDone();
    /// Only once it is done.
    T& Result() { return result; }

private:
    std::function<T()> work;
    int64_t startFrame;
    T result{};
};

/// A downloadable archive of assets or of scenes. While it is open, other assets' references and scene loads reach
/// into it; closing it destroys everything that was loaded from it.
class AssetBundle
{
public:
    using OpenRequest = AssetRequest<std::shared_ptr<AssetBundle>>;
    /// Holds one object, or an object with its parts; none when the bundle has no such asset.
    using ReadRequest = AssetRequest<std::vector<Handle<Object>>>;

    /// What names inside a bundle begin with. It may be left out.
    static constexpr std::string_view rootPath = "Assets/_BundledAssets";
    static std::string_view WithoutRoot(std::string_view name);

    explicit AssetBundle(Archive archive);
    static OpenRequest LoadFromFileAsync(std::filesystem::path file);
    static OpenRequest LoadFromMemoryAsync(std::string bytes);

    /// These answer no request once the bundle is unloaded.
    std::optional<ReadRequest> LoadAssetAsync(std::string name) const;
    std::optional<ReadRequest> LoadAssetWithSubAssetsAsync(std::string name) const;
    Handle<Object> LoadAsset(std::string_view name, const ReferenceType& wanted = ReferenceTo<Object>()) const;

    bool HasScenes() const;
    bool ContainsScene(std::string_view name) const;

    void Unload() { store.reset(); }

private:
    std::shared_ptr<AssetStore> store;
};

} // namespace engine
