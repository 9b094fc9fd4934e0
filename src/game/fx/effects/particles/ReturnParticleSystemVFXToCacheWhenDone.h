// Gives a one-shot effect back to its pool when its particles have died, or after five seconds, and then removes
// itself.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class ParticleSystem;
} // namespace engine

namespace glimmets
{

class PrefabCacheInstance;

class ReturnParticleSystemVFXToCacheWhenDone : public Component
{
public:
    static constexpr float maxLifetime = 5;

    bool useMaxLifetime = true;
    Event<const Handle<PrefabCacheInstance>&> OnParticlesDone;

private:
    void Awake() override;
    void OnEnable() override { lifetime = 0; }
    void Update() override;
    void CleanUp();

    std::vector<Handle<ParticleSystem>> particleSystems;
    float lifetime = 0;
};

} // namespace glimmets
