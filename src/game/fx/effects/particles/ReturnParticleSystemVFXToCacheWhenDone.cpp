/*
 * Watches the particle systems found in Awake and drops each as it dies. When none are left, or
 * the time limit is reached, CleanUp tells the listeners, returns the instance to its pool and
 * destroys this component.
 */
#include "game/fx/effects/particles/ReturnParticleSystemVFXToCacheWhenDone.h"

#include "engine/particles/ParticleSystem.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

REGISTER_TYPE(ReturnParticleSystemVFXToCacheWhenDone, Component);

void ReturnParticleSystemVFXToCacheWhenDone::Awake()
{
    particleSystems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void ReturnParticleSystemVFXToCacheWhenDone::Update()
{
    lifetime += Time::DeltaTime();
    std::erase_if(particleSystems, [](const Handle<ParticleSystem>& system) { return !system || !system->IsAlive(); });
    if (particleSystems.empty() || (useMaxLifetime && lifetime >= maxLifetime))
        CleanUp();
}

void ReturnParticleSystemVFXToCacheWhenDone::CleanUp()
{
    const auto cacheInstance = GetComponent<PrefabCacheInstance>();
    // The listeners are detached before they are called, so they hear of the end once, and while
    // the instance is still out of the pool.
    std::exchange(OnParticlesDone, {})(cacheInstance);
    SetEnabled(false);
    cacheInstance->ReturnToCache();
    Destroy(this);
}

} // namespace glimmets
