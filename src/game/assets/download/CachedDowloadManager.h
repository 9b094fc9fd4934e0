// Brings bundle files into the cache on request, twenty at a time and the rest in order. Main thread only.
#pragma once

#include "game/assets/VAMConfig.h"
#include "game/assets/download/HttpDownload.h"

namespace glimmets
{

class DownloadCacheDirectory;
class FileManifest;

using DownloadProgressDelegate = Delegate<void(const std::string& bundleName, const HttpDownload::Context& progress)>;

class CachedDowloadManager : public Tracked
{
public:
    static constexpr size_t MaxActiveDownloads = 20;

    // Starts the scan of the cache. The configuration must outlast the manager.
    CachedDowloadManager(const VAMConfig& config, std::shared_ptr<const FileManifest> files);
    ~CachedDowloadManager() override;

    bool IsInitialized() const { return isInitialized; }
    bool IsFullBundleFileAvailable(const std::string& bundleId) const;
    // Answers the file's name. The callback hears of a cached file before this returns.
    std::string DownLoadBundle(const std::string& bundleId, DownloadProgressDelegate callback);
    void Update();

private:
    struct PendingDownload
    {
        std::string bundleId;
        DownloadProgressDelegate progressCallback;
    };

    struct ActiveDownload
    {
        PendingDownload request;
        HttpDownload downloader;
        int reportedCount = 0;
    };

    void OnInitCacheDirDone() { isInitialized = true; }
    void StartWaitingDownloads();
    void StartBundleDownLoad(PendingDownload request);
    // Answers whether the download has ended.
    static bool Report(ActiveDownload& download);

    const VAMConfig& config;
    std::shared_ptr<const FileManifest> files;
    std::shared_ptr<DownloadCacheDirectory> cacheDirectory;
    std::list<ActiveDownload> activeDownloads;
    std::deque<PendingDownload> pendingDownloads;
    bool isInitialized = false;
};

} // namespace glimmets
