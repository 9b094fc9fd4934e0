/*
 * Carries a release from manifest load to shutdown. LoadManifests drops the current release and
 * starts new manifests; Update then drives them until their callback creates the asset manager,
 * and drives that in turn. Readiness, the result of a refresh and the end of a shutdown that waits
 * for running loads are told from Update, so it has to run each frame. A refused validation leaves
 * the version to fetch in pendingVersion for BeginOnlineRefresh.
 */
#include "game/assets/VAMInternals.h"

#include "game/assets/loading/LoadedAssetManager.h"
#include "game/assets/release/ReleaseManifests.h"

namespace glimmets
{

REGISTER_TYPE(VAMInternals, Component);

VAMInternals::VAMInternals() = default;
VAMInternals::~VAMInternals() = default;

void VAMInternals::BeginInitialization(bool isDownloadingEnabled)
{
    config = VAMConfig(isDownloadingEnabled);
    // Without downloads no server answer is needed, so the assets count as validated; an earlier
    // validation is kept either way.
    areAssetsValidated = areAssetsValidated || !isDownloadingEnabled;
    LoadManifests(std::nullopt);
}

void VAMInternals::BeginOnlineRefresh(Delegate<void(bool)> onFinished)
{
    onlineRefreshFailed = false;
    onOnlineRefreshFinished = std::move(onFinished);
    LoadManifests(pendingVersion);
}

void VAMInternals::LoadManifests(std::optional<std::string> version)
{
    DropRelease();
    manifests = std::make_unique<ReleaseManifests>(config);
    manifests->BeginAsyncLoading({this, &VAMInternals::ManifestsLoadingCallback}, std::move(version));
}

void VAMInternals::DropRelease()
{
    isReady = false;
    // Built on *manifests, so it goes before they are unloaded.
    assetManager.reset();
    spriteSheetCache.clear();
    if (!manifests)
        return;
    // They may be dropped from inside their own callback.
    manifests->Unload();
    Retire(std::shared_ptr<const ReleaseManifests>(std::move(manifests)));
}

void VAMInternals::ManifestsLoadingCallback(bool isSuccess)
{
    // A failed first load still counts as initialized, with Manifests() null; a failed refresh
    // does not.
    isInitialized = isSuccess || !onOnlineRefreshFinished;
    if (isSuccess)
    {
        assetManager = std::make_unique<LoadedAssetManager>(config, *manifests);
        return;
    }
    // A failed refresh is told in the next frame, and its callback stays for a refresh begun again.
    onlineRefreshFailed = onOnlineRefreshFinished.has_value();
    DropRelease();
}

void VAMInternals::Update()
{
    if (std::exchange(onlineRefreshFailed, false) && onOnlineRefreshFinished)
        (*onOnlineRefreshFinished)(false);
    if (manifests && !manifests->IsLoadingFinished())
        manifests->Update();
    if (!assetManager)
        return;
    assetManager->Update();

    if (onShutdownFinished && !assetManager->IsLoading())
    {
        // Dropped first, so that the callback can begin a new load.
        DropRelease();
        (*std::exchange(onShutdownFinished, std::nullopt))();
    }
    else if (!onShutdownFinished && assetManager->IsInitialized())
    {
        // Checked each frame, so a validation that arrives after the load still makes the library
        // ready.
        isReady = areAssetsValidated;
        if (const auto report = std::exchange(onOnlineRefreshFinished, std::nullopt))
            (*report)(true);
    }
}

ValidateAssetsRequest VAMInternals::BuildValidateAssetsRequest(const std::string& clientVersion) const
{
    if (!Manifests())
        return {clientVersion, VAMConfig::PlatformSubDir};
    return {clientVersion,          VAMConfig::PlatformSubDir, manifests->Version(),
            manifests->bundlesHash, manifests->assetsHash,     manifests->filesHash};
}

void VAMInternals::ProccessValidateAssetsResponse(const ValidateAssetsResponse& response,
                                                  Delegate<void(bool)> onFinished)
{
    if (!isInitialized)
        return;
    config.UpdateRootDownloadUrl(response.useRootUrl);
    areAssetsValidated = response.versionIsValid;
    if (response.versionIsValid)
    {
        pendingVersion.reset();
        return onFinished(true);
    }
    // Set before Shutdown, which calls back at once when there is no asset manager; a refresh
    // begun there needs it.
    pendingVersion = response.useAssetsVerion;
    Shutdown([onFinished] { onFinished(false); });
}

void VAMInternals::Shutdown(Callback onResetFinished)
{
    isInitialized = isReady = false;
    onOnlineRefreshFinished.reset();
    if (!assetManager)
    {
        DropRelease();
        return onResetFinished();
    }
    assetManager->StopDownloads();
    onShutdownFinished = std::move(onResetFinished);
}

} // namespace glimmets
