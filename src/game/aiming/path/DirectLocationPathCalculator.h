// Predicts a jump: one segment, as long as the power, cut short by the walls. An occupied landing makes it invalid.
#pragma once

#include "game/aiming/path/PredictedPathCalculatorBase.h"

namespace glimmets
{

class DirectLocationPathCalculator : public PredictedPathCalculatorBase
{
private:
    void BuildSegments(PredictedPath& path, const std::optional<RequiredTarget>& target) const override;
};

} // namespace glimmets
