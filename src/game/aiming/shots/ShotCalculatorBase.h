// Answers for the AI where to aim an ability at a target, how hard to launch, and whether it can be done at all.
#pragma once

#include "game/actors/core/Actor.h"

namespace glimmets
{

class AbilityAttributeSet;

struct ShotCalculationResult
{
    static ShotCalculationResult Invalid() { return {{}, 0, false}; }

    Vector3 PositionToAimAt;
    float launchPower = 0;
    bool hasValidShot = true;
};

class ShotCalculatorBase
{
public:
    virtual ~ShotCalculatorBase() = default;

    // Without a main target the shot is invalid.
    ShotCalculationResult GetResult(const Handle<Actor>& attackingActor, const Handle<Actor>& mainTarget,
                                    const ActorList& extraTargets, const AbilityAttributeSet& abilityXml) const
    {
        return mainTarget ? Calculate({*attackingActor, *mainTarget, extraTargets, abilityXml})
                          : ShotCalculationResult::Invalid();
    }

protected:
    struct Shot
    {
        Vector3 From() const { return attacker.GetTransform().Position(); }
        Vector3 To() const { return target.GetTransform().Position(); }

        Actor& attacker;
        Actor& target;
        const ActorList& extraTargets;
        const AbilityAttributeSet& abilityXml;
    };

    virtual ShotCalculationResult Calculate(const Shot& shot) const = 0;
};

} // namespace glimmets
