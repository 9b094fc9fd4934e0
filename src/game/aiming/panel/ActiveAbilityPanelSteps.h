// The steps through which the targeting panel leads the player. A step may move on from inside its own Show.
#pragma once

#include "game/actors/events/ActorEventPayloads.h"
#include "game/aiming/panel/ActiveAbilityComponents.h"

namespace glimmets
{

class ITriggeredAbilityDataComponent;
struct AbilityTargetingData;

// What one step hands to the next or the previous.
struct ActiveAbilityPanelStepContext
{
    // A chosen actor that was touched again.
    Handle<Actor> TargetedActor;
};

namespace ActiveAbilityPanelStep
{

using StepContext = ActiveAbilityPanelStepContext;
using ChangeStateProcedure = Delegate<void(const StepContext&)>;

// What every step of one panel works with.
struct Surroundings
{
    Callback onClose;
    ChangeStateProcedure doNext;
    ChangeStateProcedure doPrevious;
    Handle<ActiveAbilityComponents> components;
    Handle<ITriggeredAbilityDataComponent> abilityData;
    std::string heroTag;
};

class ActiveAbilityPanelStepBase : public Tracked, protected Surroundings
{
public:
    explicit ActiveAbilityPanelStepBase(const Surroundings& surroundings) : Surroundings(surroundings) {}

    virtual void Show(bool fromPreviousStep, const StepContext& stepContext);
    virtual void Hide() {}
    virtual void AddToPayload(ActiveAbilityInitiatedPayload& /*payload*/) const {}

protected:
    const AbilityTargetingData& Targeting() const;
    const Handle<Actor>& User() const;
    void Next() { doNext({}); }
    void Previous() { doPrevious({}); }
};

using Steps = std::vector<std::shared_ptr<ActiveAbilityPanelStepBase>>;

// The sequence for the ability's kind of targeting. It always ends in a confirmation.
Steps BuildSteps(const Surroundings& surroundings);

} // namespace ActiveAbilityPanelStep

} // namespace glimmets
