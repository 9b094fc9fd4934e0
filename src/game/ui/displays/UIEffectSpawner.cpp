/*
 * Takes an instance of each prefab from the pool and lists it as active until the returner added
 * to it reports that its particles are done. The last report raises OnEffectsComplete. Disabling
 * the spawner ends this early: the remaining instances go back without the event.
 */
#include "game/ui/displays/UIEffectSpawner.h"

#include "game/fx/effects/particles/ReturnParticleSystemVFXToCacheWhenDone.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(UIEffectSpawner, Component);
REGISTER_TYPE(UIEffectSpawnerCollection, Component);

void UIEffectSpawner::Describe(Type<UIEffectSpawner>& type)
{
    type.Field("fxPrefabs", &UIEffectSpawner::fxPrefabs);
    type.Field("playOnEnable", &UIEffectSpawner::playOnEnable);
    type.Method("Spawn", &UIEffectSpawner::Spawn);
}

// The count applies to each prefab: two prefabs and a count of 3 ask for six instances.
void UIEffectSpawner::PrepareCache(int count) const
{
    for (const auto& prefab : fxPrefabs)
        PrefabCacheManager::Instance().CreateCachedInstances(prefab, count);
}

void UIEffectSpawner::Spawn()
{
    for (const auto& prefab : fxPrefabs)
    {
        const auto instance = PrefabCacheManager::Instance().GetInstance(prefab, GetTransform());
        activeInstances.push_back(instance);
        instance->GetTransform().SetPosition(GetTransform().Position());
        // The colour is applied only at the spawn, so SetColorType must come earlier, and with
        // playOnEnable before the spawner is enabled.
        if (const auto colors = instance->GetComponent<UIColorWidgetCollection>(); colors && !colorType.empty())
            colors->ShowColorType(colorType);
        const auto returner = instance->GetObject().AddComponent<ReturnParticleSystemVFXToCacheWhenDone>();
        returner->useMaxLifetime = false;
        returner->OnParticlesDone += {this, &UIEffectSpawner::OnParticlesDone};
    }
}

void UIEffectSpawner::OnParticlesDone(const Handle<PrefabCacheInstance>& instance)
{
    // Overlapping spawns share the list: two prefabs spawned twice make four entries, and the
    // event waits for the last.
    std::erase(activeInstances, instance);
    if (activeInstances.empty())
        OnEffectsComplete();
}

void UIEffectSpawner::OnEnable()
{
    if (playOnEnable)
        Spawn();
}

void UIEffectSpawner::OnDisable()
{
    // Cleared before the instances go back, so nothing that happens on the way can reach a
    // listener.
    OnEffectsComplete.Clear();
    for (const auto& instance : std::exchange(activeInstances, {}))
    {
        if (!instance)
            continue;
        for (const auto& returner : instance->GetComponents<ReturnParticleSystemVFXToCacheWhenDone>())
        {
            // Removed before the instance is pooled, or its next user would get it with a returner
            // that still reports to this spawner.
            returner->SetEnabled(false);
            Destroy(returner);
        }
        instance->ReturnToCache();
    }
}

void UIEffectSpawnerCollection::Describe(Type<UIEffectSpawnerCollection>& type)
{
    type.Field("spawners", &UIEffectSpawnerCollection::spawners);
}

void UIEffectSpawnerCollection::PrepareCache(int count) const
{
    for (const auto& spawner : spawners)
        spawner->PrepareCache(count);
}

void UIEffectSpawnerCollection::SetColorType(const std::string& colorType) const
{
    for (const auto& spawner : spawners)
        spawner->SetColorType(colorType);
}

} // namespace glimmets
