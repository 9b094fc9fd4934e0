// The folder of downloaded bundles. Its start-up scan deletes what the release no longer uses and what is corrupt.
#pragma once

#include "game/assets/download/CachedBundleList.h"

namespace glimmets
{

class FileManifest;

class DownloadCacheDirectory
{
public:
    static constexpr const char* CacheDirectoryName = "DownloadCache";
    static constexpr const char* InProgressExtension = "partial";
    static constexpr const char* CapacityPrefName = "DownloadCacheCapacity";
    static constexpr int MaxCapacity = 0x1F400000;

    static std::filesystem::path BasePath();
    static std::filesystem::path CachePath() { return BasePath() / CacheDirectoryName; }
    static int Capacity();
    static void SetCapacity(int bytes);

    explicit DownloadCacheDirectory(std::shared_ptr<const FileManifest> files);

    // The scan, for a pool thread. Throws when it is aborted or the index cannot be rebuilt; an index that cannot be
    // rebuilt is also told in the log.
    void Initialize(std::string& log);
    void AbortInitialization() { abortInitialization = true; }

    std::int64_t Size() const { return size; }
    bool Exists(const std::string& fileName) const;
    bool PartialFileExists(const std::string& fileName) const { return Exists(fileName + "." + InProgressExtension); }
    int GetFileSize(const std::string& fileName) const;
    bool CheckFileCRC(const std::string& fileName) const;
    void DeleteFile(const std::filesystem::path& file);
    void DeleteLeastRecentlyUsed();

private:
    // Answers whether the file is kept.
    bool Inspect(const std::filesystem::path& file, std::string& log);

    std::shared_ptr<const FileManifest> files;
    std::filesystem::path cachePath = CachePath();
    std::optional<CachedBundleList> mruList;
    std::int64_t size = 0;
    std::atomic<bool> abortInitialization = false;
};

} // namespace glimmets
