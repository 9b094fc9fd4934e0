/*
 * Opens an archive as a bundle and loads objects from it, at once or through requests that are
 * polled. The bundle holds the store and registers it with Resources, which keeps a weak pointer,
 * so releasing the store here is enough to take it out of later searches. Requests also hold the
 * store weakly and come up empty if the bundle was unloaded before they ran.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine
{
namespace
{

using Objects = std::vector<Handle<Object>>;

Objects ReadOne(const std::shared_ptr<AssetStore>& store, std::string_view name)
{
    Object* object = store ? store->Load(AssetBundle::WithoutRoot(name), ReferenceTo<Object>()) : nullptr;
    return object ? Objects{object} : Objects{};
}

Objects ReadWithParts(const std::shared_ptr<AssetStore>& store, std::string_view name)
{
    if (!store)
        return {};
    const std::vector<Object*> objects = store->LoadAll(AssetBundle::WithoutRoot(name), ReferenceTo<Object>());
    return {objects.begin(), objects.end()};
}

} // namespace

template <class T>
AssetRequest<T>::AssetRequest(std::function<T()> work) : work(std::move(work)), startFrame(Time::FrameCount())
{
}

// The work runs inside the first call made in a later frame, on the caller's thread, so that call
// takes as long as the load itself.
template <class T>
bool AssetRequest<T>::IsDone()
{
    if (!work || Time::FrameCount() == startFrame)
        return !work;
    try
    {
        // The work is emptied before it runs, so it is not started again, neither by a nested call
        // nor after an exception. A failed request counts as done and keeps its default result.
        result = std::exchange(work, nullptr)();
    }
    catch (const std::exception& error)
    {
        Log::Warning(error.what());
    }
    return true;
}

// The member functions are defined in this file, so a request with another result type needs its
// own line here.
template class AssetRequest<std::shared_ptr<AssetBundle>>;
template class AssetRequest<Objects>;

std::string_view AssetBundle::WithoutRoot(std::string_view name)
{
    // The comparison is case-sensitive. A slash after the root remains, as in "/UI/Icon", and is
    // dropped later by AssetPath::Key.
    return name.starts_with(rootPath) ? name.substr(rootPath.size()) : name;
}

AssetBundle::AssetBundle(Archive archive) : store(std::make_shared<AssetStore>(std::move(archive)))
{
    Resources::AddBundle(store);
}

AssetBundle::OpenRequest AssetBundle::LoadFromFileAsync(std::filesystem::path file)
{
    return OpenRequest([file = std::move(file)] { return std::make_shared<AssetBundle>(Archive::Open(file)); });
}

AssetBundle::OpenRequest AssetBundle::LoadFromMemoryAsync(std::string bytes)
{
    return OpenRequest([bytes = std::move(bytes)] { return std::make_shared<AssetBundle>(Archive::FromBytes(bytes)); });
}

std::optional<AssetBundle::ReadRequest> AssetBundle::LoadAssetAsync(std::string name) const
{
    if (!store)
        return std::nullopt;
    // Capturing a weak pointer keeps a waiting request from holding an unloaded bundle open.
    return ReadRequest([weak = std::weak_ptr(store), name = std::move(name)] { return ReadOne(weak.lock(), name); });
}

std::optional<AssetBundle::ReadRequest> AssetBundle::LoadAssetWithSubAssetsAsync(std::string name) const
{
    if (!store)
        return std::nullopt;
    return ReadRequest(
        [weak = std::weak_ptr(store), name = std::move(name)] { return ReadWithParts(weak.lock(), name); });
}

Handle<Object> AssetBundle::LoadAsset(std::string_view name, const ReferenceType& wanted) const
{
    // Errors thrown while loading reach the caller here, whereas a request logs them.
    return store ? store->Load(WithoutRoot(name), wanted) : nullptr;
}

bool AssetBundle::HasScenes() const
{
    return store && !store->ScenePaths().empty();
}

bool AssetBundle::ContainsScene(std::string_view name) const
{
    // "Scenes/Arena.scene" is compared as "scenes/arena". The whole path must match; unlike
    // AssetStore::ReadScene, the scene's name alone does not suffice.
    const std::string key = AssetPath::Key(AssetPath::WithoutExtension(WithoutRoot(name)));
    return store &&
           std::ranges::any_of(store->ScenePaths(), [&](const auto& path) { return AssetPath::Key(path) == key; });
}

} // namespace engine
