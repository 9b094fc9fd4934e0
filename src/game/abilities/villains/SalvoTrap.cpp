/*
 * Arms a construct that explodes on contact with an enemy of its owner. The configuration first
 * lets the base set owner and duration, then adds damage, knockback and radius to the trap's own
 * data. On a collision the behaviour queues damage, knockback, effect and discard. The owner comes
 * from ConstructDataComponent, so the trap's actor needs both data components.
 */
#include "game/abilities/villains/SalvoTrap.h"

#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/DiscardActorAction.h"

namespace glimmets
{

class SalvoTrapDataComponent : public DataComponent
{
public:
    StatPackage damage;
    float knockbackForce = 0;
    float aoeRadius = 0;
};

class SalvoTrapBehaviour : public DataAttachedBehaviourBase<SalvoTrapDataComponent>
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollisionEnter>(); }

    void OnExecute(const ActorEvent& event) override
    {
        const auto& construct = MyActor()->Data().Get<ConstructDataComponent>();
        const Handle<Actor> other = event.As<CollisionPayload>().TryGetCollidedActor();
        // A second enemy can run in while the queued explosion is still playing out; the busy
        // check keeps it from setting off another.
        const bool alreadyExploding = Actions().IsBusy();
        if (other && !alreadyExploding && ActorUtils::IsActorAnEnemyOf(construct.Owner(), other))
            Explode(construct);
    }

    void Explode(const ConstructDataComponent& construct)
    {
        const ActionQueue queue(*this);
        const Vector3 position = MyActor()->GetTransform().Position();
        const ActorList targets = ActorUtils::GetEnemiesInRangeOf(construct.Owner(), position, DataSet().aoeRadius);
        // An empty list skips the damage, but the effect and the discard still follow.
        if (!targets.empty())
            queue.DealDamage(targets, Damage::Type::Physical, DataSet().damage);
        for (const Handle<Actor>& target : targets)
            queue.KnockBack(target, position, DataSet().knockbackForce);
        queue.PlayVfxAt(MyActor(), VFXTagActor::Explode).element = construct.OwnerElement();
        // The discard depends on the other actions, so the trap stays until the explosion has run.
        Actions().SetActionDependantToAll(queue.Add<DiscardActorAction>(MyActor()));
    }
};

REGISTER_TYPE(SalvoTrapDataComponent);
REGISTER_TYPE(SalvoTrapBehaviour);

SalvoTrapConfiguration::SalvoTrapConfiguration(Handle<Actor> owner, Vector3 position, int turnDuration,
                                               StatPackage damage, float knockbackForce, float aoeRadius)
    : ConstructActorConfiguration(std::move(owner), position, turnDuration), damageStat(std::move(damage)),
      knockbackForce(knockbackForce), aoeRadius(aoeRadius)
{
}

void SalvoTrapConfiguration::ConfigureActor(Actor& actor) const
{
    ConstructActorConfiguration::ConfigureActor(actor);
    auto& trap = actor.Data().Get<SalvoTrapDataComponent>();
    // Frozen values no longer follow the owner's stats, so a buff gained after the laying changes
    // nothing.
    trap.damage = ValuePackage::Freeze(damageStat);
    trap.knockbackForce = knockbackForce;
    trap.aoeRadius = aoeRadius;
}

} // namespace glimmets
