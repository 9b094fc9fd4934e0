/*
 * Implements two constructs that work through an aura: one damages its owner's enemies, the other
 * heals and purifies its owner's allies. A configuration carries the numbers and, in
 * ConfigureActor, writes them into the construct's data component. The behaviour reads them from
 * there, first to build its AuraControllerReaction and later, when a BehaviourProxy event names a
 * target, to act on that target.
 */
#include "game/abilities/spawned/AuraConstructs.h"

#include "game/abilities/actions/ActionQueue.h"
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/abilities/spawned/Aura.h"
#include "game/actors/ActorUtils.h"

namespace glimmets
{

class AreaOfDenialDataComponent : public DataComponent
{
public:
    float auraRadius = 0;
    StatPackage damageStat;
};

class AreaOfDenialBehaviour : public DataAttachedBehaviourBase<AreaOfDenialDataComponent>
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::BehaviourProxy>(); }
    void BuildReactions() override
    {
        // The reaction keeps its own copy of the radius, so the data component must be filled
        // before this runs, and a later change to the field does not resize the aura. Both turn
        // flags keep their default of true, so the aura stays up in either side's turn.
        AddReaction<AuraControllerReaction>(AreaOfDenialConfiguration::AuraActorTag, DataSet().auraRadius);
    }

    void OnExecute(const ActorEvent& event) override
    {
        // Friend or foe is judged from the construct's owner, not from the construct.
        const Handle<Actor>& owner = MyActor()->Data().Get<ConstructDataComponent>().Owner();
        const Handle<Actor>& target = event.As<ProxyPayload>().targetActor;
        // The aura reports friends as well, so they are filtered out here. The damage is queued by
        // the construct's behaviour, and the attacker is set so that it counts as the owner's.
        if (ActorUtils::IsActorAnEnemyOf(owner, target))
            ActionQueue(*this).DealDamage({target}, Damage::Type::Effect, DataSet().damageStat).attacker = owner;
    }
};

class PurifyWellDataComponent : public DataComponent
{
public:
    StatPackage healingAbilityStat;
    StatPackage purifyAccuracyStat;
    float auraRadius = 0;
};

class PurifyWellBehaviour : public DataAttachedBehaviourBase<PurifyWellDataComponent>
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::BehaviourProxy>(); }
    void BuildReactions() override
    {
        AddReaction<AuraControllerReaction>(PurifyWellConfiguration::AuraActorTag, DataSet().auraRadius);
    }

    void OnExecute(const ActorEvent& event) override
    {
        const Handle<Actor>& owner = MyActor()->Data().Get<ConstructDataComponent>().Owner();
        const Handle<Actor>& target = event.As<ProxyPayload>().targetActor;
        // Enemies who enter the well get neither the healing nor the purify.
        if (!ActorUtils::IsActorAnAllyOf(target, owner))
            return;
        // The heal names the owner as its source, while the purify works with an accuracy stat of
        // its own.
        ActionQueue(*this).Heal(target, DataSet().healingAbilityStat).healingActor = owner;
        Actions().AddAction<PurifyAction>(target, DataSet().purifyAccuracyStat);
    }
};

REGISTER_TYPE(AreaOfDenialDataComponent);
REGISTER_TYPE(AreaOfDenialBehaviour);
REGISTER_TYPE(PurifyWellDataComponent);
REGISTER_TYPE(PurifyWellBehaviour);

AreaOfDenialConfiguration::AreaOfDenialConfiguration(Handle<Actor> owner, Vector3 position, int turnDuration,
                                                     StatPackage damage, float auraRadius)
    : ConstructActorConfiguration(std::move(owner), position, turnDuration), damageStat(std::move(damage)),
      auraRadius(auraRadius)
{
}

void AreaOfDenialConfiguration::ConfigureActor(Actor& actor) const
{
    ConstructActorConfiguration::ConfigureActor(actor);
    auto& area = actor.Data().Get<AreaOfDenialDataComponent>();
    area.auraRadius = auraRadius;
    // The stat is frozen when the construct is configured, not when the configuration object is
    // built, so its value dates from the placing. Changes to the owner after that do not alter the
    // damage.
    area.damageStat = ValuePackage::Freeze(damageStat);
}

PurifyWellConfiguration::PurifyWellConfiguration(Handle<Actor> owner, Vector3 position, int turnDuration,
                                                 StatPackage healing, StatPackage purifyAccuracy, float auraRadius)
    : ConstructActorConfiguration(std::move(owner), position, turnDuration), healingStat(std::move(healing)),
      purifyAccuracyStat(std::move(purifyAccuracy)), auraRadius(auraRadius)
{
}

// The frozen values go only to the actor; the configuration is const here and keeps its stats as
// they were given, so configuring another actor would freeze them anew.
void PurifyWellConfiguration::ConfigureActor(Actor& actor) const
{
    ConstructActorConfiguration::ConfigureActor(actor);
    auto& well = actor.Data().Get<PurifyWellDataComponent>();
    well.healingAbilityStat = ValuePackage::Freeze(healingStat);
    well.purifyAccuracyStat = ValuePackage::Freeze(purifyAccuracyStat);
    well.auraRadius = auraRadius;
}

} // namespace glimmets
