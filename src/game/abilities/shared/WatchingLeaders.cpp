/*
 * Hooks leader abilities up to events of their teammates. ApplyToTeam registers one handler for
 * one kind of event, and the handler asks IsBlocked each time, so a block needs no change to the
 * subscription. The boost steps in while a hit's modifiers are collected, the threshold once the
 * damage is done.
 */
#include "game/abilities/shared/WatchingLeaders.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/DeathDataComponent.h"
#include "game/actors/combat/HealthDataComponent.h"

namespace glimmets
{

void WatchingLeaderAbility::OnInitialize()
{
    LeaderAbility::OnInitialize();
    MyActor()->Data().Get<DeathDataComponent>().RegisterDependant(this);
}

void DamageBoostLeaderAbility::ApplyToTeam(const ActorList& /*teammates*/)
{
    ListenToTeammates(ActorEventKind::Of<ActorEvents::CollectDamageModifiersOnApply>(),
                      {this, &DamageBoostLeaderAbility::OnCollectDamageModifiers});
}

void DamageBoostLeaderAbility::OnCollectDamageModifiers(const ActorEvent& event)
{
    auto& hit = event.As<CombatCalculationModifierCollectionPayload>();
    // Hits on allies drop out here, so IsBoostedAgainst is only asked about enemies.
    if (!IsBlocked() && ActorUtils::IsActorAnEnemyOf(hit.originator, hit.target) && IsBoostedAgainst(*hit.target))
        hit.AddModifier(std::make_shared<BasicMultiplierModifier>(DamageFactor()));
}

void HealthThresholdLeaderAbility::ApplyToTeam(const ActorList& /*teammates*/)
{
    ListenToTeammates(ActorEventKind::Of<ActorEvents::ReceiveDamage>(),
                      {this, &HealthThresholdLeaderAbility::OnReceiveDamage});
}

void HealthThresholdLeaderAbility::OnReceiveDamage(const ActorEvent& event)
{
    const DamageResult& hit = *event.As<DamagePayload>().damageResult;
    const auto* health = hit.target->Data().TryGet<HealthDataComponent>();
    if (IsBlocked() || !health || health->IsDead())
        return;
    // Health is already reduced by now, so the damage is added back. With a maximum of 100, 40
    // left after losing 20 gives 0.6 before the hit, and a threshold of 0.5 is crossed.
    const float shareBefore = (health->CurrentHealth() + hit.damageToHealth) / health->GetMaxHealth();
    // A teammate already at or below the threshold doesn't set this off again until it has been
    // above it.
    if (shareBefore > Threshold() && health->PercentRemaining() <= Threshold())
        OnThresholdCrossed(hit.target);
}

} // namespace glimmets
