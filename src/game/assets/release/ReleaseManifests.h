// Loads the three manifests of one release, from the device or after downloading them, and keeps their digests.
// Dropping it abandons the load.
#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleManifest.h"
#include "game/assets/VAMConfig.h"
#include "game/assets/release/Manifests.h"

namespace glimmets
{

class ReleaseManifests
{
public:
    // With a version, that release's manifests are downloaded first. The configuration must outlast the load.
    ReleaseManifests(const VAMConfig& config, std::optional<std::string> version);

    void Update();
    bool IsLoadingFinished() const { return loading.IsDone(); }
    // Whether it has finished with every manifest that the library needs.
    bool IsLoaded() const { return isLoaded; }

    const BundleManifest& Bundles() const { return *bundles; }
    const AssetManifest& Assets() const { return Require(assets, "asset manifest"); }
    const std::shared_ptr<const FileManifest>& Files() const { return files; }
    std::string Version() const { return files ? files->Version() : "unknown"; }

    std::optional<std::string> bundlesHash;
    std::optional<std::string> assetsHash;
    std::optional<std::string> filesHash;

private:
    Routine Load(std::optional<std::string> version);
    Routine Download(std::string name, std::string version);
    Routine LoadBundleManifest();
    template <class Record>
    Routine LoadJson(std::string name, std::function<void(const Record&)> take, std::optional<std::string>* hash);

    const VAMConfig& config;
    std::shared_ptr<AssetBundle> loadedManifestBundle;
    Handle<BundleManifest> bundles;
    std::optional<AssetManifest> assets;
    std::shared_ptr<const FileManifest> files;
    bool isLoaded = false;
    Routine loading;
};

} // namespace glimmets
