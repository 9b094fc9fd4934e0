/*
 * Adds a bonus to its actor's hit while the modifiers for that hit are being collected. The shared
 * base checks that the target is an enemy, asks the subclass's AppliesTo about its state, and then
 * adds the stat's value as an additive or a multiplying modifier.
 */
#include "game/abilities/reactions/DamageBonusReactions.h"

#include "game/abilities/actions/BodyActions.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/CombatCalculationModifiers.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/model/PivotPoint.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"

namespace glimmets
{

void DamageBonusReaction::OnExecute(const ActorEvent& event)
{
    auto& hit = event.As<CombatCalculationModifierCollectionPayload>();
    if (!ActorUtils::IsActorAnEnemyOf(MyActor(), hit.target) || !AppliesTo(*hit.target))
        return;
    if (modType == DamageModType::Additive)
        hit.AddModifier(std::make_shared<BasicAdditiveModifier>(bonus->GetValue()));
    else
        hit.AddModifier(std::make_shared<BasicMultiplierModifier>(bonus->GetValue()));
}

bool BackstabReaction::AppliesTo(const Actor& enemy) const
{
    const Vector3 toAttacker = MyActor()->GetTransform().Position() - enemy.GetTransform().Position();
    // For an enemy at the origin with a pivot direction of (0, 0, 1), an attacker at z -2 gives -1
    // and counts, one at x 2 gives 0 and still counts, and one at z 2 gives 1 and does not.
    return Vector3::Dot(toAttacker.Normalized(), PivotOf(enemy).GetPivotDirection()) <= 0;
}

bool ShieldBreakReaction::AppliesTo(const Actor& enemy) const
{
    const auto* shield = enemy.Data().TryGet<ShieldDataComponent>();
    // Having the component is not enough; the shield must be active at the time of the hit.
    return shield && shield->ShieldIsActive();
}

bool IceBreakReaction::AppliesTo(const Actor& enemy) const
{
    return enemy.StatusEffects()->HasStatusEffect<FrozenStatusEffect>();
}

} // namespace glimmets
