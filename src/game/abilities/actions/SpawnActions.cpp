/*
 * Puts new actors into the arena through ActorManager when their action's turn comes. Each action
 * picks an actor by tag and category and passes a configuration that names the owner and carries
 * what the new actor needs. Only the targeted relay goes on working with the actor it gets back.
 */
#include "game/abilities/actions/SpawnActions.h"

#include "game/abilities/spawned/Blast.h"
#include "game/abilities/spawned/Construct.h"
#include "game/actors/creation/ActorManager.h"
#include "game/fx/animation/AnimationRelay.h"
#include "game/fx/effects/particles/ParticleAttractor.h"

namespace glimmets
{

void PrecacheProjectiles(const std::string& actorTag, int count)
{
    ActorManager::Instance().PrecacheActors(count, actorTag, ActorCategory::Projectile);
}

void CreateConstructAction::Execute()
{
    ActorManager::Instance().GetNewActor(constructTag, ActorCategory::Construct,
                                         ConstructActorConfiguration(MyActor(), location, turnDuration));
}

void CreateAnimationRelayAction::Execute()
{
    ActorManager::Instance().GetNewActor(animRelayActorTag, ActorCategory::AnimationRelay,
                                         AnimationRelayActorConfiguration(owningActor, triggerType, position));
}

void CreateTargetedAnimationRelayAction::Execute()
{
    const Handle<Actor> relay = ActorManager::Instance().GetNewActor(
        animRelayActorTag, ActorCategory::AnimationRelay,
        AnimationRelayActorConfiguration(owningActor, triggerType, targetActor, rotation));
    // The configuration tells the relay about its target, but the particle attractors among its
    // children are pointed there separately. That needs the finished relay, so it comes after
    // GetNewActor.
    for (const auto& attractor : relay->GetComponentsInChildren<ParticleAttractor>())
        attractor->SetTarget(targetActor->GetTransform());
}

void TriggerBlastAction::Execute()
{
    ActorManager::Instance().GetNewActor(blastActorTag, ActorCategory::Blast,
                                         BlastActorConfiguration(blastActorOwner, targetValidator));
}

} // namespace glimmets
