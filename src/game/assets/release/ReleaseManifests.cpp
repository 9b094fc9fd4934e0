#include "game/assets/release/ReleaseManifests.h"

#include "engine/io/Files.h"
#include "game/assets/download/FileThreadTasks.h"
#include "game/assets/download/HttpDownload.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{

namespace
{

Wait Run(const std::shared_ptr<ThreadedTask>& task)
{
    BackgroundTaskManager::Instance().StartThreadedTask(task);
    return Until([task] { return task->IsDone(); });
}

} // namespace

ReleaseManifests::ReleaseManifests(const VAMConfig& config, std::optional<std::string> version)
    : config(config), loading(Load(std::move(version)))
{
}

void ReleaseManifests::Update()
{
    try
    {
        loading.Step();
    }
    catch (const Error& failure)
    {
        // Expected at every first start, when the device has no manifests yet.
        Log::Info(fmt::format("The asset manifests did not load: {}", failure.what()));
    }
}

Routine ReleaseManifests::Load(std::optional<std::string> version)
{
    if (version && version->empty())
        throw FormatError("The server named no release");
    if (version)
        for (const char* name :
             {VAMConfig::BundlesManifestFileName, VAMConfig::AssetManifestFileName, VAMConfig::FileManifestFileName})
            co_await Download(name, *version);

    co_await LoadBundleManifest();
    co_await LoadJson<AssetManifestDTO>(
        VAMConfig::AssetManifestFileName, [this](const auto& dto) { assets.emplace(dto); }, &assetsHash);
    co_await LoadJson<FileManifestDTO>(
        VAMConfig::FileManifestFileName, [this](const auto& dto) { files = std::make_shared<FileManifest>(dto); },
        &filesHash);
    isLoaded = true;
}

Routine ReleaseManifests::Download(std::string name, std::string version)
{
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

Routine ReleaseManifests::LoadBundleManifest()
{
    const std::filesystem::path file = config.GetFilePath(VAMConfig::BundlesManifestFileName, false);
    if (!engine::Files::Exists(file))
        throw IoError(file.string() + " does not exist");
    auto request = AssetBundle::LoadFromFileAsync(file);
    co_await Until([&request] { return request.IsDone(); });
    loadedManifestBundle = request.Result();
    if (loadedManifestBundle)
        bundles = loadedManifestBundle->LoadAsset(BundleManifest::assetName).As<BundleManifest>();
    if (!bundles)
    {
        if (config.doingBundleDownloads)
            engine::Files::Delete(file);
        throw FormatError(file.string() + " is damaged");
    }

    const auto digest = std::make_shared<GetCRCThreadTask>(file);
    co_await Run(digest);
    bundlesHash = digest->result;
}

template <class Record>
Routine ReleaseManifests::LoadJson(std::string name, std::function<void(const Record&)> take,
                                   std::optional<std::string>* hash)
{
    const auto task = std::make_shared<LoadJsonFileThreadTask<Record>>(config.GetFilePath(name, false));
    co_await Run(task);
    if (!task->result)
        throw FormatError(task->error.empty() ? name + " is empty" : task->error);
    take(*task->result);
    *hash = task->hash;
}

} // namespace glimmets
