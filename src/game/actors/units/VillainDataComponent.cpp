/*
 * Sets a villain's countdown at spawn and after each reset.
 */
#include "game/actors/units/VillainDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(VillainAttributeSet);
REGISTER_TYPE(VillainDataComponent);

void VillainDataComponent::OnInitialize()
{
    ResetTurnCounter();
    // Must follow the reset, which would overwrite it. The exchange empties the value, so it
    // serves one spawn.
    if (initialTurnCounter)
        OverrideTurnCounter(*std::exchange(initialTurnCounter, std::nullopt));
}

void VillainDataComponent::ResetTurnCounter()
{
    // Listeners hear only of a real change.
    if (std::exchange(turnsUntilAttack, Xml().turnFrequency) != Xml().turnFrequency)
        OnTurnCounterChange(turnsUntilAttack);
}

} // namespace glimmets
