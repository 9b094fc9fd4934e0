// Rules for whether something that a projectile, blast or cast has touched counts as its target.
#pragma once

#include "game/actors/core/Actor.h"

namespace glimmets
{

class ITargetValidator
{
public:
    virtual ~ITargetValidator() = default;
    virtual bool IsTargetValid(const Handle<Actor>& targetingActor, const Handle<SceneObject>& target) const = 0;
};

// Refuses whatever is no actor.
class ActorTargetValidatorBase : public ITargetValidator
{
public:
    bool IsTargetValid(const Handle<Actor>& targetingActor, const Handle<SceneObject>& target) const override;
    virtual bool IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const = 0;
};

class EnemyTargetValidator : public ActorTargetValidatorBase
{
public:
    bool IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const override;
};

// A construct is on its owner's side.
class EnemyAndConstructTargetValidator : public EnemyTargetValidator
{
public:
    bool IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const override;
};

class AllyTargetValidator : public ActorTargetValidatorBase
{
public:
    bool IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const override;
};

class AllyAndSelfTargetValidator : public AllyTargetValidator
{
public:
    bool IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const override;
};

// Heroes and villains of either side.
class GlimmetTargetValidator : public ActorTargetValidatorBase
{
public:
    bool IsActorTargetValid(Actor& targetingActor, Actor& targetActor) const override;
};

class GroundTargetValidator : public ITargetValidator
{
public:
    bool IsTargetValid(const Handle<Actor>& targetingActor, const Handle<SceneObject>& target) const override;
};

// The shared instances, which last for ever.
struct TargetValidators
{
    static const ITargetValidator& Enemy() { return Immortal<EnemyTargetValidator>(); }
    static const ITargetValidator& EnemyAndConstruct() { return Immortal<EnemyAndConstructTargetValidator>(); }
    static const ITargetValidator& AllyAndSelf() { return Immortal<AllyAndSelfTargetValidator>(); }
    static const ITargetValidator& Glimmet() { return Immortal<GlimmetTargetValidator>(); }
    static const ITargetValidator& Ground() { return Immortal<GroundTargetValidator>(); }
};

} // namespace glimmets
