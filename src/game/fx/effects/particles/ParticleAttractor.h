#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Prelude.h"

namespace glimmets
{

// Base of the components that rewrite a system's live particles.
class ParticleManipulatorBase : public Component
{
public:
    static void Describe(Type<ParticleManipulatorBase>& type);

    void PerformSystemManipulation(float dt);

    Handle<ParticleSystem> particleSystem;

protected:
    virtual void UpdateParticle(Particle& particle, float dt) = 0;
};

// Pulls particles to a target, either so that they arrive as they die or at a fixed speed.
class ParticleAttractor : public ParticleManipulatorBase
{
public:
    enum class AttractorMode
    {
        FixedLifetime,
        FixedSpeed
    };

    static void Describe(Type<ParticleAttractor>& type);

    void SetTarget(Handle<Transform> value) { target = value; }
    void Update() override;

    AttractorMode mode = AttractorMode::FixedLifetime;
    bool lookAtTarget = false;
    bool enableWeightCurve = false;
    // Multiplies the speed, by the particle's normalised age.
    Curve weightCurve{1};
    float speed = 0;
    // Seconds of life that a particle loses for each second on the target.
    float decayRate = 0;

private:
    void UpdateParticle(Particle& particle, float dt) override;

    Handle<Transform> target;
    // In the system's simulation space.
    Vector3 targetPosition;
};

ENUM_NAMES(ParticleAttractor::AttractorMode, FixedLifetime, FixedSpeed)

} // namespace glimmets
