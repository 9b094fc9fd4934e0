#pragma once

#include "server/core/Content.h"

namespace server
{

/// The asset release that the packer made for one platform. It is read from disk on each use, so a release that is
/// packed while the server runs is served at once.
class AssetRelease
{
public:
    /// Absent when the platform has no release.
    static std::optional<AssetRelease> Find(const Content& content, const std::string& platform);

    std::string Version() const { return fileManifest["releaseVersion"].AsString(); }
    /// Whether a validation request names this version and the digests of all three manifests.
    bool IsDescribedBy(const Json& request) const;
    /// A bundle by its file name, or a manifest by its name, ".v" and this version. No other name reaches the disk.
    std::optional<std::string> Read(const std::string& name) const;

private:
    explicit AssetRelease(std::filesystem::path folder);

    std::filesystem::path folder;
    Json fileManifest;
};

} // namespace server
