// One hit as the attacker deals it, rolled once for all its targets, and what it comes to for each of them.
#pragma once

#include "game/actors/core/BehaviourID.h"

namespace glimmets
{

class Actor;
class CombatCalculationModifierBase;
class IStatPackage;
struct DamageResult;

class Damage
{
public:
    // True damage knows no defence, element, critical hit or variance.
    enum class Type
    {
        Physical,
        Effect,
        True
    };
    friend ENUM_NAMES(Type, Physical, Effect, True);
    // Damage that is a reflection is never reflected.
    enum class Attributes
    {
        None = 0,
        PercentOfTargetHealth = 1,
        Reflection = 2,
        NeverLethal = 4
    };
    using Result = DamageResult;

    Damage(const Handle<Actor>& attacker, Type damageType, const IStatPackage& damageStat, BehaviourID damageSource,
           Attributes damageAttributes = Attributes::None);

    // Obstacles and constructs lose exactly 1 to any hit.
    static bool CountsHits(const Actor& actor);
    bool CriticalHit() const { return criticalMultiplier > 1; }
    std::shared_ptr<DamageResult> GetResultForTarget(
        const Handle<Actor>& target,
        const std::vector<std::shared_ptr<CombatCalculationModifierBase>>& modifiers) const;

    Handle<Actor> attacker;
    Type damageType;
    Attributes damageAttributes;
    BehaviourID damageSource;
    float rawDamage = 0;
    float criticalMultiplier = 1;
    float damageVariance = 1;
};
ENUM_FLAGS(Damage::Attributes)

struct DamageResult
{
    const Handle<Actor>& Attacker() const { return damage.attacker; }
    BehaviourID DamageSource() const { return damage.damageSource; }
    Damage::Attributes DamageAttributes() const { return damage.damageAttributes; }
    float RawDamage() const { return damage.rawDamage; }
    bool CriticalHit() const { return damage.CriticalHit(); }
    bool ElementBonus() const { return elementMultiplier > 1; }
    bool ElementWeakness() const { return elementMultiplier < 1; }

    Damage damage;
    Handle<Actor> target;
    Damage::Type damageType;
    float damageToHealth = 0;
    float damageToShield = 0;
    float elementMultiplier = 1;
    float damageReductionMultiplier = 1;
    float damageAmplificationMultiplier = 1;
};

} // namespace glimmets
