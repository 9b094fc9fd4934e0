#include "game/actors/combat/ShieldDataComponent.h"

#include "engine/animation/Animation.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/data/Database.h"
#include "game/fx/effects/PersistentVFXController.h"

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
    if (!vfxInstance && amount > 0)
        StartShieldVisuals();
    shieldHealth = std::min(shieldHealth + amount, MaxShieldHealth());
}

float ShieldDataComponent::DecreaseShield(float amount)
{
    if (!ShieldIsActive())
        return amount;
    const float taken = std::min(amount, shieldHealth);
    shieldHealth -= taken;
    if (ShieldIsActive())
        vfxAnimation->Play(shieldHitAnimName);
    else
        EndShieldVisuals();
    return amount - taken;
}

void ShieldDataComponent::OnPostInitialize()
{
    if (const float amount = std::exchange(initialShields, 0.0f); amount > 0)
        IncreaseShield(amount);
}

void ShieldDataComponent::OnShutdown()
{
    if (vfxInstance)
        EndShieldVisuals();
    shieldHealth = 0;
}

void ShieldDataComponent::StartShieldVisuals()
{
    vfxInstance = PrefabCacheManager::Instance().GetInstance(shieldVfxPath, MyActor()->GetTransform());
    vfxInstance->GetTransform().ResetLocal();
    vfxController = vfxInstance->GetComponent<PersistentVFXController>();
    vfxAnimation = vfxInstance->GetComponent<Animation>();
    vfxController->PlayIntro();
    if (MyActor()->Category() != ActorCategory::Hero)
        return;
    auto& bus = ActorEventManager::Instance();
    bus.SubscribeToDirectEvent<ActorEvents::TriggeredAbilityInitiated>(MyActor(),
                                                                       {this, &ShieldDataComponent::OnCloseUp});
    bus.SubscribeToDirectEvent<ActorEvents::TriggeredAbilityExecute>(MyActor(),
                                                                     {this, &ShieldDataComponent::OnCloseUp});
}

void ShieldDataComponent::EndShieldVisuals()
{
    std::exchange(vfxController, nullptr)->PlayOutroAndCache();
    vfxInstance = nullptr;
    vfxAnimation = nullptr;
    auto& bus = ActorEventManager::Instance();
    bus.UnsubscribeFromDirectEvent<ActorEvents::TriggeredAbilityInitiated>(MyActor(),
                                                                           {this, &ShieldDataComponent::OnCloseUp});
    bus.UnsubscribeFromDirectEvent<ActorEvents::TriggeredAbilityExecute>(MyActor(),
                                                                         {this, &ShieldDataComponent::OnCloseUp});
}

// The bubble would be in the way of the hero's close-up.
void ShieldDataComponent::OnCloseUp(const ActorEvent& event) const
{
    if (vfxInstance)
        vfxInstance->GetObject().SetActive(event.Is<ActorEvents::TriggeredAbilityExecute>());
}

} // namespace glimmets
