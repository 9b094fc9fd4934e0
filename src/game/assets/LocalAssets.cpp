/*
 * Creates the asset library and the registrar, gives the registrar its loader, and then waits in a
 * routine until the library is ready and the start-up assets are loaded.
 */
#include "game/assets/LocalAssets.h"

#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAssetLoadGroup.h"
#include "game/assets/VAMInternals.h"
#include "game/data/DatabaseItem.h"

namespace glimmets
{

REGISTER_TYPE(LocalAssets, Component);

void LocalAssets::Describe(Type<LocalAssets>& type)
{
    type.OptionalField("activateWhenReady", &LocalAssets::activateWhenReady);
}

void LocalAssets::Awake()
{
    const Handle<SceneObject> library = SceneObject::Create("AssetLibrary");
    library->AddComponent<VAMInternals>()->BeginInitialization(false);
    library->AddComponent<AssetsRegistrar>();
    *AssetsRegistrar::AssetLoaderWithErrorHandling = [](const std::shared_ptr<VAMAssetLoadGroup>& group,
                                                        const Callback& onLoaded) {
        group->StartLoading(onLoaded, Log::Error);
    };
    // Started last, since Prepare() needs both components and the loader to be in place.
    StartRoutine(Prepare());
}

Routine LocalAssets::Prepare()
{
    co_await Until(VAMAPI::IsReady);
    co_await AssetsRegistrar::LoadAssetsRoutine(this, DatabaseAssets::StartupAssetIds());
    // Set before the activation, so that whatever wakes up with the object already sees IsReady()
    // as true.
    isReady = true;
    if (activateWhenReady)
        activateWhenReady->SetActive(true);
}

} // namespace glimmets
