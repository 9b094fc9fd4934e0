#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Keeps the particles of the system on its object alive by winding each back shortly before it would die.
class ParticleInfiniteLoop : public Component
{
public:
    static void Describe(Type<ParticleInfiniteLoop>& type);

    void Update() override;

    // Lets the particles die after all.
    bool kill = false;
    float startLoopTime = 0.1f;
    float endLoopTime = 0.1f;
};

} // namespace glimmets
