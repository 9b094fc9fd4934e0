// Plays pooled particle effects inside the interface, in a colour type, and says when all are over.
#pragma once

#include "game/Prelude.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

class UIEffectSpawner : public Component
{
public:
    static void Describe(Type<UIEffectSpawner>& type);

    void PrepareCache(int count) const;
    void SetColorType(const std::string& value) { colorType = value; }
    void Spawn();

    std::vector<Handle<SceneObject>> fxPrefabs;
    bool playOnEnable = true;
    /// Its listeners are dropped when the spawner is disabled.
    Event<> OnEffectsComplete;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParticlesDone(const Handle<PrefabCacheInstance>& instance);

    std::vector<Handle<PrefabCacheInstance>> activeInstances;
    std::string colorType;
};

class UIEffectSpawnerCollection : public Component
{
public:
    static void Describe(Type<UIEffectSpawnerCollection>& type);

    void CollectSpawners() { spawners = GetComponentsInChildren<UIEffectSpawner>(Inactive::Include); }
    void PrepareCache(int count) const;
    void SetColorType(const std::string& colorType) const;

    std::vector<Handle<UIEffectSpawner>> spawners;
};

} // namespace glimmets
