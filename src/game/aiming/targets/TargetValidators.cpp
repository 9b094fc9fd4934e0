/*
 * Judges whether a touched object counts as a target for an actor. Actor rules share one step that
 * finds the actor on the object and passes both actors to the rule's own IsActorTargetValid(); the
 * ground rule looks at the object's layer alone. The rules hold no state, so one instance of each
 * serves all callers.
 */
#include "game/aiming/targets/TargetValidators.h"

#include "game/abilities/spawned/Construct.h"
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
    // The construct of an enemy is valid, and one without an owner never is.
    if (targetActor.Category() != ActorCategory::Construct)
        return EnemyTargetValidator::IsActorTargetValid(targetingActor, targetActor);
    const Handle<Actor>& owner = targetActor.Data().Get<ConstructDataComponent>().Owner();
    // The qualified name calls the plain enemy rule directly; an unqualified call would dispatch
    // back to this override.
    return owner && EnemyTargetValidator::IsActorTargetValid(targetingActor, *owner);
}

bool AllyTargetValidator::IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const
{
    return ActorUtils::IsActorAnAllyOf(targetingActor, targetActor);
}

bool AllyAndSelfTargetValidator::IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const
{
    // Comparing addresses first lets the actor itself pass, whatever the ally rule says of it.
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
