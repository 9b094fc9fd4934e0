/*
 * Forwards calls to the library's internals and decides where a requested asset comes from. The
 * state queries build on each other, from created through initialised to ready. Loads need a
 * release and go to its asset manager, while unloads do nothing without one. The getters first
 * report the request to the monitor, then read either the loaded bundle assets or the built-in
 * resources.
 */
#include "game/assets/VAMAPI.h"

#include "engine/assets/AssetPath.h"
#include "engine/render/Texture.h"
#include "game/assets/VAMInternals.h"
#include "game/assets/loading/LoadedAssetManager.h"
#include "game/assets/release/ReleaseManifests.h"

namespace glimmets
{

namespace
{

// Held apart from the library, so listeners can register, and requests are reported, before the
// library exists.
RunState<GetAssetMonitor> monitor;

// For calls that cannot do without a release; LoadedAssets() serves those that can.
LoadedAssetManager& AssetManager()
{
    return Require(VAMInternals::Instance().AssetManager(), "asset release: the library is not ready");
}

// Without a release nothing is loaded, so there is nothing to let go of.
LoadedAssetManager* LoadedAssets()
{
    return VAMInternals::Exists() ? VAMInternals::Instance().AssetManager() : nullptr;
}

// Reports the request and answers whether the id belongs to a bundle. Without manifests no id
// does, so the getters fall back to the built-in resources.
bool NoteRequest(const std::string& id, const RequestSite& site)
{
    const ReleaseManifests* manifests = VAMInternals::Exists() ? VAMInternals::Instance().Manifests() : nullptr;
    const bool bundled = manifests && manifests->Assets().ContainsAsset(id);
    monitor->Notify(id, bundled, site);
    return bundled;
}

} // namespace

MultiSpriteTexture::MultiSpriteTexture(const std::vector<Handle<Object>>& subAssets)
{
    // Parts that are not textures are skipped. Textures whose names give the same key share one
    // entry, and the last one stays.
    for (const Handle<Object>& asset : subAssets)
        if (const Handle<Texture> texture = asset.As<Texture>())
            spriteTable[std::string(AssetPath::Name(texture->Name()))] = texture;
}

bool VAMAPI::IsCreated()
{
    return VAMInternals::Exists();
}

bool VAMAPI::IsInitialized()
{
    return IsCreated() && VAMInternals::Instance().IsInitialized();
}

bool VAMAPI::IsReady()
{
    // The order matters: the earlier tests ensure that the instance exists before it is asked.
    return IsInitialized() && VAMInternals::Instance().IsReady();
}

bool VAMAPI::IsDownloadingEnabled()
{
    // Until the library is initialised there is no configuration to go by, and the answer is true.
    return !IsInitialized() || VAMInternals::Instance().Config().doingBundleDownloads;
}

void VAMAPI::BeginOfflineInitialization()
{
    VAMInternals::Instance().BeginInitialization(true);
}

void VAMAPI::ValidateOfflineInitialized()
{
    if (!IsCreated())
        throw InvalidOperationError("The asset library is not in the scene");
}

ValidateAssetsRequest VAMAPI::GetAssetCheckRequest(const std::string& clientVersion)
{
    return VAMInternals::Instance().BuildValidateAssetsRequest(clientVersion);
}

void VAMAPI::ProcessAssetCheckResponse(const ValidateAssetsResponse& response, Delegate<void(bool)> onFinished)
{
    VAMInternals::Instance().ProccessValidateAssetsResponse(response, std::move(onFinished));
}

void VAMAPI::BeginOnlineRefresh(Delegate<void(bool)> onFinished)
{
    VAMInternals::Instance().BeginOnlineRefresh(std::move(onFinished));
}

void VAMAPI::Shutdown(Callback onFinished)
{
    VAMInternals::Instance().Shutdown(std::move(onFinished));
}

bool VAMAPI::LoadAsset(const std::string& id, const OnLoadedAssetDelegate& callback)
{
    return AssetManager().DoLoadAsset(id, callback, false);
}

bool VAMAPI::LoadMultiAsset(const std::string& id, const OnLoadedAssetDelegate& callback)
{
    return AssetManager().DoLoadAsset(id, callback, true);
}

bool VAMAPI::LoadScene(const std::string& id, const OnLoadedAssetDelegate& callback)
{
    return AssetManager().LoadScene(id, callback);
}

bool VAMAPI::CommonLoad(const std::string&, const OnLoadedAssetDelegate&)
{
    return false;
}

void VAMAPI::UnloadAsset(const std::string& id)
{
    if (LoadedAssetManager* assets = LoadedAssets())
        assets->UnloadAsset(id);
}

int VAMAPI::ReferencesTakenByLoad(const std::string& id)
{
    const LoadedAssetManager* assets = LoadedAssets();
    return assets ? assets->ReferencesTakenByLoad(id) : 0;
}

void VAMAPI::UnloadScene(const std::string& id)
{
    if (LoadedAssetManager* assets = LoadedAssets())
        assets->UnloadScene(id);
}

// For assets other than scenes, as each id goes to UnloadAsset(); a scene needs UnloadScene(). An
// id listed twice is unloaded twice.
void VAMAPI::UnloadAssets(const std::vector<std::string>& ids)
{
    std::ranges::for_each(ids, UnloadAsset);
}

Object* VAMAPI::GetAsset(const std::string& id, const ReferenceType& wanted, const RequestSite& site)
{
    if (!NoteRequest(id, site))
        return Resources::Load(AssetPath::WithoutExtension(id), wanted);
    // A bundled id that is not loaded has no record and gives null; it is not looked for in the
    // resources. The first entry stands for the asset, and Select() picks what fits the wanted
    // type.
    const LoadedAsset* record = AssetManager().FindAsset(id);
    return record && record->assets.front() ? record->assets.front()->Select(wanted) : nullptr;
}

std::vector<Handle<Object>> VAMAPI::GetMultiAsset(const std::string& id, const RequestSite& site)
{
    if (!NoteRequest(id, site))
        return Resources::LoadAll<Object>(id);
    const LoadedAsset* record = AssetManager().FindAsset(id);
    return record ? record->assets : std::vector<Handle<Object>>();
}

// Builds a sheet on first use and answers from the cache afterwards, so only calls that miss the
// cache reach the monitor. The result refers into the cache, which belongs to the library, and
// should not be kept beyond it.
const MultiSpriteTexture& VAMAPI::GetSpriteSheet(const std::string& id)
{
    auto& sheets = VAMInternals::Instance().spriteSheetCache;
    if (const auto cached = sheets.find(id); cached != sheets.end())
        return cached->second;
    const std::vector<Handle<Object>> subAssets = GetMultiAsset(id);
    // Thrown before anything is cached, so a call made after the sheet has been loaded can still
    // succeed.
    if (subAssets.empty())
        throw KeyNotFoundError(fmt::format("The sprite sheet '{}' is not loaded", id));
    return sheets.emplace(id, MultiSpriteTexture(subAssets)).first->second;
}

void VAMAPI::RegisterGetAssetMonitor(GetAssetMonitor::CallBack callback, bool includeRequester)
{
    monitor->AddCallback(std::move(callback), includeRequester);
}

// The callback must equal the one registered, with the same object and method, as
// AssetsUsageLogger does.
void VAMAPI::UnregisterGetAssetMonitor(const GetAssetMonitor::CallBack& callback)
{
    monitor->RemoveCallback(callback);
}

void VAMAPI::UnregisterAllGetAssetMonitor()
{
    monitor->RemoveAllCallbacks();
}

} // namespace glimmets
