/*
 * Moves the live particles of a system towards a target once per frame. Update brings the target's
 * position into the space in which the particles are simulated, then PerformSystemManipulation in
 * the base passes each particle to UpdateParticle. Nothing moves until both a target and a system
 * are set.
 */
#include "game/fx/effects/particles/ParticleAttractor.h"

namespace glimmets
{

REGISTER_TYPE(ParticleManipulatorBase, Component);

void ParticleManipulatorBase::Describe(Type<ParticleManipulatorBase>& type)
{
    type.OptionalField("ParticleSystem", &ParticleManipulatorBase::particleSystem);
}

void ParticleManipulatorBase::PerformSystemManipulation(float dt)
{
    if (!particleSystem)
        return;
    for (Particle& particle : particleSystem->Particles())
        UpdateParticle(particle, dt);
}

REGISTER_TYPE(ParticleAttractor, ParticleManipulatorBase);

void ParticleAttractor::Describe(Type<ParticleAttractor>& type)
{
    type.Field("mode", &ParticleAttractor::mode);
    type.Field("lookAtTarget", &ParticleAttractor::lookAtTarget);
    type.Field("enableWeightCurve", &ParticleAttractor::enableWeightCurve);
    type.Field("weightCurve", &ParticleAttractor::weightCurve);
    type.Field("speed", &ParticleAttractor::speed);
    type.Field("decayRate", &ParticleAttractor::decayRate);
}

void ParticleAttractor::Update()
{
    if (!target || !particleSystem)
        return;
    if (lookAtTarget)
        GetTransform().LookAt(target->Position());
    targetPosition = target->Position();
    if (particleSystem->simulationSpace == SimulationSpace::Local)
        targetPosition = particleSystem->GetTransform().InverseTransformPoint(targetPosition);
    PerformSystemManipulation(Time::DeltaTime());
}

void ParticleAttractor::UpdateParticle(Particle& particle, float dt)
{
    const bool fixedSpeed = mode == AttractorMode::FixedSpeed;
    // With no life left there is nothing to divide the distance by, so the particle is put on the
    // target.
    if (!fixedSpeed && particle.remainingLifetime <= 0)
    {
        particle.position = targetPosition;
        return;
    }
    // In FixedLifetime the pace is worked out anew each frame: 6 units away with 2 seconds left
    // gives 3 units per second.
    float pace = fixedSpeed ? speed : Vector3::Distance(particle.position, targetPosition) / particle.remainingLifetime;
    if (enableWeightCurve)
        pace *= weightCurve.Evaluate(particle.NormalizedAge());
    particle.position = Vector3::MoveTowards(particle.position, targetPosition, pace * dt);
    // MoveTowards stops exactly on the target, so the equality holds on arrival. The min keeps
    // life from going below 0: a decayRate of 2 over 0.1 seconds takes 0.2, but only 0.15 if that
    // is all there is.
    if (fixedSpeed && particle.position == targetPosition)
        particle.remainingLifetime -= std::min(particle.remainingLifetime, decayRate * dt);
}

} // namespace glimmets
