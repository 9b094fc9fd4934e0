/*
 * Drives several particle systems from one number: the component passes t to each entry that has a
 * system, and the entry blends its three ranges by it and overwrites those settings in the system.
 */
#include "game/fx/effects/particles/ParticleSystemInterpolator.h"

namespace glimmets
{

void ParticleSystemInterpolator::Interpolator::Describe(Type<Interpolator>& type)
{
    type.OptionalField("particleSystem", &Interpolator::particleSystem);
    type.Field("startLifetime", &Interpolator::startLifetime);
    type.Field("startSpeed", &Interpolator::startSpeed);
    type.Field("emissionRate", &Interpolator::emissionRate);
}

// Needs a set particleSystem, which the component's loop checks before the call. A range of 2 to 6
// at a t of 0.25 gives 3.
void ParticleSystemInterpolator::Interpolator::SetInterpolationValue(float t) const
{
    particleSystem->startLifetime = Math::Lerp(startLifetime.min, startLifetime.max, t);
    particleSystem->startSpeed = Math::Lerp(startSpeed.min, startSpeed.max, t);
    particleSystem->emissionRate = Math::Lerp(emissionRate.min, emissionRate.max, t);
}

REGISTER_TYPE(ParticleSystemInterpolator, Component);

void ParticleSystemInterpolator::Describe(Type<ParticleSystemInterpolator>& type)
{
    type.Field("instances", &ParticleSystemInterpolator::instances);
}

void ParticleSystemInterpolator::SetInterpolationValue(float t)
{
    for (const Interpolator& instance : instances)
        if (instance.particleSystem)
            instance.SetInterpolationValue(t);
}

} // namespace glimmets
