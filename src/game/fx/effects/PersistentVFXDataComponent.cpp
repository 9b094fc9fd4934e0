/*
 * Keeps one reference-counted entry for each prefab path. An add takes an instance from the cache
 * only for a path not yet held, then counts the caller and configures the shared instance again. A
 * remove undoes one add, and the last one ends the entry. Visibility belongs to the whole
 * component, so it reaches later adds too.
 */
#include "game/fx/effects/PersistentVFXDataComponent.h"

#include "game/assets/pool/PrefabCacheManager.h"
#include "game/fx/effects/PersistentVFXController.h"

namespace glimmets
{

REGISTER_TYPE(PersistentVFXDataComponent);

void PersistentVFXDataComponent::AddVFX(const VFXData& vfxData, const ConfigureVFXDelegate& configureVfx)
{
    if (!vfxInstances.contains(vfxData.effectPrefabPath))
        vfxInstances[vfxData.effectPrefabPath] = {vfxData.GetInstanceFromCache()};
    VfxInstanceData& held = vfxInstances.at(vfxData.effectPrefabPath);
    held.counter.Register();
    configureVfx(*held.instance);
    // Comes after the callback, which may itself activate the object: on a hidden actor the effect
    // must end up hidden.
    held.instance->GetObject().SetActive(visible);
}

void PersistentVFXDataComponent::RemoveVFX(const VFXData& vfxData)
{
    const auto held = vfxInstances.find(vfxData.effectPrefabPath);
    if (held == vfxInstances.end())
        return;
    held->second.counter.Unregister();
    if (held->second.counter.HasReferences())
        return;
    // The entry leaves the map before the outro starts, so an add for the same path meanwhile gets
    // a new entry instead of the instance that is ending.
    const Handle<PrefabCacheInstance> instance = vfxInstances.extract(held).mapped().instance;
    if (const auto controller = instance->GetComponent<PersistentVFXController>())
        controller->PlayOutroAndCache();
    else
        instance->ReturnToCache();
}

void PersistentVFXDataComponent::SetVisible(bool show)
{
    visible = show;
    for (const auto& [path, held] : vfxInstances)
        held.instance->GetObject().SetActive(show);
}

void PersistentVFXDataComponent::OnShutdown()
{
    // The map is emptied before the first return, and no outro is played here.
    for (const auto& [path, held] : std::exchange(vfxInstances, {}))
        if (held.instance)
            held.instance->ReturnToCache();
}

} // namespace glimmets
