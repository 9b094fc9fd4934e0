// Carries out one hit: one roll for all targets, then for each its modifiers, shield, health and events.
#pragma once

#include "game/actors/combat/CombatCalculationModifiers.h"
#include "game/actors/combat/Damage.h"
#include "game/actors/core/ActionList.h"
#include "game/actors/core/Actor.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

// Collects what one hit needs before Execute runs. The constructor takes no attributes, so flags
// such as NeverLethal have to be set on damageAttributes afterwards.
class ApplyDamageAction : public ActionBase
{
public:
    ApplyDamageAction() = default;
    ApplyDamageAction(Handle<Actor> attacker, StatPackage amount, Damage::Type damageType, BehaviourID damageSource,
                      ActorList targets = {});

    // Appends without looking for duplicates, so an actor added twice stands in the list twice.
    void AddTarget(const Handle<Actor>& target) { targets.push_back(target); }
    void AddTargets(const ActorList& more) { targets.insert(targets.end(), more.begin(), more.end()); }
    void AddModifier(CombatModifier modifier) { damageModifiers.push_back(std::move(modifier)); }
    // Copies the shared pointers, so both lists refer to the same modifier objects. The list
    // passed in must not be damageModifiers itself, as a vector cannot insert a range of its own
    // elements.
    void AddModifiers(const CombatModifiers& more)
    {
        damageModifiers.insert(damageModifiers.end(), more.begin(), more.end());
    }

    void Execute() override;
    std::shared_ptr<DamageResult> ApplyDamageToTarget(Damage& damage, const Handle<Actor>& target);

    Handle<Actor> attacker;
    StatPackage damageAbilityStat;
    Damage::Type damageType = Damage::Type::Physical;
    Damage::Attributes damageAttributes = Damage::Attributes::None;
    BehaviourID damageSource;
    ActorList targets;
    CombatModifiers damageModifiers;
};

} // namespace glimmets
