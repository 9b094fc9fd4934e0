// The actions that put a construct, an animation relay or a blast into the arena.
#pragma once

#include "game/actors/core/ActionList.h"
#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

class ITargetValidator;

// So that the first shots of a battle need not build their actors.
void PrecacheProjectiles(const std::string& actorTag, int count = 3);

// Spawns a construct for the actor that runs the action; the owner is not a parameter, as it is
// for the relays and the blast.
class CreateConstructAction : public ActionBase
{
public:
    CreateConstructAction(std::string constructTag, Vector3 location, int turnDuration)
        : constructTag(std::move(constructTag)), location(location), turnDuration(turnDuration)
    {
    }
    void Execute() override;

private:
    std::string constructTag;
    // Chosen when the action is created, so it does not follow anything that moves before Execute.
    Vector3 location;
    int turnDuration;
};

// A relay at a fixed point, with no target actor. Use the targeted kind when the relay has to know
// whom it is aimed at.
class CreateAnimationRelayAction : public ActionBase
{
public:
    CreateAnimationRelayAction(Handle<Actor> owner, std::string actorTag, TriggerType_Action cue, Vector3 position)
        : owningActor(std::move(owner)), position(position), animRelayActorTag(std::move(actorTag)), triggerType(cue)
    {
    }
    void Execute() override;

private:
    Handle<Actor> owningActor;
    Vector3 position;
    std::string animRelayActorTag;
    TriggerType_Action triggerType;
};

// A relay tied to a target actor instead of a position. The target must still be valid when the
// action runs if the relay has particle attractors, because Execute then reads its transform.
class CreateTargetedAnimationRelayAction : public ActionBase
{
public:
    CreateTargetedAnimationRelayAction(Handle<Actor> owner, std::string actorTag, TriggerType_Action cue,
                                       Handle<Actor> target, Quaternion rotation = {})
        : owningActor(std::move(owner)), targetActor(std::move(target)), animRelayActorTag(std::move(actorTag)),
          triggerType(cue), rotation(rotation)
    {
    }
    void Execute() override;

private:
    Handle<Actor> owningActor;
    Handle<Actor> targetActor;
    std::string animRelayActorTag;
    TriggerType_Action triggerType;
    Quaternion rotation;
};

// Spawns a blast that belongs to the given owner and takes its choice of targets from the
// validator.
class TriggerBlastAction : public ActionBase
{
public:
    TriggerBlastAction(Handle<Actor> owner, std::string actorTag, const ITargetValidator& validator)
        : blastActorTag(std::move(actorTag)), blastActorOwner(std::move(owner)), targetValidator(validator)
    {
    }
    void Execute() override;

private:
    std::string blastActorTag;
    Handle<Actor> blastActorOwner;
    // Neither copied nor owned. The validator has to outlive the action, so a temporary must not
    // be passed to the constructor.
    const ITargetValidator& targetValidator;
};

} // namespace glimmets
