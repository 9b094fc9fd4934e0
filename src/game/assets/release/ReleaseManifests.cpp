/*
 * Brings in the three manifests of a release through a routine that Update steps until it ends.
 * With a version, it first downloads each file; then it opens the bundle while pool threads hash
 * it and parse the two JSON files, and waits for them all. Failures inside the routine are thrown
 * as errors, which Update catches, so success and failure both end in OnLoadingFinished and its
 * one callback.
 */
#include "game/assets/release/ReleaseManifests.h"

#include "engine/io/Files.h"
#include "game/assets/download/FileThreadTasks.h"
#include "game/assets/download/HttpDownload.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{

namespace
{

template <class Task>
std::shared_ptr<Task> Start(std::shared_ptr<Task> task)
{
    BackgroundTaskManager::Instance().StartThreadedTask(task);
    return task;
}

// A JSON manifest that is missing, damaged or null fails the load.
template <class Record>
const Record& Parsed(const LoadJsonFileThreadTask<Record>& task, const char* name)
{
    if (!task.result)
        throw FormatError(task.error.empty() ? std::string(name) + " is empty" : task.error);
    // The reference points into the task, which the caller must keep until it has copied the
    // record.
    return *task.result;
}

} // namespace

void ReleaseManifests::BeginAsyncLoading(Delegate<void(bool)> onLoaded, std::optional<std::string> version)
{
    isLoadingFinished = false;
    onLoadedCallback = std::move(onLoaded);
    loading = Load(std::move(version));
    // Runs the first step at once, so with no version given a missing bundle file is reported
    // through the callback before this call returns.
    Update();
}

void ReleaseManifests::Update()
{
    if (isLoadingFinished)
        return;
    try
    {
        if (!loading.Step())
            OnLoadingFinished(true);
    }
    catch (const Error& failure)
    {
        // Expected at every first start, when the device has no manifests yet.
        Log::Info(fmt::format("The asset manifests did not load: {}", failure.what()));
        OnLoadingFinished(false);
    }
}

void ReleaseManifests::OnLoadingFinished(bool isSuccess)
{
    isLoadingFinished = true;
    loading = {};
    state = isSuccess ? EState::Loaded : EState::Empty;
    // Taken out of the member before the call, so a callback that begins another load does not
    // have its new callback wiped.
    if (const auto callback = std::exchange(onLoadedCallback, std::nullopt))
        (*callback)(isSuccess);
}

void ReleaseManifests::Unload()
{
    onLoadedCallback.reset();
    loading = {};
    bundles = {};
    // Emptying the member keeps a second call from closing the bundle twice.
    if (const auto bundle = std::exchange(loadedManifestBundle, nullptr))
        bundle->Unload();
    state = EState::Empty;
}

// The version is taken by value because the routine goes on after BeginAsyncLoading has returned.
Routine ReleaseManifests::Load(std::optional<std::string> version)
{
    if (version && version->empty())
        throw FormatError("The server named no release");
    if (version)
    {
        const std::pair<EState, const char*> downloads[] = {
            {EState::DownloadingBundleManifest, VAMConfig::BundlesManifestFileName},
            {EState::DownloadignAssetManifest, VAMConfig::AssetManifestFileName},
            {EState::DownloadingFileManifest, VAMConfig::FileManifestFileName}};
        for (const auto& [step, name] : downloads)
        {
            state = step;
            co_await Download(name, *version);
        }
    }

    const std::filesystem::path file = config.GetFilePath(VAMConfig::BundlesManifestFileName, false);
    if (!engine::Files::Exists(file))
        throw IoError(file.string() + " does not exist");
    // The digest and the two JSON manifests are read on pool threads while the bundle opens.
    state = EState::LoadingManifestBundle;
    const auto bundlesDigest = Start(std::make_shared<GetCRCThreadTask>(file));
    const auto assetsTask = Start(std::make_shared<LoadJsonFileThreadTask<AssetManifestDTO>>(
        config.GetFilePath(VAMConfig::AssetManifestFileName, false)));
    const auto filesTask = Start(std::make_shared<LoadJsonFileThreadTask<FileManifestDTO>>(
        config.GetFilePath(VAMConfig::FileManifestFileName, false)));
    auto request = AssetBundle::LoadFromFileAsync(file);
    co_await Until([&request] { return request.IsDone(); });

    state = EState::LoadingManifestAsset;
    loadedManifestBundle = request.Result();
    if (loadedManifestBundle)
        bundles = loadedManifestBundle->LoadAsset(BundleManifest::assetName).As<BundleManifest>();
    if (!bundles)
    {
        // With downloads on, the broken file is removed so that the next load does not open it
        // again.
        if (config.doingBundleDownloads)
            engine::Files::Delete(file);
        throw FormatError(file.string() + " is damaged");
    }

    state = EState::WaitingForAllLoaded;
    // The results are read after this wait, because until then the pool threads may still be
    // writing them.
    co_await Until([=] { return bundlesDigest->IsDone() && assetsTask->IsDone() && filesTask->IsDone(); });
    bundlesHash = bundlesDigest->result;
    assets.emplace(Parsed(*assetsTask, VAMConfig::AssetManifestFileName));
    assetsHash = assetsTask->hash;
    files = std::make_shared<FileManifest>(Parsed(*filesTask, VAMConfig::FileManifestFileName));
    filesHash = filesTask->hash;
}

Routine ReleaseManifests::Download(std::string name, std::string version)
{
    // For name "a" and version "7" the file arrives as "a.v7" and takes the plain name "a" only by
    // the move at the end, so a partial download is not mistaken for the manifest.
    const std::string downloadName = name + ".v" + version;
    engine::Files::Delete(config.GetFilePath(name, false));
    // The download refuses a name that is not plain, so a hostile version never becomes a path.
    HttpDownload downloader;
    downloader.Begin({.url = config.GetFileDownloadUrl(downloadName), .fileName = downloadName, .isManifest = true});
    co_await Until([&downloader] { return downloader.CurrentContext().HasEnded(); });
    if (downloader.CurrentContext().status == HttpDownload::EStatus::Failed)
        throw IoError(downloader.CurrentContext().error);
    engine::Files::Move(config.GetFilePath(downloadName, false), config.GetFilePath(name, false));
}

} // namespace glimmets
