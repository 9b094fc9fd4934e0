// Something that an ability leaves on the floor. It dies with its owner, or after so many of the owner's turns; the
// turn in which it was placed does not count.
#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/actors/creation/ActorConfiguration.h"

namespace glimmets
{

class ConstructActorConfiguration : public ActorConfiguration
{
public:
    ConstructActorConfiguration(Handle<Actor> owner, Vector3 position, int turnDuration);
    void ConfigureActor(Actor& actor) const override;

private:
    Handle<Actor> owner;
    int turnDuration;
};

class ConstructDataComponent : public DataComponent
{
public:
    void Assign(const Handle<Actor>& placingActor, int turnDuration);

    const Handle<Actor>& Owner() const { return owner; }
    // As it was at the placing.
    const std::string& OwnerElement() const { return ownerElement; }
    int RemainingTurns() const { return remainingTurns; }
    void DecrementRemainingTurns() { --remainingTurns; }

private:
    void OnShutdown() override;

    Handle<Actor> owner;
    std::string ownerElement;
    int remainingTurns = 0;
};

class ConstructBehaviour : public DataAttachedBehaviourBase<ConstructDataComponent>
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    // It listens to its owner instead.
    void SubscribeToExecuteEvents() override {}
    void OnExecute(const ActorEvent&) override {}
    void OnInitialize() override;
    void OnShutdown() override;
    void OnOwnerTurnEnd();
    void Expire();

    Handle<Actor> owner;
    bool createdThisTurn = false;
};

// The living constructs of that tag which the actor has placed.
ActorList GetConstructsOf(const Handle<Actor>& owner, std::string_view actorTag);

} // namespace glimmets
