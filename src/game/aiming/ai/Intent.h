// A decision of the AI: who uses which ability on whom, and with what shot.
#pragma once

#include "game/abilities/model/AbilitySlot.h"
#include "game/aiming/shots/ShotCalculatorBase.h"

namespace glimmets
{

struct AbilityTargetingData;

class Intent
{
public:
    // Gathers the other targets and works out the shot. The primary target may be empty.
    Intent(Handle<Actor> origin, const Handle<Actor>& primaryTarget, AbilitySlot slot);

    const Handle<Actor>& GetActor() const { return actor; }
    AbilitySlot GetAbilitySlot() const { return abilitySlot; }
    // The primary one comes last.
    const ActorList& Targets() const { return targets; }
    // Absent for an ability that is not aimed at a place.
    const std::optional<ShotCalculationResult>& ShotResult() const { return shotResult; }

    // Whether it can really be carried out.
    bool Actionable() const { return suitsTarget && (!shotResult || shotResult->hasValidShot); }
    // Has its actor's brain adopt it.
    void ApplyToActor() const;

private:
    bool CanBeAimedAt(const Handle<Actor>& target, const AbilityTargetingData& targeting) const;
    void GatherAdditionalTargets(Actor& mainTarget, const AbilityTargetingData& targeting);
    void GatherAdditionalTargets(Actor& mainTarget, float radius);

    Handle<Actor> actor;
    AbilitySlot abilitySlot;
    ActorList targets;
    std::optional<ShotCalculationResult> shotResult;
    bool suitsTarget = true;
};

} // namespace glimmets
