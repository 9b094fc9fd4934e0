#include "game/actors/combat/ShieldDataComponent.h"

#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_TYPE(ShieldDataComponent);

float ShieldDataComponent::MaxShieldHealth() const
{
    return Database::Instance().GetItem<ActorDefaultSettings>().maxShieldPercentOfHealth *
           MyActor()->Data().Get<HealthDataComponent>().GetMaxHealth();
}

void ShieldDataComponent::IncreaseShield(float amount)
{
    // TODO(wire): from 0, StartShieldVisuals (PrefabCacheManager and the persistent effect controller)
    shieldHealth = std::min(shieldHealth + amount, MaxShieldHealth());
}

float ShieldDataComponent::DecreaseShield(float amount)
{
    if (!ShieldIsActive())
        return amount;
    const float taken = std::min(amount, shieldHealth);
    shieldHealth -= taken;
    // TODO(wire): play the bubble's hit clip, or at 0 EndShieldVisuals
    return amount - taken;
}

void ShieldDataComponent::OnPostInitialize()
{
    if (const float amount = std::exchange(initialShields, 0.0f); amount > 0)
        IncreaseShield(amount);
}

void ShieldDataComponent::OnShutdown()
{
    // TODO(wire): EndShieldVisuals when they are shown
    shieldHealth = 0;
}

} // namespace glimmets
