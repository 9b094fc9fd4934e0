// The asset library's front door. An asset in a bundle must be loaded before it can be got; any other id is read from
// the built-in resources at once. Screens and actors load through AssetsRegistrar, which also releases for them.
#pragma once

#include "engine/assets/Resources.h"
#include "game/assets/GetAssetMonitor.h"
#include "game/assets/loading/LoadedAssets.h"

namespace engine
{
class Texture;
} // namespace engine

namespace glimmets
{

struct ValidateAssetsRequest;
struct ValidateAssetsResponse;

// The pictures of a sprite sheet, by name.
class MultiSpriteTexture
{
public:
    explicit MultiSpriteTexture(const std::vector<Handle<Object>>& subAssets);
    const Handle<Texture>& operator[](const std::string& name) const { return spriteTable.at(name); }

private:
    OrderedMap<std::string, Handle<Texture>> spriteTable;
};

namespace VAMAPI
{

bool IsCreated();
bool IsInitialized();
bool IsReady();
bool IsDownloadingEnabled();

void BeginOfflineInitialization();
void ValidateOfflineInitialized();
ValidateAssetsRequest GetAssetCheckRequest(const std::string& clientVersion);
void ProcessAssetCheckResponse(const ValidateAssetsResponse& response, Delegate<void(bool)> onFinished);
void BeginOnlineRefresh(Delegate<void(bool)> onFinished);
void Shutdown(Callback onFinished);

// These answer whether the callback has run already.
bool LoadAsset(const std::string& id, const OnLoadedAssetDelegate& callback);
bool LoadMultiAsset(const std::string& id, const OnLoadedAssetDelegate& callback);
bool LoadScene(const std::string& id, const OnLoadedAssetDelegate& callback);
// Loads nothing, calls nobody back and answers false.
bool CommonLoad(const std::string& id, const OnLoadedAssetDelegate& callback);
void UnloadAsset(const std::string& id);
// How many unloads give back what a load of the id asked for now takes; 0 before the library is set up.
int ReferencesTakenByLoad(const std::string& id);
void UnloadScene(const std::string& id);
void UnloadAssets(const std::vector<std::string>& ids);

Object* GetAsset(const std::string& id, const ReferenceType& wanted, const RequestSite& site);
// Empty when it is missing, not loaded or of another type. A template is a SceneObject.
template <class T = Object>
Handle<T> GetAsset(const std::string& id, const RequestSite& site = {})
{
    return dynamic_cast<T*>(GetAsset(id, ReferenceTo<T>(), site));
}
// The asset with its parts.
std::vector<Handle<Object>> GetMultiAsset(const std::string& id, const RequestSite& site = {});
const MultiSpriteTexture& GetSpriteSheet(const std::string& id);

void RegisterGetAssetMonitor(GetAssetMonitor::CallBack callback, bool includeRequester);
void UnregisterGetAssetMonitor(const GetAssetMonitor::CallBack& callback);
void UnregisterAllGetAssetMonitor();

} // namespace VAMAPI

} // namespace glimmets
