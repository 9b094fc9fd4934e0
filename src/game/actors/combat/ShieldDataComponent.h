// Shield points, which take a hit before health does, and the bubble that shows them.
#pragma once

#include "game/actors/core/DataComponent.h"

namespace engine
{
class Animation;
} // namespace engine

namespace glimmets
{

class PersistentVFXController;
class PrefabCacheInstance;
struct ActorEvent;

class ShieldDataComponent : public DataComponent
{
public:
    // Played on the bubble when it takes a hit and holds.
    static constexpr const char* shieldHitAnimName = "shieldHit";
    static constexpr const char* shieldVfxPath = "FX/Prefabs/p_fx_gooShield.prefab";

    float ShieldHealth() const { return shieldHealth; }
    bool ShieldIsActive() const { return shieldHealth > 0; }
    float MaxShieldHealth() const;
    float ShieldPercentage() const { return shieldHealth / MaxShieldHealth(); }

    void IncreaseShield(float amount);
    // Answers what the shield did not absorb.
    float DecreaseShield(float amount);
    // For the next spawn only.
    void SetInitialShieldValue(float amount) { initialShields = amount; }

private:
    void OnPostInitialize() override;
    void OnShutdown() override;
    void StartShieldVisuals();
    void EndShieldVisuals();
    void OnCloseUp(const ActorEvent& event) const;

    Handle<PrefabCacheInstance> vfxInstance;
    Handle<PersistentVFXController> vfxController;
    Handle<Animation> vfxAnimation;
    float shieldHealth = 0;
    float initialShields = 0;
};

} // namespace glimmets
