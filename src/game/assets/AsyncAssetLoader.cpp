/*
 * Loads an asset by id through AssetsRegistrar, shows a pooled loading widget while it waits, and
 * passes the result to the subclass. The pending id links the two halves: SetAssetAsync() sets it,
 * and OnLoadFinished() acts only if it still matches. The texture loaders narrow the asset to a
 * texture and put it on a mesh's material or a widget.
 */
#include "game/assets/AsyncAssetLoader.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "game/assets/VAMAPI.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

REGISTER_TYPE(AsyncAssetLoader, Component);
REGISTER_TYPE(AsyncMeshTextureLoader, AsyncTextureLoader);
REGISTER_TYPE(AsyncUITextureLoader, AsyncTextureLoader);

void AsyncAssetLoader::Describe(Type<AsyncAssetLoader>& type)
{
    type.OptionalField("loadingWidgetPrefab", &AsyncAssetLoader::loadingWidgetPrefab);
    type.OptionalField("loadingWidgetLocator", &AsyncAssetLoader::loadingWidgetLocator);
}

void AsyncAssetLoader::SetAssetAsync(const std::string& assetId)
{
    // Set before the load, because the completion may run inside LoadAsset(). In that case the id
    // is empty again below and no loading widget appears.
    pendingId = assetId;
    AssetsRegistrar::LoadAsset(this, assetId, {this, [this, assetId] { OnLoadFinished(assetId); }});
    if (pendingId && loadingWidgetPrefab && !loadingInst)
        loadingInst = PrefabCacheManager::Instance().GetInstance(loadingWidgetPrefab, loadingWidgetLocator);
}

void AsyncAssetLoader::OnLoadFinished(const std::string& assetId)
{
    // If A and then B are asked for, A's completion finds B pending and is ignored. The widget
    // stays up until B arrives.
    if (pendingId != assetId)
        return;
    pendingId.reset();
    if (const auto widget = std::exchange(loadingInst, nullptr))
        widget->ReturnToCache();
    OnAssetLoaded(VAMAPI::GetAsset(assetId));
}

void AsyncTextureLoader::OnAssetLoaded(const Handle<Object>& asset)
{
    SetTexture(asset.As<Texture>());
}

void AsyncMeshTextureLoader::Describe(Type<AsyncMeshTextureLoader>& type)
{
    type.Field("meshRenderer", &AsyncMeshTextureLoader::meshRenderer);
}

void AsyncMeshTextureLoader::SetTexture(const Handle<Texture>& texture)
{
    meshRenderer->GetMaterial().SetMainTexture(texture);
}

void AsyncUITextureLoader::Describe(Type<AsyncUITextureLoader>& type)
{
    type.Field("uiTexture", &AsyncUITextureLoader::uiTexture);
}

void AsyncUITextureLoader::SetTexture(const Handle<Texture>& texture)
{
    uiTexture->SetMainTexture(texture);
}

} // namespace glimmets
