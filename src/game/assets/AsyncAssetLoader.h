// Components that show an asset which may first have to be loaded, with a loading widget meanwhile.
#pragma once

#include "game/assets/AssetsRegistrar.h"

namespace engine
{
class MeshRenderer;
class Texture;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class PrefabCacheInstance;

class AsyncAssetLoader : public Component, public IPublicAssetsBucket
{
public:
    static void Describe(Type<AsyncAssetLoader>& type);

    // Only the id asked for last is ever shown. Every asset stays held until the component is destroyed.
    void SetAssetAsync(const std::string& assetId);

protected:
    virtual void OnAssetLoaded(const Handle<Object>& asset) = 0;
    void OnDestroy() override { AssetsRegistrar::UnloadBucket(this); }

private:
    void OnLoadFinished(const std::string& assetId);

    Handle<SceneObject> loadingWidgetPrefab;
    Handle<Transform> loadingWidgetLocator;
    std::optional<std::string> pendingId;
    Handle<PrefabCacheInstance> loadingInst;
};

class AsyncTextureLoader : public AsyncAssetLoader
{
protected:
    void OnAssetLoaded(const Handle<Object>& asset) override;
    virtual void SetTexture(const Handle<Texture>& texture) = 0;
};

class AsyncMeshTextureLoader : public AsyncTextureLoader
{
public:
    static void Describe(Type<AsyncMeshTextureLoader>& type);

private:
    void SetTexture(const Handle<Texture>& texture) override;

    Handle<MeshRenderer> meshRenderer;
};

class AsyncUITextureLoader : public AsyncTextureLoader
{
public:
    static void Describe(Type<AsyncUITextureLoader>& type);
    const Handle<TextureWidget>& LumoTexture() const { return uiTexture; }

private:
    void SetTexture(const Handle<Texture>& texture) override;

    Handle<TextureWidget> uiTexture;
};

} // namespace glimmets
