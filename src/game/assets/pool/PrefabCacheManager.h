// Pools instances of templates: one that is given back waits, inactive, to be handed out again.
// An instance that is out belongs to its user until it is returned.
#pragma once

#include "game/assets/pool/CacheHome.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class PrefabCacheManager;

// Marks an instance as pooled.
class PrefabCacheInstance : public Component
{
public:
    // Destroys the instance instead when its pool is gone or has been cleared.
    void ReturnToCache(ParentMode parentMode = ParentMode::PreserveLocalTransform);
    void AttachToManager(PrefabCacheManager& pool, int id);
    void DetachFromManager() { manager = nullptr; }
    int PrefabID() const { return prefabID; }

private:
    Handle<PrefabCacheManager> manager;
    int prefabID = 0;
};

class PrefabCacheManager : public Singleton<PrefabCacheManager>
{
public:
    using Prefab = Handle<SceneObject>;

    bool Active() const { return static_cast<bool>(cacheHome); }
    // Empty while the asset is not loaded.
    Prefab GetPrefab(const std::string& path);
    static int GetPrefabID(const Prefab& prefab) { return prefab->InstanceId(); }

    // Active. Throws when there is no such template.
    Handle<PrefabCacheInstance> GetInstance(const Prefab& prefab, const Handle<Transform>& parent = {},
                                            ParentMode parentMode = ParentMode::PreserveLocalTransform);
    Handle<PrefabCacheInstance> GetInstance(const std::string& path, const Handle<Transform>& parent = {},
                                            ParentMode parentMode = ParentMode::PreserveLocalTransform);
    // Tops the template's idle instances up to the count.
    void CreateCachedInstances(const Prefab& prefab, int count);
    void CreateCachedInstances(const std::string& path, int count)
    {
        CreateCachedInstances(RequirePrefab(path), count);
    }
    void ReturnToCache(const Handle<PrefabCacheInstance>& instance,
                       ParentMode parentMode = ParentMode::PreserveLocalTransform);

    void ClearCache();
    void ClearCacheAndShutdown();
    void Reset(SingletonResetMode resetMode) override;

private:
    static constexpr const char* cacheParentName = "PrefabCache";

    Prefab RequirePrefab(const std::string& path);
    Handle<PrefabCacheInstance> NewInstance(const Prefab& prefab);

    std::map<std::string, Prefab> prefabsByPath;
    // Idle instances by template id, the last returned on top.
    std::map<int, std::vector<Handle<PrefabCacheInstance>>> cache;
    Handle<CacheHome> cacheHome = CacheHome::Create(cacheParentName);
};

} // namespace glimmets
