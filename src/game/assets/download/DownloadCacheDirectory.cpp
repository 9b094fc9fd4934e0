/*
 * Keeps the folder of downloaded bundles in line with the file manifest. Initialize deletes unfit
 * files, adds up the size of the rest and then loads the index of use, which
 * DeleteLeastRecentlyUsed needs. It runs on a pool thread, and the atomic flag set by
 * AbortInitialization is how another thread stops it.
 */
#include "game/assets/download/DownloadCacheDirectory.h"

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Platform.h"
#include "game/assets/download/DownloadCacheFile.h"
#include "game/assets/download/FileComparer.h"
#include "game/assets/release/Manifests.h"

namespace glimmets
{

std::filesystem::path DownloadCacheDirectory::BasePath()
{
    return Platform::DataFolder();
}

int DownloadCacheDirectory::Capacity()
{
    // Capped here too, so a larger stored value, say 600000000, still gives MaxCapacity.
    return std::min(Preferences::GetInt(CapacityPrefName, MaxCapacity), MaxCapacity);
}

void DownloadCacheDirectory::SetCapacity(int bytes)
{
    Preferences::SetInt(CapacityPrefName, std::min(bytes, MaxCapacity));
}

DownloadCacheDirectory::DownloadCacheDirectory(std::shared_ptr<const FileManifest> files) : files(std::move(files)) {}

void DownloadCacheDirectory::Initialize(std::string& log)
{
    size = 0;
    Files::CreateFolder(cachePath);
    // An abort lets the scan finish the file it is on; only a kept file can be the last one looked at.
    for (const std::filesystem::path& file : Files::List(cachePath))
        if (Inspect(file, log) && abortInitialization)
            throw Error("Aborted");
    // The index lies beside the cache folder, not in it, so the scan does not take it for a cached
    // file.
    CachedBundleList index(cachePath.parent_path());
    try
    {
        index.Load(files->GetValidBundleIdSet());
    }
    catch (const IoError& error)
    {
        log += std::string(error.what()) + "\n";
        // No index from an earlier scan stays in use after a failure.
        mruList.reset();
        throw;
    }
    mruList = std::move(index);
}

bool DownloadCacheDirectory::Inspect(const std::filesystem::path& file, std::string& log)
{
    // "a.bundle.partial" is looked up as "a.bundle", and its checksum is not tested because its
    // content is not complete yet.
    const bool unfinished = file.extension() == std::string(".") + InProgressExtension;
    const std::string name = unfinished ? file.stem() : file.filename();
    if (!files->IsFileUsed(name))
        log += "Deleting cached file that is no longer needed: " + file.string() + "\n";
    else if (!unfinished && !CheckFileCRC(name))
        log += "Deleting cached file that is corrupt: " + file.string() + "\n";
    else
    {
        size += Files::Size(file);
        return true;
    }
    Files::Delete(file);
    return false;
}

bool DownloadCacheDirectory::Exists(const std::string& fileName) const
{
    // The name test comes first: joining an absolute name to a path would replace cachePath
    // altogether.
    return DownloadCacheFile::IsPlainName(fileName) && Files::Exists(cachePath / fileName);
}

int DownloadCacheDirectory::GetFileSize(const std::string& fileName) const
{
    return static_cast<int>(Files::Size(cachePath / fileName));
}

bool DownloadCacheDirectory::CheckFileCRC(const std::string& fileName) const
{
    return files->IsHashValid(fileName, GetCRC::FromFile(cachePath / fileName));
}

void DownloadCacheDirectory::DeleteFile(const std::filesystem::path& file)
{
    if (!Files::Exists(file))
        return;
    // Read while the file still exists.
    size -= Files::Size(file);
    Files::Delete(file);
}

void DownloadCacheDirectory::DeleteLeastRecentlyUsed()
{
    const std::optional<std::string> bundleId = Require(mruList, "cache index").RemoveLast();
    if (!bundleId)
        return;
    // One index entry stands for the full file and its patches, so they go together, each with its
    // unfinished form.
    std::vector<std::string> names{files->GetFullBundleFileName(*bundleId)};
    for (const PatchFileDownloadInfoDTO& patch : (*files)[*bundleId].patchDownloadInfoList)
        names.push_back(patch.fileName);
    for (const std::string& name : names)
    {
        DeleteFile(Files::Confine(cachePath, name));
        DeleteFile(DownloadCacheFile::PartialPathOf(Files::Confine(cachePath, name)));
    }
}

} // namespace glimmets
