/*
 * Finds a platform's release folder, checks a client's manifest digests against it and reads its
 * files by name. Find is the way in: it tests the platform name before the constructor parses the
 * file manifest. That parsed copy then serves the version and the bundle lookup, while digests and
 * contents are read from disk at each call.
 */
#include "server/assets/AssetRelease.h"

#include "engine/io/Digest.h"
#include "engine/io/Files.h"

namespace server
{
namespace
{

using namespace engine;

struct Manifest
{
    const char* fileName;
    const char* digestKey;
};

constexpr const char* fileManifestName = "FileManifest.json";
constexpr std::array manifests = {Manifest{"BundleManifest.bundle", "bundleManifestHash"},
                                  Manifest{"AssetManifest.json", "assetManifestHash"},
                                  Manifest{fileManifestName, "fileManifestHash"}};

} // namespace

std::optional<AssetRelease> AssetRelease::Find(const Content& content, const std::string& platform)
{
    // The name becomes a folder, so only a to z pass: no dots or separators, and not an empty
    // name, which would mean the release folder itself.
    const bool isPlainName =
        !platform.empty() && std::ranges::all_of(platform, [](char c) { return c >= 'a' && c <= 'z'; });
    const std::filesystem::path folder = content.PackedRoot() / "release" / platform;
    if (!isPlainName || !Files::Exists(folder / fileManifestName))
        return std::nullopt;
    return AssetRelease(folder);
}

// The folder member is declared first and so is set first; the manifest's path depends on that
// order.
AssetRelease::AssetRelease(std::filesystem::path releaseFolder)
    : folder(std::move(releaseFolder)), fileManifest(Json::Parse(Files::ReadText(folder / fileManifestName)))
{
}

bool AssetRelease::IsDescribedBy(const Json& request) const
{
    return request["assetsVersion"] == Json(Version()) && std::ranges::all_of(manifests, [&](const Manifest& manifest) {
               return request[manifest.digestKey] == Json(Digest::Md5(Files::ReadText(folder / manifest.fileName)));
           });
}

std::optional<std::string> AssetRelease::Read(const std::string& name) const
{
    for (const Manifest& manifest : manifests)
    {
        // With version "12", "AssetManifest.json.v12" reads AssetManifest.json; a name with
        // another version matches no manifest.
        if (name == fmt::format("{}.v{}", manifest.fileName, Version()))
            return Files::ReadText(folder / manifest.fileName);
    }
    for (const auto& [bundle, info] : fileManifest["infoTable"].AsObject())
    {
        // A listed bundle whose file is gone ends as nullopt.
        if (info["fullDownloadInfo"]["fileName"] == Json(name) && Files::Exists(folder / name))
            return Files::ReadText(Files::Confine(folder, name));
    }
    return std::nullopt;
}

} // namespace server
