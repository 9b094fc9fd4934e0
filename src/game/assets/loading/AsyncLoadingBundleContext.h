// One bundle on its way into memory: its dependencies, then its download, then the engine's load.
#pragma once

#include "game/assets/download/HttpDownload.h"
#include "game/assets/loading/LoadedAssets.h"

namespace glimmets
{

class LoadedAssetManager;

class AsyncLoadingBundleContext : public Tracked
{
public:
    enum class EWaitingFor
    {
        Dependencies,
        Download,
        CRC,
        EngineLoad,
        Nothing
    };

    AsyncLoadingBundleContext(LoadedAssetManager& manager, std::string bundleId);

    const std::string& Id() const { return id; }
    bool IsDone() const { return currentlyWaitingFor == EWaitingFor::Nothing; }
    const std::string& Error() const { return error; }
    // Null unless it has succeeded.
    const std::shared_ptr<LoadedBundle>& Loaded() const { return loaded; }
    EWaitingFor CurrentlyWaitingFor() const { return currentlyWaitingFor; }

    bool Update();
    void AddReferences(int count);

    // Scenes that wait for the bundle.
    void AddSceneListener(std::string sceneId, OnLoadedAssetDelegate callback);
    void DoCallbacks();
    // Empty when the bundle holds the scene.
    static std::string SceneError(const LoadedBundle& bundle, const std::string& sceneId);

private:
    void UpdateDependencies();
    void Fetch();
    void OnDownloadProgress(const std::string& bundleName, const HttpDownload::Context& progress);
    void FinishEngineLoad();
    void Fail(std::string reason);

    LoadedAssetManager& manager;
    std::string id;
    std::string error;
    std::shared_ptr<LoadedBundle> loaded;
    EWaitingFor currentlyWaitingFor = EWaitingFor::Dependencies;
    int refCount = 1;
    std::vector<std::shared_ptr<LoadedBundle>> dependenciesLoaded;
    std::deque<std::shared_ptr<AsyncLoadingBundleContext>> dependenciesWaitingFor;
    std::optional<AssetBundle::OpenRequest> createRequest;
    std::filesystem::path filePath;
    bool isDownloading = false;
    std::vector<std::pair<std::string, OnLoadedAssetDelegate>> pendingScenes;
};

} // namespace glimmets
