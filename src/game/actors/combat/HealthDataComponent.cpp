#include "game/actors/combat/HealthDataComponent.h"

#include "game/actors/combat/Damage.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_TYPE(HealthDataComponent);

void HealthDataComponent::OnInitialize()
{
    // Already now, because the health bar reads it before the spawn.
    currentHealth = GetMaxHealth() * startingHealthPercentage;
    // The actor's shutdown drops its direct subscriptions, so each spawn needs its own.
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::ActorSpawned>(
        MyActor(), {this, &HealthDataComponent::OnSpawned});
}

void HealthDataComponent::OnSpawned()
{
    currentHealth = GetMaxHealth() * std::exchange(startingHealthPercentage, 1.0f);
}

float HealthDataComponent::GetMaxHealth() const
{
    const StatType stat = Damage::CountsHits(*MyActor()) ? StatType::StatObstacleHP : StatType::StatHP;
    return MyActor()->Data().Get<StatDataComponent>().GetStatValue(stat);
}

bool HealthDataComponent::IsHeavilyInjured() const
{
    return !IsDead() &&
           PercentRemaining() <= Database::Instance().GetItem<ActorDefaultSettings>().heavilyInjuredPercentage;
}

void HealthDataComponent::AddHealth(float amount)
{
    if (amount == 0 || IsDead())
        return;
    currentHealth = std::min(currentHealth + amount, GetMaxHealth());
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorHealthChange>(MyActor(), FloatPayload(amount));
}

void HealthDataComponent::RemoveHealth(const std::shared_ptr<DamageResult>& damageResult)
{
    if (IsDead())
        return;
    currentHealth = std::max(currentHealth - damageResult->damageToHealth, 0.0f);
    auto& bus = ActorEventManager::Instance();
    bus.FireDirectEvent<ActorEvents::ActorHealthChange>(MyActor(), FloatPayload(-damageResult->damageToHealth));
    if (!IsDead())
        return;
    bus.FireDirectEvent<ActorEvents::ActorKilled>(damageResult->Attacker(), DeathPayload(MyActor(), damageResult));
    bus.FireDirectEventAndBroadcast<ActorEvents::ActorDeath>(MyActor(), BasicActorPayload(MyActor()));
}

} // namespace glimmets
