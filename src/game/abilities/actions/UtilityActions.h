// Small actions that let an event, a shield or a stat modifier wait its turn in an action list.
#pragma once

#include "game/actors/core/ActionList.h"
#include "game/actors/events/ActorEvent.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

// Fires one event to its target, to everyone, or both, the direct one first. The public fields are
// set between construction and Execute.
class FireEventAction : public ActionBase
{
public:
    FireEventAction(ActorEventKind eventType, Handle<Actor> target)
        : eventType(eventType), targetActorForDirectEvent(std::move(target))
    {
    }
    void Execute() override;

    // The two flags are independent: by default only the target hears the event, and with both off
    // nothing is fired.
    bool directEvent = true;
    bool broadcastEvent = false;
    ActorEventKind eventType;
    Handle<Actor> targetActorForDirectEvent;
    // May stay empty, in which case the event is fired with a null payload.
    std::shared_ptr<Payload> eventPayload;
};

class AddShieldAction : public ActionBase
{
public:
    AddShieldAction(Handle<Actor> target, StatPackage amount)
        : targetActor(std::move(target)), shieldAbilityStat(std::move(amount))
    {
    }
    void Execute() override;

private:
    Handle<Actor> targetActor;
    // Kept as a package, not a number, so that its value is read in Execute.
    StatPackage shieldAbilityStat;
};

class AddStatModifierAction : public ActionBase
{
public:
    AddStatModifierAction(Handle<Actor> target, std::shared_ptr<StatModifier> modifier)
        : actorToModify(std::move(target)), modifier(std::move(modifier))
    {
    }
    void Execute() override;

private:
    Handle<Actor> actorToModify;
    std::shared_ptr<StatModifier> modifier;
};

} // namespace glimmets
