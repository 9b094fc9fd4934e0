// The single formulas behind damage and healing. Those that roll draw once, and only if the actor has the stat.
#pragma once

#include "game/actors/combat/Damage.h"

namespace glimmets
{

class StatDataComponent;

namespace CombatCalculatorUtils
{
float GetCriticalMultiplier(const StatDataComponent& attackerStats);
float GetDamageVarianceMultiplier(const StatDataComponent& attackerStats);
float GetHealingVarianceMultiplier(const StatDataComponent& stats);
float GetElementMultiplier(const Actor& attacker, const Actor& defender);
float GetDamageReductionMultiplier(const StatDataComponent& targetStats, Damage::Type damageType);
float GetPhysicalDamageReduction(const StatDataComponent& targetStats);
float GetEffectDamageReduction(const StatDataComponent& targetStats);
// Defence below 0 counts as none.
float GetDamageReductionFromDefenseValue(float defense);
float GetDamageAmplificationMultiplier(const StatDataComponent& targetStats);
} // namespace CombatCalculatorUtils

} // namespace glimmets
