/*
 * Queues one animation relay per target, each held back a step longer than the one before. The
 * ability precaches as many relays as it may have targets.
 */
#include "game/abilities/shared/RelayVolley.h"

#include "game/abilities/actions/SpawnActions.h"
#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

void QueueRelayVolley(BehaviourBase& ability, const std::string& relayTag, const ActorList& targets, RelayFacing facing)
{
    ActionList& actions = ability.Actions();
    for (size_t i = 0; i < targets.size(); ++i)
    {
        // Drawn inside the loop, so each relay of a Random volley gets a yaw of its own.
        const float yaw = facing == RelayFacing::Random ? Random::Range(0.0f, 360.0f) : 1;
        auto& relay = actions.AddAction<CreateTargetedAnimationRelayAction>(
            ability.MyActor(), relayTag, TriggerType_Action::Damage, targets[i], Quaternion::Euler(0, yaw, 0));
        // The delay grows with the index: the first relay has none, and the fourth waits 3 * 0.15
        // = 0.45.
        actions.DelayBeforeActionExecute(relay, static_cast<float>(i) * DelayBetweenAttacks);
    }
}

std::vector<TriggeredAbilityBehaviour::Precache> RelayVolleyAbility::ActorsToPrecache() const
{
    return {{Targeting().maxTargets, RelayTag(), ActorCategory::AnimationRelay}};
}

void RelayVolleyAbility::ExecuteAbility()
{
    QueueRelayVolley(*this, RelayTag(), SelectedTargets(), Facing());
}

} // namespace glimmets
