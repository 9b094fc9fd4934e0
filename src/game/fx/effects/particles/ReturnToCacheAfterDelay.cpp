/*
 * Counts delay down on each frame and, once it reaches zero, destroys itself and returns the
 * pooled instance.
 */
#include "game/fx/effects/particles/ReturnToCacheAfterDelay.h"

namespace glimmets
{

REGISTER_TYPE(ReturnToCacheAfterDelay, Component);

void ReturnToCacheAfterDelay::Describe(Type<ReturnToCacheAfterDelay>& type)
{
    type.OptionalField("cacheComponent", &ReturnToCacheAfterDelay::cacheComponent);
    type.Field("delay", &ReturnToCacheAfterDelay::delay);
}

void ReturnToCacheAfterDelay::Update()
{
    // The field itself is the countdown, so a delay of 0 returns the instance on the first Update.
    delay -= Time::DeltaTime();
    if (delay > 0)
        return;
    SetEnabled(false);
    Destroy(this);
    (cacheComponent ? cacheComponent : GetComponent<PrefabCacheInstance>())->ReturnToCache();
}

} // namespace glimmets
