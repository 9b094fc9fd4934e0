// Sends an animation relay at each of an ability's targets, one shortly after the other.
#pragma once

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

} // namespace glimmets
