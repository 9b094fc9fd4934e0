// Sends an animation relay at each of an ability's targets, one shortly after the other.
#pragma once

#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/actors/core/Actor.h"

namespace glimmets
{

class BehaviourBase;

enum class RelayFacing
{
    Ahead,
    Random
};

inline constexpr float DelayBetweenAttacks = 0.15f;

// Each reports its target to the ability's OnProxy at its Damage cue.
void QueueRelayVolley(BehaviourBase& ability, const std::string& relayTag, const ActorList& targets,
                      RelayFacing facing = RelayFacing::Ahead);

// A triggered ability that sends such a volley at its chosen targets at the usual cue, with a relay ready for each.
class RelayVolleyAbility : public TriggeredAbilityBehaviour
{
protected:
    virtual std::string RelayTag() const = 0;
    virtual RelayFacing Facing() const { return RelayFacing::Ahead; }

private:
    std::vector<Precache> ActorsToPrecache() const override;
    void ExecuteAbility() override;
};

template <std::derived_from<ITriggeredAbilityDataComponent> Data>
using RelayVolleyAbilityBase = AbilityBehaviourBase<RelayVolleyAbility, Data>;

} // namespace glimmets
