// A copy of the aiming and speed tuning that may be changed while the game runs.
#pragma once

#include "game/foundation/FormulaValue.h"
#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class DynamicTuningHelper : public SpawningSingletonBehavior<DynamicTuningHelper>
{
public:
    bool UsePivotAiming = false;
    PolynomialValue AimingSensitivity;
    float allowedAimPauseDuration = 0;
    float MinimumSpeed = 0;
    float StandUpSpeedThreshold = 0;
    float AllowedAimingAngle = 0;

private:
    void AwakeDerived() override;
};

} // namespace glimmets
