/*
 * Builds download addresses and local paths for release files; the mode given to the constructor
 * decides between the download cache's base folder and the shipped content folder.
 */
#include "game/assets/VAMConfig.h"

#include "engine/assets/Resources.h"
#include "engine/net/Http.h"
#include "game/assets/download/DownloadCacheDirectory.h"

namespace glimmets
{

std::filesystem::path VAMConfig::StreamingAssetsPath()
{
    return Resources::ContentFolder() / "release" / PlatformSubDir;
}

VAMConfig::VAMConfig(bool doingBundleDownloads)
    : doingBundleDownloads(doingBundleDownloads), localBundleSource(doingBundleDownloads ? "" : StreamingAssetsPath())
{
}

std::string VAMConfig::GetFileDownloadUrl(std::string_view fileName) const
{
    return fmt::format("{0}/{1}", bundleDownloadRootUrl, Http::Escape(fileName));
}

std::filesystem::path VAMConfig::GetFilePath(const std::string& fileName, bool isBundle) const
{
    // For "maps" as a bundle with downloads off, this gives "maps.bundle" inside
    // localBundleSource; a manifest name stays unchanged.
    const std::string name = isBundle ? fileName + BundleExtension : fileName;
    return doingBundleDownloads ? DownloadCacheDirectory::BasePath() / name : GetLocalBundlePath(name);
}

} // namespace glimmets
