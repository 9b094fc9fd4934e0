#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Prelude.h"

namespace glimmets
{

// Sets the start lifetime, start speed and emission rate of several systems from one value between 0 and 1.
class ParticleSystemInterpolator : public Component
{
public:
    using InterpolationRange = FloatRange;

    struct Interpolator
    {
        static void Describe(Type<Interpolator>& type);

        void SetInterpolationValue(float t) const;

        Handle<ParticleSystem> particleSystem;
        InterpolationRange startLifetime;
        InterpolationRange startSpeed;
        InterpolationRange emissionRate;
    };

    static void Describe(Type<ParticleSystemInterpolator>& type);

    void SetInterpolationValue(float t);

    std::vector<Interpolator> instances;
};

} // namespace glimmets
