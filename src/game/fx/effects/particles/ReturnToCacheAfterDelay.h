#pragma once

#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

// Gives a pooled instance back after a time, once: a reused instance no longer has this component.
class ReturnToCacheAfterDelay : public Component
{
public:
    static void Describe(Type<ReturnToCacheAfterDelay>& type);

    void Update() override;

    // When unset, the marker that the pool has put on this object.
    Handle<PrefabCacheInstance> cacheComponent;
    float delay = 0;
};

} // namespace glimmets
