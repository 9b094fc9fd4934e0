#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Spawns a list of effects beside itself. They are not pooled, and end through a ParticleDestroy.
class KelvossEffectSpawner : public Component
{
public:
    static void Describe(Type<KelvossEffectSpawner>& type);

    void Play();

    std::vector<Handle<SceneObject>> fxPrefabs;
    bool destroyWhenDone = false;
    float lifetime = 0;
};

} // namespace glimmets
