// A ribbon laid behind a launched actor. It lies for a number of turn starts, and reports whoever enters it.
#pragma once

#include "game/abilities/spawned/OwnerLink.h"
#include "game/actors/core/BehaviourBase.h"
#include "game/actors/creation/ActorConfiguration.h"

namespace glimmets
{

class TrailSoloBehaviour;

class TrailActorConfiguration : public ActorConfiguration
{
public:
    TrailActorConfiguration(const Handle<Actor>& owner, int turnDuration);
    void ConfigureActor(Actor& actor) const override;

private:
    Handle<Actor> owningActor;
    int turnDuration;
};

class TrailDataComponent : public DataComponent
{
public:
    // Must be set by the configuration before OnInitialize, which dereferences it to take the
    // hold.
    Handle<Actor> trailOwner;
    // Found on the appearance prefab in OnPostInitialize, and empty until then.
    Handle<TrailSoloBehaviour> trail;
    int remainingTurnCount = 0;

private:
    void OnInitialize() override { ownerHold.Take(trailOwner, *this); }
    void OnPostInitialize() override;
    // Without this the owner would keep counting a trail that is gone.
    void OnShutdown() override { ownerHold.Release(*this); }

    OwnerHold ownerHold;
};

class TrailBehaviour : public DataAttachedBehaviourBase<TrailDataComponent>
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnShutdown() override { currentCollidingActors.clear(); }
    void OnContact(const Handle<Actor>& actor, bool entering);

    // Holds the actors now inside, so that one with several colliders is not reported for each of
    // them as they enter. An exit forgets the actor, and coming back reports it again. Contacts
    // without an actor are not added.
    std::set<Handle<Actor>> currentCollidingActors;
};

// Lays a trail during each launch of its actor.
class TrailSpawnerReaction : public ReactionBase
{
public:
    TrailSpawnerReaction(std::string trailActorTag, int trailTurnDuration)
        : trailActorTag(std::move(trailActorTag)), trailTurnDuration(trailTurnDuration)
    {
    }

    // A blocked launch ends the ribbon at once, without waiting for ActorPostLaunch.
    void OnBlocked() override { StopTrail(); }

private:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void StopTrail();

    std::string trailActorTag;
    int trailTurnDuration;
    // The ribbon being laid at the moment; StopTrail empties it.
    Handle<TrailSoloBehaviour> trail;
};

} // namespace glimmets
