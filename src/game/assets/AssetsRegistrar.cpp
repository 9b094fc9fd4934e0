/*
 * Keeps one bucket of asset ids per requester and loads only what that bucket does not yet hold.
 * DoLoadAssets() sorts a request into loaded, loading and new ids, then answers at once, queues
 * the request or hands a group to the loader that start-up has set. CompleteLoading() moves the
 * ids to the loaded set, runs the callback and replays the queue. UnloadBucket() may come in the
 * middle of a load, so the bucket's owner field tells the later completion whether anyone still
 * wants the assets.
 */
#include "game/assets/AssetsRegistrar.h"

#include "game/assets/VAMAPI.h"
#include "game/assets/VAMAssetLoadGroup.h"

namespace glimmets
{

namespace
{

bool IsScene(const std::string& id)
{
    return id.ends_with(AssetsRegistrar::sceneAssetFileExtension);
}

void Release(const std::set<std::string>& ids)
{
    // After a shutdown of the library there is nothing left to release.
    if (VAMAPI::IsInitialized())
        for (const std::string& id : ids)
            (IsScene(id) ? VAMAPI::UnloadScene : VAMAPI::UnloadAsset)(id);
}

// The class's own name, without the namespaces and classes around it.
std::string OwnName(const std::string& typeName)
{
    // Only a "::" outside angle brackets moves the start: "a::B<c::D>" gives "B<c::D>", because
    // the second "::" is met at depth 1.
    size_t start = 0;
    int depth = 0;
    for (size_t at = 0; at + 1 < typeName.size(); ++at)
        if (typeName[at] == '<')
            ++depth;
        else if (typeName[at] == '>')
            --depth;
        else if (depth == 0 && typeName.compare(at, 2, "::") == 0)
            start = at + 2;
    return typeName.substr(start);
}

} // namespace

REGISTER_TYPE(AssetsRegistrar, Component);

void AssetsRegistrar::LoadAsset(const Requester& requester, const std::string& id, Callback onLoaded, bool isMultiType)
{
    LoadAssets(requester, {id}, std::move(onLoaded), isMultiType);
}

void AssetsRegistrar::LoadAssets(const Requester& requester, const std::vector<std::string>& ids, Callback onLoaded,
                                 bool isMultiType)
{
    Instance().DoLoadAssets(requester, ids, isMultiType, std::move(onLoaded));
}

// The parameters are taken by value because the routine outlives the call that started it, and
// references could dangle across the wait.
Routine AssetsRegistrar::LoadAssetsRoutine(Requester requester, std::vector<std::string> ids, bool isMultiType)
{
    // The callback is tied to this local, so it cannot write to done once the routine and its
    // variables are gone.
    Tracked waiter;
    bool done = false;
    LoadAssets(requester, ids, {&waiter, [&done] { done = true; }}, isMultiType);
    co_await Until([&done] { return done; });
}

bool AssetsRegistrar::IsBucketLoading(const Requester& requester)
{
    const auto found = Instance().buckets.find(requester);
    return found != Instance().buckets.end() &&
           !(found->second->loadingAssets.empty() && found->second->queuedLoadJobs.empty());
}

void AssetsRegistrar::UnloadBucket(const Requester& requester)
{
    if (!Exists())
        return;
    if (const auto entry = Instance().buckets.extract(requester))
    {
        // A load still running holds the bucket through its own shared pointer. Clearing the owner
        // makes that completion release its ids, so only the loaded ones are released here.
        entry.mapped()->owner = nullptr;
        Release(entry.mapped()->loadedAssets);
    }
}

std::shared_ptr<AssetsRegistrar::Bucket> AssetsRegistrar::BucketOf(const Requester& requester)
{
    const Tracked& owner = *requester;
    auto& bucket = buckets[requester];
    if (!bucket)
    {
        const Handle<Object> named = requester.As<Object>();
        bucket = std::make_shared<Bucket>(Bucket{
            requester, fmt::format("{0}: {1}", OwnName(ReadableName(typeid(owner))), named ? named->Name() : "")});
    }
    return bucket;
}

void AssetsRegistrar::DoLoadAssets(const Requester& requester, const std::vector<std::string>& ids, bool isMultiType,
                                   Callback onLoaded)
{
    using enum VAMAssetLoadGroup::EAssetType;
    const std::shared_ptr<Bucket> bucket = BucketOf(requester);
    const auto group = std::make_shared<VAMAssetLoadGroup>();
    std::set<std::string> newIds;
    for (const std::string& id : ids)
    {
        if (id.empty() || bucket->loadedAssets.contains(id))
            continue;
        // One id in progress postpones the whole request. With a loaded and b loading, a request
        // for a, b and c is queued and c is not started; when b is done the request runs again and
        // loads c alone. Nothing has been written to the bucket yet, so the group can simply be
        // dropped.
        if (bucket->loadingAssets.contains(id))
            return bucket->queuedLoadJobs.push_back({ids, std::move(onLoaded), isMultiType});
        group->Add(id, IsScene(id) ? Scene : isMultiType ? Multi : Single);
        newIds.insert(id);
    }
    if (newIds.empty())
        return onLoaded();
    // Checked before the ids are marked as loading; otherwise the throw would leave them marked,
    // and later requests for them would queue without end.
    if (!*AssetLoaderWithErrorHandling)
        throw InvalidOperationError("Assets were asked for before start-up had readied the registrar");
    bucket->loadingAssets.insert(newIds.begin(), newIds.end());
    (*AssetLoaderWithErrorHandling)(group, {this, [=, this] { CompleteLoading(*bucket, newIds, onLoaded); }});
}

void AssetsRegistrar::CompleteLoading(Bucket& bucket, const std::set<std::string>& ids, const Callback& onLoaded)
{
    for (const std::string& id : ids)
        bucket.loadingAssets.erase(id);
    // The bucket was unloaded during the load. Its ids never reached loadedAssets, so they must be
    // released here.
    if (!bucket.owner)
        return Release(ids);
    bucket.loadedAssets.insert(ids.begin(), ids.end());
    Guarded(onLoaded);
    // The queue is emptied first because a replayed job may queue itself again. The owner is
    // tested before each job, since a callback may have unloaded the bucket.
    for (const Bucket::QueuedLoadJob& job : std::exchange(bucket.queuedLoadJobs, {}))
        if (bucket.owner)
            DoLoadAssets(bucket.owner, job.assetPaths, job.isMultiType, job.onLoaded);
}

Handle<Component> PublicAssetsBucket::Find(const SceneObject& object)
{
    return object.GetComponentInParent<IPublicAssetsBucket>().As<Component>();
}

} // namespace glimmets
