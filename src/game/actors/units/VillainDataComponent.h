// A villain's countdown to its next attack.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class VillainDataComponent;

class VillainAttributeSet : public AttributeSet<VillainDataComponent>
{
public:
    int turnFrequency = 1;

private:
    void Map(const XmlFields& xml) override { xml.Optional("turnFrequency", turnFrequency, 1); }
};

class VillainDataComponent : public XmlDataComponent<VillainAttributeSet>
{
public:
    Event<int> OnTurnCounterChange;

    int TurnsUntilAttack() const { return turnsUntilAttack; }
    void ResetTurnCounter();
    void ProgressTurnCounter() { OnTurnCounterChange(--turnsUntilAttack); }
    // Tells nobody.
    void OverrideTurnCounter(int turnsUntilNextAttack) { turnsUntilAttack = turnsUntilNextAttack; }
    // For the first countdown of the next spawn, in place of the turn frequency.
    void SetInitialTurnCounter(int turns) { initialTurnCounter = turns; }

private:
    void OnInitialize() override;

    int turnsUntilAttack = 0;
    std::optional<int> initialTurnCounter;
};

} // namespace glimmets
