// Whoever runs into a spike pillar loses a share of their health and is thrown straight back, off their predicted path.
#include "engine/physics/Rigidbody.h"
#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/physics/ActorPhysics.h"

namespace glimmets
{

class SpikePillarBehaviourDataComponent;

class SpikePillarBehaviourAttributeSet : public AttributeSet<SpikePillarBehaviourDataComponent>
{
public:
    // Used directly as a speed by StopAndKnockback, so the target's mass plays no part.
    float knockbackForce = 0;
    std::shared_ptr<ValuePackage> damageStat;

private:
    void Map(const XmlFields& xml) override
    {
        xml.Required("knockbackForce", knockbackForce);
        xml.Child("Damage", damageStat);
    }
};

class SpikePillarBehaviourDataComponent : public XmlDataComponent<SpikePillarBehaviourAttributeSet>
{
};

class SpikePillarBehaviour : public DataAttachedBehaviourBase<SpikePillarBehaviourDataComponent>
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollisionEnter>(); }

    void OnExecute(const ActorEvent& event) override
    {
        const Handle<Actor> other = event.As<CollisionPayload>().TryGetCollidedActor();
        // Obstacles, projectiles and objects without an actor strike the pillar without effect.
        if (!other || !ActorUtils::IsActorGlimmet(other))
            return;
        // The attribute makes the stat a share of the target's health and not a fixed number of
        // points.
        ActionQueue(*this).DealDamage({other}, Damage::Type::Physical, DataSet().Xml().damageStat).damageAttributes =
            Damage::Attributes::PercentOfTargetHealth;
        StopAndKnockback(*other);
    }

    void StopAndKnockback(const Actor& target) const
    {
        // Points from the pillar's centre to the target's, so the throw depends on where the
        // target stands and not on the direction it came from.
        const Vector3 away = target.GetTransform().Position() - MyActor()->GetTransform().Position();
        // Must be stopped as well, or the path could go on steering the body against the throw.
        target.GetComponent<ActorPhysics>()->StopFollowingPredictedPath();
        // The old velocity is replaced, not added to, and normalising removes the distance. With a
        // force of 8, a target due east of the pillar leaves eastward at 8, however fast it
        // arrived.
        target.GetComponent<Rigidbody>()->SetVelocity(away.Normalized() * DataSet().Xml().knockbackForce);
    }
};

REGISTER_TYPE(SpikePillarBehaviourAttributeSet);
REGISTER_TYPE(SpikePillarBehaviourDataComponent);
REGISTER_TYPE(SpikePillarBehaviour);

} // namespace glimmets
