// A pick-up on the floor. The first hero to touch it gets its effect, whose strength grows with the power-up's level.
#pragma once

#include "game/abilities/model/AbilityStatData.h"
#include "game/actors/core/BehaviourBase.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class StandardPowerUpDataComponent;

class StandardPowerUpAttributeSet : public AttributeSet<StandardPowerUpDataComponent>
{
public:
    LeveledStat amount;
    // In turns, for those that give a status effect.
    int duration = 0;

private:
    void Map(const XmlFields& xml) override;
};

class StandardPowerUpDataComponent : public XmlDataComponent<StandardPowerUpAttributeSet>
{
public:
    StatPackage Amount() const;

private:
    void OnPostInitialize() override;
};

class PowerUpBehaviourBase : public DataAttachedBehaviourBase<StandardPowerUpDataComponent>
{
protected:
    virtual void Grant(const Handle<Actor>& collector, StatPackage amount) = 0;

private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::TriggerEnter>(); }
    void OnExecute(const ActorEvent& event) override;
    void OnInitialize() override { powerUpHasBeenConsumed = false; }

    bool powerUpHasBeenConsumed = false;
};

} // namespace glimmets
