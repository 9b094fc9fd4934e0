// Where the asset library finds things: fixed names, and per initialisation whether and whence bundles are downloaded.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class VAMConfig
{
public:
    static constexpr const char* BundlesManifestFileName = "BundleManifest.bundle";
    static constexpr const char* AssetManifestFileName = "AssetManifest.json";
    static constexpr const char* FileManifestFileName = "FileManifest.json";
    static constexpr const char* BundleExtension = ".bundle";
    static constexpr const char* BundledAssetDirName = "_BundledAssets";
    static constexpr const char* PlatformSubDir = "android";
    static constexpr const char* ResourcesAssetRootPath = "Assets/Resources";

    static std::string BundledAssetRootPath() { return fmt::format("Assets/{0}", BundledAssetDirName); }
    // The bundles that ship with the program.
    static std::filesystem::path StreamingAssetsPath();

    explicit VAMConfig(bool doingBundleDownloads = true);

    // The address is expected to end in "/".
    void UpdateRootDownloadUrl(const std::string& rootUrl) { bundleDownloadRootUrl = rootUrl + PlatformSubDir; }
    std::string GetFileDownloadUrl(std::string_view fileName) const;
    std::filesystem::path GetLocalBundlePath(std::string_view fileName) const { return localBundleSource / fileName; }
    // Of a manifest, or of a bundle that is not downloaded.
    std::filesystem::path GetFilePath(const std::string& fileName, bool isBundle) const;

    bool doingBundleDownloads;
    std::string bundleDownloadRootUrl = "Not Set";
    std::filesystem::path localBundleSource;
};

} // namespace glimmets
