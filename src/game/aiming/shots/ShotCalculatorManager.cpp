/*
 * Get returns a reference to one of the manager's own members, chosen by kind, so it stays valid
 * as long as the manager does. SmackerDirect has no case and is reached as a public member; an
 * unlisted value throws.
 */
#include "game/aiming/shots/ShotCalculatorManager.h"

namespace glimmets
{

const ShotCalculatorBase& ShotCalculatorManager::Get(ShotCalculatorType type) const
{
    switch (type)
    {
    case ShotCalculatorType::Smacker:
        return Smacker;
    case ShotCalculatorType::ShooterDirect:
        return ShooterDirect;
    case ShotCalculatorType::JumperDirect:
        return JumperDirect;
    case ShotCalculatorType::StationaryBlaster:
        return StationaryBlaster;
    case ShotCalculatorType::StationaryMortar:
        return StationaryMortar;
    case ShotCalculatorType::StationaryAoE:
        return StationaryAoE;
    }
    throw ArgumentError("There is no such shot calculator");
}

} // namespace glimmets
