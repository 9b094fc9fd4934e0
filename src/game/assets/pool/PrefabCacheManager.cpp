/*
 * Hands out instances of templates and takes them back for reuse. An instance comes from the idle
 * list of its template's id or, when that holds no live one, is instantiated and tied to the
 * manager. On return it is switched off, moved under the cache home and listed again. The home
 * doubles as the on switch: once it is gone, returned instances are destroyed.
 */
#include "game/assets/pool/PrefabCacheManager.h"

#include "game/assets/VAMAPI.h"

namespace glimmets
{

REGISTER_TYPE(PrefabCacheInstance, Component);

void PrefabCacheInstance::ReturnToCache(ParentMode parentMode)
{
    if (manager && manager->Active())
        manager->ReturnToCache(this, parentMode);
    else
        Destroy(GetObject());
}

void PrefabCacheInstance::AttachToManager(PrefabCacheManager& pool, int id)
{
    manager = pool;
    prefabID = id;
}

PrefabCacheManager::Prefab PrefabCacheManager::GetPrefab(const std::string& path)
{
    // A failed lookup leaves an empty handle in the map; the test below sees it and asks again on
    // the next call.
    Prefab& prefab = prefabsByPath[path];
    if (!prefab)
        prefab = VAMAPI::GetAsset<SceneObject>(path);
    return prefab;
}

PrefabCacheManager::Prefab PrefabCacheManager::RequirePrefab(const std::string& path)
{
    if (const Prefab prefab = GetPrefab(path))
        return prefab;
    throw KeyNotFoundError(fmt::format("The template '{}' does not exist or is not loaded", path));
}

Handle<PrefabCacheInstance> PrefabCacheManager::NewInstance(const Prefab& prefab)
{
    const auto instance = Instantiate(prefab)->GetOrAddComponent<PrefabCacheInstance>();
    instance->AttachToManager(*this, GetPrefabID(prefab));
    return instance;
}

Handle<PrefabCacheInstance> PrefabCacheManager::GetInstance(const std::string& path, const Handle<Transform>& parent,
                                                            ParentMode parentMode)
{
    return GetInstance(RequirePrefab(path), parent, parentMode);
}

Handle<PrefabCacheInstance> PrefabCacheManager::GetInstance(const Prefab& prefab, const Handle<Transform>& parent,
                                                            ParentMode parentMode)
{
    // Indexing creates the entry if needed, and ReturnToCache accepts an instance only while its
    // template has an entry.
    auto& idle = cache[GetPrefabID(prefab)];
    Handle<PrefabCacheInstance> instance;
    // Handles that have gone empty since their return are dropped on the way; a live one is copied
    // before the step pops it.
    for (; !instance && !idle.empty(); idle.pop_back())
        instance = idle.back();
    if (!instance)
        instance = NewInstance(prefab);
    if (instance->GetTransform().Parent() != parent)
        TransformExtensions::SetParentBetter(instance->GetTransform(), parent, parentMode);
    instance->GetObject().SetActive(true);
    return instance;
}

void PrefabCacheManager::CreateCachedInstances(const Prefab& prefab, int count)
{
    // With 2 idle and a count of 5, 3 are made; with 7 idle the difference is negative and nothing
    // happens.
    for (auto missing = count - std::ssize(cache[GetPrefabID(prefab)]); missing > 0; --missing)
        ReturnToCache(NewInstance(prefab));
}

void PrefabCacheManager::ReturnToCache(const Handle<PrefabCacheInstance>& instance, ParentMode parentMode)
{
    if (!instance)
        return;
    if (!cache.contains(instance->PrefabID()) || !Active())
        return Destroy(instance->GetObject());
    instance->GetObject().SetActive(false);
    cacheHome->Adopt(instance->GetObject(), parentMode);
    // Returned twice, it would be handed to two users.
    if (auto& idle = cache[instance->PrefabID()]; std::find(idle.begin(), idle.end(), instance) == idle.end())
        idle.push_back(instance);
}

void PrefabCacheManager::ClearCache()
{
    // The cache is emptied first, so an instance still out is destroyed on its return, unless its
    // template has been used again by then.
    for (const auto& [id, idle] : std::exchange(cache, {}))
        for (const Handle<PrefabCacheInstance>& instance : idle)
            if (instance)
            {
                instance->DetachFromManager();
                Destroy(instance->GetObject());
            }
    prefabsByPath.clear();
}

void PrefabCacheManager::ClearCacheAndShutdown()
{
    ClearCache();
    if (const auto home = std::exchange(cacheHome, nullptr))
        Destroy(home->GetObject());
}

void PrefabCacheManager::Reset(SingletonResetMode resetMode)
{
    ClearCacheAndShutdown();
    Singleton::Reset(resetMode);
}

} // namespace glimmets
