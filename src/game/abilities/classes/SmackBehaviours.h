// What else happens when a rolling actor strikes something.
#pragma once

#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

// Counts the enemies struck this turn.
class SmackerComboUIBehaviourDataComponent : public DataComponent
{
public:
    static constexpr int ImpactThreshold = 2;

    bool ImpactThresholdReached() const { return impactCount == ImpactThreshold; }
    void OnImpact() { ++impactCount; }
    void Reset() { impactCount = 0; }

private:
    void OnInitialize() override { Reset(); }

    int impactCount = 0;
};

// Praises the player's second hit of a turn.
class SmackerComboUIBehaviour : public DataAttachedBehaviourBase<SmackerComboUIBehaviourDataComponent>
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
};

// Takes a point off each destructible obstacle struck, whoever's turn it is.
class SmackObstacleBehaviour : public BehaviourBase
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollisionEnter>(); }
    void OnExecute(const ActorEvent& event) override;
};

class SmackWallVisualBehaviour : public BehaviourBase
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollisionEnter>(); }
    void OnExecute(const ActorEvent& event) override;
};

} // namespace glimmets
