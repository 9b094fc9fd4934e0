// Lets particles live out their lives after the object that emitted them has gone.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class ParticleSystem;
} // namespace engine

namespace glimmets
{

class PersistentParticles : public Component
{
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AcquireSystems();

    std::optional<std::vector<Handle<ParticleSystem>>> particleSystems;
};

// Destroys its object once its particles have died.
class AutokillParticleSystemWhenDone : public Component
{
public:
    static void Describe(Type<AutokillParticleSystemWhenDone>& type);

private:
    void Start() override;
    void Update() override;

    bool includeChildren = false;
    std::vector<Handle<ParticleSystem>> toObserve;
};

} // namespace glimmets
