// An actor's hit points. It announces every change, and the actor's one death.
#pragma once

#include "game/actors/core/DataComponent.h"

namespace glimmets
{

struct DamageResult;

class HealthDataComponent : public DataComponent
{
public:
    float CurrentHealth() const { return currentHealth; }
    // For an obstacle or a construct, its number of hits.
    float GetMaxHealth() const;
    float PercentRemaining() const { return currentHealth / GetMaxHealth(); }
    bool IsDead() const { return currentHealth <= 0; }
    bool IsHeavilyInjured() const;

    // Neither does anything to the dead.
    void AddHealth(float amount);
    void RemoveHealth(const std::shared_ptr<DamageResult>& damageResult);
    void ResetHealth() { currentHealth = GetMaxHealth(); }
    // For the next spawn only.
    void SetInitialHealthPercentage(float percentage) { startingHealthPercentage = percentage; }

private:
    void OnInitialize() override;
    void OnSpawned();

    float currentHealth = 0;
    float startingHealthPercentage = 1;
};

} // namespace glimmets
