/*
 * Get hands out the address of a member, so callers that ask for one kind share one calculator and
 * its path, and must not delete it.
 */
#include "game/aiming/path/PredictedPathCalculatorManager.h"

namespace glimmets
{

PredictedPathCalculatorBase* PredictedPathCalculatorManager::Get(CalculatorType calcType)
{
    switch (calcType)
    {
    case CalculatorType::Flat:
        return &flatPredictedPathCalculator;
    case CalculatorType::SmashThroughObstacle:
        return &smashThroughObstaclePredictedPathCalculator;
    case CalculatorType::Direct:
        return &directLocationPathCalculator;
    }
    return nullptr;
}

} // namespace glimmets
