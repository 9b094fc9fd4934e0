// Carries out one heal: its modifiers, the health gained and the events.
#pragma once

#include "game/actors/combat/Healing.h"
#include "game/actors/core/ActionList.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

// Serves a single receiver, where ApplyDamageAction holds a list. After default construction both
// handles and the amount are still to be filled in, and Execute uses all three.
class ApplyHealAction : public ActionBase
{
public:
    ApplyHealAction() = default;
    ApplyHealAction(Handle<Actor> healingActor, Handle<Actor> actorToBeHealed, StatPackage amount,
                    Healing::Attributes healingAttributes = Healing::Attributes::None);

    // Keeps the order of the calls. Modifiers added before Execute come ahead of those it collects
    // from the two actors.
    void AddModifier(CombatModifier modifier) { healingModifiers.push_back(std::move(modifier)); }
    void AddModifiers(const CombatModifiers& more)
    {
        healingModifiers.insert(healingModifiers.end(), more.begin(), more.end());
    }
    void Execute() override;

    Handle<Actor> healingActor;
    Handle<Actor> actorToBeHealed;
    StatPackage healingAbilityStat;
    Healing::Attributes healingAttributes = Healing::Attributes::None;
    CombatModifiers healingModifiers;
};

} // namespace glimmets
