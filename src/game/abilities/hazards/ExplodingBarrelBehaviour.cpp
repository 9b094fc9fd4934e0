// A barrel that blows up when it breaks. It throws back every hero and villain near it; those of its own element fly
// further, and the others are hurt and may be poisoned.
#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/status/HealthStatusEffects.h"

namespace glimmets
{

// Declared ahead because the attribute set names the data component as its template argument,
// while the data component needs the attribute set in turn.
class ExplodingBarrelBehaviourDataComponent;

class ExplodingBarrelBehaviourAttributeSet : public AttributeSet<ExplodingBarrelBehaviourDataComponent>
{
public:
    int poisonDuration = 0;
    float areaOfEffectRadius = 0;
    float areaOfEffectKnockBackForce = 0;
    // A fraction added to 1, so 0.5 means half as much force again.
    float elementBonusKnockBackForcePercent = 0;
    // Both damages are shares of the target's health.
    std::shared_ptr<ValuePackage> damageStat;
    std::shared_ptr<ValuePackage> poisonAccuracyStat;
    std::shared_ptr<ValuePackage> poisonDamageStat;

private:
    void Map(const XmlFields& xml) override
    {
        xml.Required("poisonDuration", poisonDuration);
        xml.Required("areaOfEffectRadius", areaOfEffectRadius);
        xml.Required("areaOfEffectKnockBackForce", areaOfEffectKnockBackForce);
        // May be missing, and then reads as 0; always written.
        xml.Required("elementBonusKnockBackForcePercent", elementBonusKnockBackForcePercent);
        xml.Child("Damage", damageStat);
        xml.Child("PoisonAccuracy", poisonAccuracyStat);
        xml.Child("PoisonDamage", poisonDamageStat);
    }
};

class ExplodingBarrelBehaviourDataComponent : public XmlDataComponent<ExplodingBarrelBehaviourAttributeSet>
{
};

class ExplodingBarrelBehaviour : public DataAttachedBehaviourBase<ExplodingBarrelBehaviourDataComponent>
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    // The barrel listens for its own death, so the blast follows however it was broken.
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ActorDeath>(); }

    void OnExecute(const ActorEvent&) override
    {
        const auto& tuning = DataSet().Xml();
        const ActionQueue queue(*this);
        const Vector3 position = MyActor()->GetTransform().Position();
        ActorList victims;
        // The search goes by distance alone, so the side that broke the barrel is caught as well.
        for (const Handle<Actor>& target : ActorUtils::GetGlimmetsInRangeOf(position, tuning.areaOfEffectRadius))
        {
            const bool spared = SharesElementWith(*target);
            // Sharing the barrel's element trades damage and poison for a longer throw. With a
            // force of 10 and a bonus of 0.5, a matching target is thrown with 15 and the others
            // with 10.
            const float boost = spared ? 1 + tuning.elementBonusKnockBackForcePercent : 1;
            queue.KnockBack(target, position, tuning.areaOfEffectKnockBackForce * boost);
            // Comes after the knock-back, which spared targets still receive, and before the
            // poison and the damage list, which they must not reach.
            if (spared)
                continue;
            // Poison is tried on each target separately and has its own accuracy, so it may take
            // on one and fail on another, while the damage below goes to both.
            queue.TryStatusEffect(target, std::make_shared<PoisonedStatusEffect>(tuning.poisonDamageStat, true),
                                  tuning.poisonDuration, tuning.poisonAccuracyStat);
            victims.push_back(target);
        }
        // Destructible obstacles join the list after the loop, so they are damaged but neither
        // thrown nor poisoned.
        std::ranges::copy(ActorUtils::GetDestructibleObstaclesWithinRadius(position, tuning.areaOfEffectRadius),
                          std::back_inserter(victims));
        // All victims share one damage action. The attribute set on it makes the stat count as a
        // share of each target's health: the same stat costs a target with 200 health twice as
        // much as one with 100.
        if (!victims.empty())
            queue.DealDamage(victims, Damage::Type::Physical, tuning.damageStat).damageAttributes =
                Damage::Attributes::PercentOfTargetHealth;
    }

    bool SharesElementWith(const Actor& target) const
    {
        // A barrel may have no element, and then nobody is spared. Targets are taken to have one.
        const auto* own = MyActor()->Data().TryGet<ElementDataComponent>();
        return own && own->GetElement() == target.Data().Get<ElementDataComponent>().GetElement();
    }
};

REGISTER_TYPE(ExplodingBarrelBehaviourAttributeSet);
REGISTER_TYPE(ExplodingBarrelBehaviourDataComponent);
REGISTER_TYPE(ExplodingBarrelBehaviour);

} // namespace glimmets
