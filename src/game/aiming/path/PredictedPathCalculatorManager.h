// The one calculator of each kind. An ability names its kind in its launch data.
#pragma once

#include "game/abilities/model/AbilityUsage.h"
#include "game/aiming/path/DirectLocationPathCalculator.h"
#include "game/aiming/path/FlatPredictedPathCalculator.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class PredictedPathCalculatorManager : public Singleton<PredictedPathCalculatorManager>
{
public:
    using CalculatorType = PathCalculatorType;

    // Null for a value that is no kind.
    PredictedPathCalculatorBase* Get(CalculatorType calcType);
    DirectLocationPathCalculator& Jumper() { return directLocationPathCalculator; }

private:
    FlatPredictedPathCalculator flatPredictedPathCalculator;
    SmashThroughObstacleFlatPredictedPathCalculator smashThroughObstaclePredictedPathCalculator;
    DirectLocationPathCalculator directLocationPathCalculator;
};

} // namespace glimmets
