// One heal as the healer gives it, and what it comes to for its target.
#pragma once

#include "game/actors/combat/CombatCalculationModifiers.h"

namespace glimmets
{

class Actor;
class IStatPackage;
struct HealingResult;

class Healing
{
public:
    enum class Attributes
    {
        None = 0,
        PercentOfTargetHealth = 1
    };
    using Result = HealingResult;

    Healing(const Handle<Actor>& originator, const IStatPackage& healingStat,
            Attributes healingAttributes = Attributes::None);

    // Only the modifiers' multipliers count.
    std::shared_ptr<HealingResult> GetResultForTarget(const Handle<Actor>& target,
                                                      const CombatModifiers& modifiers) const;

    Handle<Actor> originator;
    Attributes healingAttributes;
    float rawHealing;
};

struct HealingResult
{
    const Handle<Actor>& Originator() const { return healing.originator; }
    Healing::Attributes HealingAttributes() const { return healing.healingAttributes; }
    float RawHealing() const { return healing.rawHealing; }

    Healing healing;
    Handle<Actor> target;
    float finalHealing = 0;
};

} // namespace glimmets
