/*
 * Turns the parsed manifest records of a release into lookup tables. The Describe methods tie the
 * records' fields to their names in the data. AssetManifest then maps normalized asset ids to
 * bundle ids, and FileManifest indexes full and patch files alike by file name, beside the records
 * it keeps. Small readers on the download records take versions out of file names by their
 * markers.
 */
#include "game/assets/release/Manifests.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/Strings.h"

namespace glimmets
{

namespace
{

// Without the marker the whole text comes back, so a name that carries no version yields itself
// rather than an empty string.
std::string TextAfterLast(const std::string& text, std::string_view marker)
{
    const size_t at = text.rfind(marker);
    return at == std::string::npos ? text : text.substr(at + marker.size());
}

} // namespace

void AssetReleaseKeyDTO::Describe(Type<AssetReleaseKeyDTO>& type)
{
    type.Field("clientVersion", &AssetReleaseKeyDTO::clientVersion);
    type.Field("targetPlatform", &AssetReleaseKeyDTO::targetPlatform);
}

void AssetManifestDTO::Describe(Type<AssetManifestDTO>& type)
{
    type.Field("assetIdToBundleId", &AssetManifestDTO::assetIdToBundleId);
}

void FullFileDownloadInfoDTO::Describe(Type<FullFileDownloadInfoDTO>& type)
{
    type.Field("fileName", &FullFileDownloadInfoDTO::fileName);
    type.Field("size", &FullFileDownloadInfoDTO::size);
}

void PatchFileDownloadInfoDTO::Describe(Type<PatchFileDownloadInfoDTO>& type)
{
    type.Field("fileName", &PatchFileDownloadInfoDTO::fileName);
    type.Field("size", &PatchFileDownloadInfoDTO::size);
    type.Field("fromVersion", &PatchFileDownloadInfoDTO::fromVersion);
    type.Field("patchHash", &PatchFileDownloadInfoDTO::patchHash);
}

void BundleFileInfoDTO::Describe(Type<BundleFileInfoDTO>& type)
{
    type.Field("hash", &BundleFileInfoDTO::hash);
    type.Field("version", &BundleFileInfoDTO::version);
    type.Field("fullDownloadInfo", &BundleFileInfoDTO::fullDownloadInfo);
    type.Field("patchDownloadInfoList", &BundleFileInfoDTO::patchDownloadInfoList);
}

void FileManifestDTO::Describe(Type<FileManifestDTO>& type)
{
    type.Field("releaseVersion", &FileManifestDTO::releaseVersion);
    type.Field("infoTable", &FileManifestDTO::infoTable);
}

std::string FullFileDownloadInfoDTO::GetVersionFromFileName() const
{
    return Strings::Trim(TextAfterLast(fileName, ".v"));
}

std::string PatchFileDownloadInfoDTO::GetFromVersionFromFileName() const
{
    // For "menu.fv3.tv4" the first cut leaves "menu.fv3" and the result is "3"; without ".tv",
    // rfind gives npos and substr keeps the whole name.
    return TextAfterLast(fileName.substr(0, fileName.rfind(".tv")), ".fv");
}

std::string PatchFileDownloadInfoDTO::GetToVersionFromFileName() const
{
    return Strings::Trim(TextAfterLast(fileName, ".tv"));
}

AssetManifest::AssetManifest(const AssetManifestDTO& dto)
{
    // Ids that normalize to the same key share one entry, and the last in map order wins.
    for (const auto& [assetId, bundleId] : dto.assetIdToBundleId)
        assetIdToBundleId[AssetPath::Key(assetId)] = bundleId;
}

// The pointer leads into the manifest's own table and is good only as long as the manifest lives.
const std::string* AssetManifest::TryGetBundleForAsset(std::string_view assetId) const
{
    // The id as given is tried first; for "ui/menu.prefab" the second try looks for "ui/menu".
    for (const std::string& path : {std::string(assetId), AssetPath::WithoutExtension(assetId)})
        if (const auto found = assetIdToBundleId.find(AssetPath::Key(path)); found != assetIdToBundleId.end())
            return &found->second;
    return nullptr;
}

FileManifest::FileManifest(FileManifestDTO parsed) : dto(std::move(parsed))
{
    // Reads the member, since the parameter has been moved from by now.
    for (const auto& [bundleId, info] : dto.infoTable)
    {
        fileInfoTable[info.fullDownloadInfo.fileName] = {bundleId, info.hash, info.fullDownloadInfo.size};
        for (const PatchFileDownloadInfoDTO& patch : info.patchDownloadInfoList)
            fileInfoTable[patch.fileName] = {bundleId, patch.patchHash, patch.size};
    }
}

std::optional<std::string> FileManifest::GetBundlePatchFileName(const std::string& bundleId,
                                                                const std::string& fromVersion) const
{
    for (const PatchFileDownloadInfoDTO& patch : (*this)[bundleId].patchDownloadInfoList)
        if (patch.fromVersion == fromVersion)
            return patch.fileName;
    // No patch leads from that version. The bundle itself must be in the table; HasBundle tells.
    return std::nullopt;
}

std::set<std::string> FileManifest::GetValidBundleIdSet() const
{
    const std::vector<std::string> ids = dto.infoTable.Keys();
    return {ids.begin(), ids.end()};
}

} // namespace glimmets
