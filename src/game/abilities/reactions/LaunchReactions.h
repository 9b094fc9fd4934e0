// The reactions of an actor that rolls: setting off, and hurting the enemies it runs into on its own turn.
#pragma once

#include "game/actors/combat/CombatCalculationModifiers.h"
#include "game/actors/combat/Damage.h"
#include "game/actors/core/ReactionBase.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

class LaunchReaction : public ReactionBase
{
private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::LaunchActor>(); }
    void OnExecute(const ActorEvent& event) override;
    void OnInitialized() override;
};

class SmackDamageReaction : public ReactionBase
{
public:
    // The provider is asked at every hit.
    SmackDamageReaction(StatPackage damage, Damage::Type damageType, Delegate<CombatModifiers()> provider = {})
        : damageModifiersProvider(std::move(provider)), damageAbilityStat(std::move(damage)), damageType(damageType)
    {
    }

private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollisionEnter>(); }
    void OnExecute(const ActorEvent& event) override;
    void PlaySmackerVFX();

    Delegate<CombatModifiers()> damageModifiersProvider;
    StatPackage damageAbilityStat;
    Damage::Type damageType;
};

} // namespace glimmets
