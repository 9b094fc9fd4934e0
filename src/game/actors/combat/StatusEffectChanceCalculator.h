// Rolls whether a status effect lands. Allies never resist.
#pragma once

#include "game/actors/stats/StatPackage.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class Actor;

class StatusEffectChanceCalculator
{
public:
    enum class EStatusEffectChanceResult
    {
        Hit,
        Miss,
        Resist
    };

    EStatusEffectChanceResult RollStatusEffectResult(const Handle<Actor>& originator, const Handle<Actor>& target,
                                                     const IStatPackage& accuracyAbilityStat) const;
    bool Lands(const Handle<Actor>& originator, const Handle<Actor>& target, const IStatPackage& accuracy) const
    {
        return RollStatusEffectResult(originator, target, accuracy) == EStatusEffectChanceResult::Hit;
    }
    bool RollAccuracy(const IStatPackage& accuracyStatPayload) const;
    // True when the target resists.
    bool RollResistance(const Actor& target) const;

    static float GetClampedHitChance(float hitChance);
    static float GetClampedResistChance(float resistChance);
};

class CombatCalculatorManager : public Singleton<CombatCalculatorManager>
{
public:
    const StatusEffectChanceCalculator statusEffectChanceCalculator{};
};

} // namespace glimmets
