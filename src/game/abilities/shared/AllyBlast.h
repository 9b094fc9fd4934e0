// A triggered ability that sets off a blast round its actor at the usual cue. The blast reports each ally that it
// reaches, and the actor itself, to OnProxy.
#pragma once

#include "game/abilities/bases/TriggeredAbilityBehaviour.h"

namespace glimmets
{

class AllyBlastAbility : public TriggeredAbilityBehaviour
{
protected:
    virtual std::string BlastTag() const = 0;

private:
    std::vector<Precache> ActorsToPrecache() const override;
    void ExecuteAbility() override;
};

template <std::derived_from<ITriggeredAbilityDataComponent> Data>
using AllyBlastAbilityBase = AbilityBehaviourBase<AllyBlastAbility, Data>;

} // namespace glimmets
