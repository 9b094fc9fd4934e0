/*
 * Ends an effect's object through a polling routine, a timer or both, as the arguments of Init
 * ask; the routine watches the systems gathered in Awake.
 */
#include "game/fx/effects/particles/ParticleDestroy.h"

namespace glimmets
{

REGISTER_TYPE(ParticleDestroy, Component);

void ParticleDestroy::Init(bool destroyWhenDone, float destroyTime)
{
    if (destroyWhenDone)
        StartRoutine(DestroyWhenDone());
    if (destroyTime > 0)
        Destroy(GetObject(), destroyTime);
}

Routine ParticleDestroy::DestroyWhenDone()
{
    while (Enabled())
    {
        // Unset handles count as finished, so an object without systems is destroyed on the first
        // check.
        if (std::ranges::none_of(particles, [](const auto& system) { return system && system->IsAlive(); }))
            Destroy(GetObject());
        co_await NextFrame();
    }
}

} // namespace glimmets
