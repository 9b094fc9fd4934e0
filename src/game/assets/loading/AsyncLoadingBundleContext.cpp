/*
 * Brings one bundle into memory as a small state machine that LoadedAssetManager polls through
 * Update. The constructor asks the manager for the direct dependencies, which load as contexts of
 * their own; once they are done, Fetch finds the local file or starts a download, and the engine
 * then opens it. Until the LoadedBundle exists, references are counted here and passed on to the
 * dependencies. Fail ends the load from any stage and keeps the reason for callbacks and
 * dependents.
 */
#include "game/assets/loading/AsyncLoadingBundleContext.h"

#include "engine/io/Files.h"
#include "game/assets/download/CachedDowloadManager.h"
#include "game/assets/download/DownloadCacheDirectory.h"
#include "game/assets/loading/LoadedAssetManager.h"
#include "game/assets/release/ReleaseManifests.h"

namespace glimmets
{

namespace
{
constexpr const char* downloadsStopped = "Download error: the downloads were stopped";
} // namespace

AsyncLoadingBundleContext::AsyncLoadingBundleContext(LoadedAssetManager& manager, std::string bundleId)
    : manager(manager), id(std::move(bundleId))
{
    // Each request can construct further contexts recursively, and a context enters the manager's
    // table only after its constructor returns, so the dependencies must not form a cycle.
    for (const std::string& dependencyId : manager.Manifests().Bundles().GetDirectDependencies(id))
    {
        const auto dependency = manager.LoadDependedOnBundle(dependencyId);
        dependency.AddReferences(1);
        if (dependency.loaded)
            dependenciesLoaded.push_back(dependency.loaded);
        else
            dependenciesWaitingFor.push_back(dependency.loading);
    }
    if (dependenciesWaitingFor.empty())
        Fetch();
}

bool AsyncLoadingBundleContext::Update()
{
    // Moves at most one stage per call. A local bundle without dependencies starts in Download,
    // goes to CRC on the first call, to EngineLoad on the second, and finishes on the third at the
    // earliest.
    switch (currentlyWaitingFor)
    {
    case EWaitingFor::Dependencies:
        UpdateDependencies();
        break;
    case EWaitingFor::Download:
        // False for a local file and after a successful download; a failed one has already set
        // Nothing. If the cache disappears while this is true, the load ends with an error instead
        // of waiting for another progress report.
        if (!isDownloading)
            currentlyWaitingFor = EWaitingFor::CRC;
        else if (!manager.DownloadCache())
            Fail(downloadsStopped);
        break;
    // No checksum is computed in this stage; it starts the engine's load.
    case EWaitingFor::CRC:
        createRequest = AssetBundle::LoadFromFileAsync(filePath);
        currentlyWaitingFor = EWaitingFor::EngineLoad;
        break;
    case EWaitingFor::EngineLoad:
        if (createRequest->IsDone())
            FinishEngineLoad();
        break;
    case EWaitingFor::Nothing:
        break;
    }
    return IsDone();
}

void AsyncLoadingBundleContext::UpdateDependencies()
{
    // Works from the front and stops at the first unfinished dependency, which stays there for the
    // next call. Fetch is reached only with the queue empty.
    for (; !dependenciesWaitingFor.empty(); dependenciesWaitingFor.pop_front())
    {
        const AsyncLoadingBundleContext& dependency = *dependenciesWaitingFor.front();
        if (!dependency.IsDone())
            return;
        // The message is built before Fail clears the queue, which may hold the last pointer to
        // this dependency. Returning also skips pop_front on the emptied queue.
        if (!dependency.loaded)
            return Fail("Load of dependency '" + dependency.id + "' failed. Error: " + dependency.error);
        dependenciesLoaded.push_back(dependency.loaded);
    }
    Fetch();
}

void AsyncLoadingBundleContext::Fetch()
{
    currentlyWaitingFor = EWaitingFor::Download;
    // isDownloading stays false here, so the next Update goes straight on.
    if (!manager.Config().doingBundleDownloads)
    {
        filePath = manager.Config().GetLocalBundlePath(manager.Manifests().Files()->GetFullBundleFileName(id));
        return;
    }
    if (!manager.DownloadCache())
        return Fail(downloadsStopped);
    if (!manager.Manifests().Files()->HasBundle(id))
        return Fail("Download error: the release has no file for " + id);
    // Set before the request, so that a report arriving during the call is not overwritten.
    isDownloading = true;
    filePath = DownloadCacheDirectory::CachePath() /
               manager.DownloadCache()->DownLoadBundle(id, {this, &AsyncLoadingBundleContext::OnDownloadProgress});
}

void AsyncLoadingBundleContext::OnDownloadProgress(const std::string&, const HttpDownload::Context& progress)
{
    isDownloading = !progress.HasEnded();
    if (progress.status == HttpDownload::EStatus::Failed)
        Fail("Download error: " + progress.error);
}

void AsyncLoadingBundleContext::FinishEngineLoad()
{
    if (!createRequest->Result())
    {
        // Left in the cache, it would fail every retry.
        if (manager.Config().doingBundleDownloads)
            Guarded([this] { Files::Delete(filePath); });
        return Fail(fmt::format("Engine failed loading bundle from file: \"{}\"", filePath.string()));
    }
    // Hands over the count gathered so far and the dependencies; from here on AddReferences
    // forwards to the LoadedBundle.
    loaded = std::make_shared<LoadedBundle>(
        LoadedBundle{id, std::move(createRequest->Result()), refCount, std::exchange(dependenciesLoaded, {})});
    currentlyWaitingFor = EWaitingFor::Nothing;
}

void AsyncLoadingBundleContext::Fail(std::string reason)
{
    error = std::move(reason);
    currentlyWaitingFor = EWaitingFor::Nothing;
    // Must come before the lists are cleared, as the reference is given back to the dependencies
    // through them.
    AddReferences(-1);
    dependenciesLoaded.clear();
    dependenciesWaitingFor.clear();
}

// While loading, a change applies to this bundle and to its direct dependencies alike: adding 2 to
// a count of 1 gives 3 and adds 2 to each of them. Dependencies still loading pass it further
// down.
void AsyncLoadingBundleContext::AddReferences(int count)
{
    if (loaded)
        return loaded->AddReferences(count);
    refCount += count;
    for (const auto& dependency : dependenciesLoaded)
        dependency->AddReferences(count);
    for (const auto& dependency : dependenciesWaitingFor)
        dependency->AddReferences(count);
}

void AsyncLoadingBundleContext::AddSceneListener(std::string sceneId, OnLoadedAssetDelegate callback)
{
    pendingScenes.emplace_back(std::move(sceneId), std::move(callback));
}

void AsyncLoadingBundleContext::DoCallbacks()
{
    // After a successful load each scene is checked separately, so one listener can get an error
    // while another does not; after a failed load all get the same error.
    for (const auto& scene : std::exchange(pendingScenes, {}))
        Guarded([&] { scene.second(scene.first, loaded ? SceneError(*loaded, scene.first) : error); });
}

std::string AsyncLoadingBundleContext::SceneError(const LoadedBundle& bundle, const std::string& sceneId)
{
    if (!bundle.bundle->HasScenes())
        return "Bundle: '" + bundle.id + "' contains no scenes.";
    if (!bundle.bundle->ContainsScene(VAMConfig::BundledAssetRootPath() + "/" + sceneId))
        return fmt::format("Bundle: '{0}' does not contain Scene: '{1}.'", bundle.id, sceneId);
    return "";
}

} // namespace glimmets
