// The one shot calculator of each kind. An ability's attribute set says which kind plans it.
#pragma once

#include "game/abilities/model/AbilityUsage.h"
#include "game/aiming/shots/JumperDirectShotCalculator.h"
#include "game/aiming/shots/ShotCalculators.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class ShotCalculatorManager : public Singleton<ShotCalculatorManager>
{
public:
    const ShotCalculatorBase& Get(ShotCalculatorType type) const;

    SmackerShotCalculator Smacker;
    SmackerDirectShotCalculator SmackerDirect;
    ShooterDirectShotCalculator ShooterDirect;
    JumperDirectShotCalculator JumperDirect;
    StationaryBlasterShotCalculator StationaryBlaster;
    StationaryMortarShotCalculator StationaryMortar;
    StationaryAOEShotCalculator StationaryAoE;
};

} // namespace glimmets
