// The power that an actor is winding up, and how the launches of its selected ability are predicted.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/actors/events/ActorEvent.h"
#include "game/aiming/path/PredictedPathCalculatorBase.h"

namespace glimmets
{

class IAbilityDataComponent;

class LaunchDataComponent : public DataComponent
{
public:
    // That of the launch ability selected last; until there was one, that of the default ability.
    PredictedPathCalculatorBase& PredictedPathCalculator() const;
    const PredictedPath::Colliders& PredictedPathIgnoreList() const { return predictedPathIgnoreList; }

    // At 0 a release launches nothing.
    float currentPower = 0;

private:
    void OnInitialize() override;
    void OnShutdown() override;

    void OnAbilitySelection(const ActorEvent& event);
    void OnActorSelection(const ActorEvent& event);
    void OnSelection(const IAbilityDataComponent& ability);

    PredictedPathCalculatorBase* predictedPathCalculator = nullptr;
    PredictedPath::Colliders predictedPathIgnoreList;
};

} // namespace glimmets
