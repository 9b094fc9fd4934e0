// The two JSON manifests of a release: which bundle holds each asset, and which files make up each bundle.
// Both are read-only once built, so any thread may read them.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

struct AssetManifestDTO
{
    static void Describe(Type<AssetManifestDTO>& type);

    std::map<std::string, std::string> assetIdToBundleId;
};

struct FullFileDownloadInfoDTO
{
    static void Describe(Type<FullFileDownloadInfoDTO>& type);
    std::string GetVersionFromFileName() const;

    std::string fileName;
    int size = 0;
};

struct PatchFileDownloadInfoDTO
{
    static void Describe(Type<PatchFileDownloadInfoDTO>& type);
    std::string GetFromVersionFromFileName() const;
    std::string GetToVersionFromFileName() const;

    std::string fileName;
    int size = 0;
    std::string fromVersion;
    std::string patchHash;
};

struct BundleFileInfoDTO
{
    static void Describe(Type<BundleFileInfoDTO>& type);

    std::string hash;
    std::string version;
    FullFileDownloadInfoDTO fullDownloadInfo;
    std::vector<PatchFileDownloadInfoDTO> patchDownloadInfoList;
};

struct FileManifestDTO
{
    static void Describe(Type<FileManifestDTO>& type);

    std::string releaseVersion;
    OrderedMap<std::string, BundleFileInfoDTO> infoTable;
};

// Which client a release is for. No message carries it.
struct AssetReleaseKeyDTO
{
    static void Describe(Type<AssetReleaseKeyDTO>& type);

    std::string clientVersion;
    std::string targetPlatform;
};

// A release's version record; it has no fields, and no message carries it.
struct AssetVersionInfo
{
    static void Describe(Type<AssetVersionInfo>&) {}
};

class AssetManifest
{
public:
    explicit AssetManifest(const AssetManifestDTO& dto);

    bool ContainsAsset(std::string_view assetId) const { return TryGetBundleForAsset(assetId) != nullptr; }
    // Null for an asset of the built-in resources. An id's extension and letter case do not count.
    const std::string* TryGetBundleForAsset(std::string_view assetId) const;

private:
    std::map<std::string, std::string> assetIdToBundleId;
};

class FileManifest
{
public:
    explicit FileManifest(FileManifestDTO parsed);

    const std::string& Version() const { return dto.releaseVersion; }
    bool HasBundle(const std::string& bundleId) const { return dto.infoTable.contains(bundleId); }
    const BundleFileInfoDTO& operator[](const std::string& bundleId) const { return dto.infoTable.at(bundleId); }
    const std::string& GetFullBundleFileName(const std::string& bundleId) const
    {
        return (*this)[bundleId].fullDownloadInfo.fileName;
    }
    std::optional<std::string> GetBundlePatchFileName(const std::string& bundleId,
                                                      const std::string& fromVersion) const;
    std::set<std::string> GetValidBundleIdSet() const;

    bool IsFileUsed(const std::string& fileName) const { return fileInfoTable.contains(fileName); }
    const std::string& GetHash(const std::string& fileName) const { return fileInfoTable.at(fileName).hash; }
    int GetFileSize(const std::string& fileName) const { return fileInfoTable.at(fileName).size; }
    const std::string& GetBundleFor(const std::string& fileName) const { return fileInfoTable.at(fileName).forBundle; }
    bool IsHashValid(const std::string& fileName, const std::string& hash) const { return GetHash(fileName) == hash; }

private:
    struct FileInfo
    {
        std::string forBundle;
        std::string hash;
        int size = 0;
    };

    FileManifestDTO dto;
    OrderedMap<std::string, FileInfo> fileInfoTable;
};

} // namespace glimmets
