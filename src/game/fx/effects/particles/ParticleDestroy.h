#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Prelude.h"

namespace glimmets
{

// Destroys its object when its particles are done, after a time, or at whichever comes first.
class ParticleDestroy : public Component
{
public:
    void Awake() override { particles = GetComponentsInChildren<ParticleSystem>(); }
    // A `destroyTime` of 0 sets no limit.
    void Init(bool destroyWhenDone, float destroyTime);

private:
    Routine DestroyWhenDone();

    std::vector<Handle<ParticleSystem>> particles;
};

} // namespace glimmets
