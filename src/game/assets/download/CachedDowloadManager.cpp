/*
 * Answers bundle requests from the cache or by download. The constructor starts the cache scan in
 * the background, and IsInitialized turns true when it is done. A request that misses the cache
 * waits in pendingDownloads, moves to activeDownloads when a slot is free and leaves when Report
 * sees its end. Update has to be called regularly, since the progress of a download is passed on
 * only there.
 */
#include "game/assets/download/CachedDowloadManager.h"

#include "game/assets/download/DownloadCacheDirectory.h"
#include "game/assets/download/FileThreadTasks.h"
#include "game/assets/release/Manifests.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{

CachedDowloadManager::CachedDowloadManager(const VAMConfig& config, std::shared_ptr<const FileManifest> files)
    : config(config), files(files), cacheDirectory(std::make_shared<DownloadCacheDirectory>(files))
{
    const auto scan = std::make_shared<InitCacheDirThreadTask>(cacheDirectory);
    scan->OnDone += {this, &CachedDowloadManager::OnInitCacheDirDone};
    BackgroundTaskManager::Instance().StartThreadedTask(scan);
}

CachedDowloadManager::~CachedDowloadManager()
{
    // Only sets a flag and does not wait; a running scan notices it after the next file it keeps.
    cacheDirectory->AbortInitialization();
}

bool CachedDowloadManager::IsFullBundleFileAvailable(const std::string& bundleId) const
{
    return cacheDirectory->Exists(files->GetFullBundleFileName(bundleId));
}

std::string CachedDowloadManager::DownLoadBundle(const std::string& bundleId, DownloadProgressDelegate callback)
{
    const std::string& fileName = files->GetFullBundleFileName(bundleId);
    if (cacheDirectory->Exists(fileName))
    {
        const int length = cacheDirectory->GetFileSize(fileName);
        callback(bundleId, {HttpDownload::EStatus::Succeeded, length, length});
        return fileName;
    }
    pendingDownloads.push_back({bundleId, std::move(callback)});
    StartWaitingDownloads();
    return fileName;
}

void CachedDowloadManager::Update()
{
    // Ended downloads free their slots first: if 3 of 20 have ended, 3 waiting ones start in this
    // same call.
    activeDownloads.remove_if(Report);
    StartWaitingDownloads();
}

void CachedDowloadManager::StartWaitingDownloads()
{
    for (; !pendingDownloads.empty() && activeDownloads.size() < MaxActiveDownloads; pendingDownloads.pop_front())
        StartBundleDownLoad(pendingDownloads.front());
}

void CachedDowloadManager::StartBundleDownLoad(PendingDownload request)
{
    // Looked up before the request is moved away below.
    const std::string& fileName = files->GetFullBundleFileName(request.bundleId);
    ActiveDownload& download = activeDownloads.emplace_back();
    download.request = std::move(request);
    download.downloader.Begin({.url = config.GetFileDownloadUrl(fileName),
                               .fileName = fileName,
                               .expectedSize = files->GetFileSize(fileName),
                               .expectedHash = files->GetHash(fileName)});
}

bool CachedDowloadManager::Report(ActiveDownload& download)
{
    // Read once, so that a download cannot end between the report and the answer and be removed
    // unreported.
    const HttpDownload::Context progress = download.downloader.CurrentContext();
    // An ending is reported even when the count has not changed.
    if (std::exchange(download.reportedCount, progress.count) != progress.count || progress.HasEnded())
        download.request.progressCallback(download.request.bundleId, progress);
    return progress.HasEnded();
}

} // namespace glimmets
