// The whirl round a hero that is being wound up, which grows with the power.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace glimmets
{

class Actor;
class PrefabCacheInstance;

class SpinUpEffect
{
public:
    static constexpr const char* spinVfxPrefab = "FX/Prefabs/p_fx_spinUp";

    // `power` is a share of the actor's most; 0 ends the effect.
    void UpdateSpinVFX(Actor& actor, float power);
    void End();

private:
    void Begin(Actor& actor);

    Handle<PrefabCacheInstance> spinVfx;
};

} // namespace glimmets
