/*
 * Plays and stops particle systems along with this object, but keeps them beside it in the
 * hierarchy, so that disabling or destroying it does not take the live particles along. The first
 * OnEnable gathers and moves the systems, and later ones replay them. OnDestroy cuts them loose,
 * each with an AutokillParticleSystemWhenDone that removes it once it is empty.
 */
#include "game/fx/effects/particles/PersistentParticles.h"

#include "engine/particles/ParticleSystem.h"

namespace glimmets
{

REGISTER_TYPE(PersistentParticles, Component);
REGISTER_TYPE(AutokillParticleSystemWhenDone, Component);

// Runs once: after the move the systems are no longer children, and a second search would miss
// them.
void PersistentParticles::AcquireSystems()
{
    particleSystems = GetComponentsInChildren<ParticleSystem>();
    for (const Handle<ParticleSystem>& system : *particleSystems)
    {
        system->SetName("CONTROLLED_" + system->Name());
        system->GetTransform().SetParent(GetTransform().Parent());
    }
}

void PersistentParticles::OnEnable()
{
    if (!particleSystems)
        AcquireSystems();
    for (const Handle<ParticleSystem>& system : *particleSystems)
        if (system)
            system->Play();
}

void PersistentParticles::OnDisable()
{
    for (const Handle<ParticleSystem>& system : *particleSystems)
        if (system)
            system->Stop();
}

void PersistentParticles::OnDestroy()
{
    // The list is still unset if the object was never enabled.
    for (const Handle<ParticleSystem>& system : particleSystems.value_or(std::vector<Handle<ParticleSystem>>()))
    {
        if (!system)
            continue;
        system->GetTransform().SetParent({});
        system->Stop();
        system->GetObject().AddComponent<AutokillParticleSystemWhenDone>();
    }
}

void AutokillParticleSystemWhenDone::Describe(Type<AutokillParticleSystemWhenDone>& type)
{
    type.Field("includeChildren", &AutokillParticleSystemWhenDone::includeChildren);
}

void AutokillParticleSystemWhenDone::Start()
{
    // OnDestroy leaves includeChildren false, so in that case only systems on the object itself
    // are observed.
    toObserve = includeChildren ? GetComponentsInChildren<ParticleSystem>() : GetComponents<ParticleSystem>();
}

void AutokillParticleSystemWhenDone::Update()
{
    if (std::ranges::none_of(toObserve, [](const auto& system) { return system && system->IsAlive(); }))
        Destroy(GetObject());
}

} // namespace glimmets
