// The tesla coil stays where it is. It zaps the enemies near it, curses those that strike it, and calls lightning
// down on them all.
#pragma once

#include "game/abilities/bases/AbilityDataComponents.h"

namespace glimmets
{

class TeslaCoilDefaultAttributeSet : public DefaultAbilityAttributeSet
{
    std::optional<ShotCalculatorType> ShotCalculator() const override { return ShotCalculatorType::StationaryAoE; }
};

class TeslaCoilDefaultDataComponent : public DefaultAbilityDataComponent<TeslaCoilDefaultAttributeSet>
{
public:
    ActorList EnemiesInRange() const;
    bool HasEnemiesInRange() const { return !EnemiesInRange().empty(); }
};

} // namespace glimmets
