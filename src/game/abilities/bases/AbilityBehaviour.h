// What all abilities share: their data component, the reports of the actors they spawn, and the evolution gate.
// The logic is in plain classes; an ability derives from the typed shell of its kind, named ...Base<Data>.
#pragma once

#include "game/abilities/actions/ActionQueue.h"
#include "game/abilities/bases/AbilityDataComponents.h"

namespace glimmets
{

class AbilityBehaviour : public BehaviourBase, public IDataAttachedBehaviour
{
public:
    IAbilityDataComponent& AbilityDataSet() const { return *dataSet; }

protected:
    // An override of either calls its base first.
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    // A projectile, blast, aura, trail or relay of this actor has reached someone.
    virtual void OnProxy(const ProxyPayload& /*report*/) {}

    void OnLoad() override;
    ActionQueue Queue() { return ActionQueue(*this); }
    Vector3 Position() const { return MyActor()->GetTransform().Position(); }

    // One reason for a behaviour to block itself. Setting it twice counts once.
    class SelfBlock
    {
    public:
        void Set(BehaviourBase& behaviour, bool block);

    private:
        bool blocking = false;
    };

private:
    Handle<IAbilityDataComponent> dataSet;
};

class DefaultAbilityBehaviour : public AbilityBehaviour
{
protected:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::defaultAbility; }
    IDefaultAbilityDataComponent& DefaultData() const;

    // The ability's own damage, of its own type.
    ApplyDamageAction& DealPlainDamage(ActorList targets);
    // The same, with what the actor's other abilities add to it.
    ApplyDamageAction& DealMainDamage(ActorList targets);
    // The same again, for a projectile's report: scaled by how far it flew.
    void DealRangedDamage(const ProxyPayload& report);
};

// Never acts while its actor is below the evolution that it asks for.
class LeveledAbilityBehaviour : public AbilityBehaviour
{
protected:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::passiveAbility; }
    void OnInitialize() override { evolutionBlock.Set(*this, !MeetsEvoRequirements()); }
    void OnShutdown() override { evolutionBlock.Set(*this, false); }

    bool MeetsEvoRequirements() const { return LeveledData().MeetsEvoRequirements(); }
    // One of the ability's values, at its level, following the actor's stats.
    StatPackage Stat(const LeveledStat& data) const { return LeveledData().BuildAbilityStatPackage(data); }
    float Value(const LeveledStat& data) const { return Stat(data)->GetValue(); }

private:
    ILeveledAbilityDataComponent& LeveledData() const;

    SelfBlock evolutionBlock;
};

template <class Base, class Data>
class AbilityBehaviourBase : public Base
{
public:
    Data& DataSet() const { return static_cast<Data&>(this->AbilityDataSet()); }
    const auto& Xml() const { return DataSet().Xml(); }
    const TypeInfo& DataComponentClassType() const override { return TypeOf<Data>(); }
};

template <std::derived_from<IDefaultAbilityDataComponent> Data>
using DefaultAbilityBehaviourBase = AbilityBehaviourBase<DefaultAbilityBehaviour, Data>;

} // namespace glimmets
