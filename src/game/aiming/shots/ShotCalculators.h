// The shot calculators of actors that roll, and of those that stand still.
#pragma once

#include "game/aiming/shots/ShotCalculatorBase.h"

namespace glimmets
{

// Rolls towards the target and stops short of it, to shoot from there.
class ShooterDirectShotCalculator : public ShotCalculatorBase
{
    ShotCalculationResult Calculate(const Shot& shot) const override;
};

// Straight at the target with full power.
class SmackerDirectShotCalculator : public ShotCalculatorBase
{
    ShotCalculationResult Calculate(const Shot& shot) const override;
};

// Fans out from the straight line until a full-power course reaches the target without setting off a barrel first.
class SmackerShotCalculator : public ShotCalculatorBase
{
    ShotCalculationResult Calculate(const Shot& shot) const override;
};

// Needs a clear line of sight.
class StationaryBlasterShotCalculator : public ShotCalculatorBase
{
    ShotCalculationResult Calculate(const Shot& shot) const override;
};

// Lobs over everything.
class StationaryMortarShotCalculator : public ShotCalculatorBase
{
    ShotCalculationResult Calculate(const Shot& shot) const override { return {shot.To()}; }
};

// Strikes all round itself, when the target is in range.
class StationaryAOEShotCalculator : public ShotCalculatorBase
{
    ShotCalculationResult Calculate(const Shot& shot) const override;
};

} // namespace glimmets
