/*
 * Rewrites the remaining lifetime of particles close to death on each frame, so the same particles
 * stay in view for as long as kill is unset.
 */
#include "game/fx/effects/particles/ParticleInfiniteLoop.h"

#include "engine/particles/ParticleSystem.h"

namespace glimmets
{

REGISTER_TYPE(ParticleInfiniteLoop, Component);

void ParticleInfiniteLoop::Describe(Type<ParticleInfiniteLoop>& type)
{
    type.Field("_kill", &ParticleInfiniteLoop::kill);
    type.Field("_startlooptime", &ParticleInfiniteLoop::startLoopTime);
    type.Field("_endlooptime", &ParticleInfiniteLoop::endLoopTime);
}

void ParticleInfiniteLoop::Update()
{
    if (kill)
        return;
    const auto system = GetComponent<ParticleSystem>();
    // With a longest start lifetime of 2 and both times at 0.1, a particle with 0.1 left is set
    // back to 1.9.
    for (Particle& particle : system->Particles())
        if (particle.remainingLifetime <= endLoopTime)
            particle.remainingLifetime = system->startLifetime.max - startLoopTime;
}

} // namespace glimmets
