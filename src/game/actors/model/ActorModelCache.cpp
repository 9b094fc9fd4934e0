/*
 * Lends out finished models so that a respawn can skip the assembly. A fetch takes the model off
 * its stack and makes the caller its owner; caching puts it back, switched off, under the cache's
 * own home object. Idle models are therefore in the map, and models in use are not.
 */
#include "game/actors/model/ActorModelCache.h"

#include "engine/render/Material.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{

std::unique_ptr<ActorModel> ActorModelCache::TryFetch(const std::string& actorTag, int evoLevel, Transform& parent)
{
    auto& stack = modelCache[{actorTag, evoLevel}];
    if (stack.empty())
        return nullptr;
    std::unique_ptr<ActorModel> model = std::move(stack.back());
    stack.pop_back();
    model->Root()->GetTransform().SetParent(parent, Keep::Local);
    model->Root()->SetActive(true);
    return model;
}

void ActorModelCache::Cache(const std::string& actorTag, int evoLevel, std::unique_ptr<ActorModel> model)
{
    model->Root()->SetActive(false);
    cacheHome->Adopt(*model->Root(), ParentMode::PreserveLocalTransform);
    modelCache[{actorTag, evoLevel}].push_back(std::move(model));
}

void ActorModelCache::Clear()
{
    // The map is emptied before the first model shuts down, so the loop runs over a list of its
    // own that later changes to the cache cannot disturb.
    for (const auto& [key, models] : std::exchange(modelCache, {}))
        for (const auto& model : models)
            model->ShutDown();
    materialCache.clear();
}

Handle<Material> ActorModelCache::GetOrLoadMaterial(const std::string& materialPath)
{
    // A material dies with its bundle, and may have been loaded again since.
    Handle<Material>& material = materialCache[materialPath];
    if (!material)
        material = VAMAPI::GetAsset<Material>(materialPath);
    return material;
}

void ActorModelCache::Reset(SingletonResetMode resetMode)
{
    // Unlike Clear, this gives no parts back to the template pool: the idle models' objects sit
    // under the home and go down with it.
    modelCache.clear();
    if (cacheHome)
        Destroy(cacheHome->GetObject());
    Singleton::Reset(resetMode);
}

} // namespace glimmets
