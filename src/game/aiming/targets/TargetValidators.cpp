#include "game/aiming/targets/TargetValidators.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/core/Layer.h"

namespace glimmets
{

bool ActorTargetValidatorBase::IsTargetValid(const Handle<Actor>& targetingActor,
                                             const Handle<SceneObject>& target) const
{
    const Handle<Actor> actor = target->GetComponent<Actor>();
    return actor && IsActorTargetValid(*targetingActor, *actor);
}

bool EnemyTargetValidator::IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const
{
    return ActorUtils::IsActorAnEnemyOf(targetingActor, targetActor);
}

bool EnemyAndConstructTargetValidator::IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const
{
    // TODO(wire): a construct counts when the owner in its ConstructDataComponent is an enemy
    return EnemyTargetValidator::IsActorTargetValid(targetingActor, targetActor);
}

bool AllyTargetValidator::IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const
{
    return ActorUtils::IsActorAnAllyOf(targetingActor, targetActor);
}

bool AllyAndSelfTargetValidator::IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const
{
    return &targetingActor == &targetActor || AllyTargetValidator::IsActorTargetValid(targetingActor, targetActor);
}

bool GlimmetTargetValidator::IsActorTargetValid(Actor&, Actor& targetActor) const
{
    return ActorUtils::IsActorGlimmet(targetActor);
}

bool GroundTargetValidator::IsTargetValid(const Handle<Actor>&, const Handle<SceneObject>& target) const
{
    return target->Layer() == Layer::Ground.Value();
}

} // namespace glimmets
