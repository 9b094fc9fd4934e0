#include "game/actors/combat/Healing.h"

#include "game/actors/combat/CombatCalculatorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

Healing::Healing(const Handle<Actor>& originator, const IStatPackage& healingStat, Attributes healingAttributes)
    : originator(originator), healingAttributes(healingAttributes), rawHealing(healingStat.GetValue())
{
    if (const auto* stats = originator->Data().TryGet<StatDataComponent>())
        rawHealing *= CombatCalculatorUtils::GetHealingVarianceMultiplier(*stats);
}

std::shared_ptr<HealingResult> Healing::GetResultForTarget(const Handle<Actor>& target,
                                                           const CombatModifiers& modifiers) const
{
    float amount = rawHealing;
    if (HasFlag(healingAttributes, Attributes::PercentOfTargetHealth))
        amount *= target->Data().Get<HealthDataComponent>().GetMaxHealth();
    for (const CombatModifier& modifier : modifiers)
        amount *= modifier->GetModifierMultiplier();
    return std::make_shared<HealingResult>(HealingResult{*this, target, std::max(amount, 1.0f)});
}

} // namespace glimmets
