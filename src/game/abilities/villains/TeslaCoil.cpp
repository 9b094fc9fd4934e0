/*
 * Implements the coil's three abilities. The default one answers a launch by striking the enemies
 * in range, the passive one tries to curse an enemy that collides with the coil, and the triggered
 * one strikes enemies without a range limit. Their tuning values are read from XML by the
 * attribute sets, and their effects and damage go through the ability's queue. The default
 * component's range query serves both the strike and HasEnemiesInRange.
 */
#include "game/abilities/villains/TeslaCoil.h"

#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/status/HealthStatusEffects.h"

namespace glimmets
{

// Searches afresh at each call and keeps nothing, so HasEnemiesInRange and a later strike can see
// different enemies.
ActorList TeslaCoilDefaultDataComponent::EnemiesInRange() const
{
    return ActorUtils::GetEnemiesInRangeOf(MyActor(), Xml().LaunchData().range);
}

class TeslaCoilDefaultAbility : public DefaultAbilityBehaviourBase<TeslaCoilDefaultDataComponent>
{
    // The launch event itself sets off the strike; nothing here moves the coil. With nobody in
    // range, nothing is queued.
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::LaunchActor>(); }

    void OnExecute(const ActorEvent&) override
    {
        for (const Handle<Actor>& enemy : DataSet().EnemiesInRange())
        {
            // The element is the enemy's, not the coil's, and goes to both effects.
            const std::string& element = enemy->Data().Get<ElementDataComponent>().GetElement();
            PlayZapVFX(*enemy, element);
            PlayZapImpactVFX(enemy, element);
            Queue().DealDamage({enemy}, Damage::Type::Physical, DataSet().DamageAbilityStat());
        }
    }

    void PlayZapVFX(const Actor& enemy, const std::string& element)
    {
        auto& zap = Queue().PlayVfxOn<PlayScaledVFXAction>(MyActor(), VFXTagAbility::Attack, VFXAbilitySlot::Default);
        // The direction runs from the enemy to the coil: with the coil at the origin and the enemy
        // at x = 3, it is -x.
        zap.vfxRotation = Quaternion::LookRotation(Position() - enemy.GetTransform().Position());
        zap.element = element;
        // The scale is the full range, whatever the enemy's distance: at range 6, an enemy 2 away
        // still gets 6.
        zap.scale = Xml().LaunchData().range;
    }

    void PlayZapImpactVFX(const Handle<Actor>& enemy, const std::string& element)
    {
        PlayVFXAction& impact = Queue().PlayVfxOn(enemy, VFXTagAbility::AttackImpact, VFXAbilitySlot::Default);
        impact.element = element;
        // A model may be missing or have no head; the effect then keeps the target that PlayVfxOn
        // gave it.
        if (const ActorModel* model = enemy->Data().Get<AppearanceDataComponent>().Model(); model && model->Head())
            impact.target = model->HeadTransform();
    }
};

REGISTER_ABILITY(TeslaCoilDefault);

class TeslaCoilPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    int curseTurnDuration = 0;
    LeveledStat curseAccuracyData;
    LeveledStat curseHealingReductionData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("curseTurnDuration", curseTurnDuration);
        xml.Child("CurseAccuracy", curseAccuracyData);
        xml.Child("CurseHealingReduction", curseHealingReductionData);
    }
};

class TeslaCoilPassiveDataComponent : public PassiveAbilityDataComponent<TeslaCoilPassiveAttributeSet>
{
};

class TeslaCoilPassiveAbility : public PassiveAbilityBase<TeslaCoilPassiveDataComponent>
{
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollisionEnter>(); }

    void OnExecute(const ActorEvent& event) override
    {
        // A collision with something that is no actor gives an empty handle and ends here. Each
        // accepted collision makes a new curse effect and a new attempt with its own accuracy.
        const Handle<Actor> other = event.As<CollisionPayload>().TryGetCollidedActor();
        if (other && ActorUtils::IsActorAnEnemyOf(MyActor(), other))
            Queue().TryStatusEffect(other, std::make_shared<CurseStatusEffect>(Stat(Xml().curseHealingReductionData)),
                                    Xml().curseTurnDuration, Stat(Xml().curseAccuracyData));
    }
};

REGISTER_ABILITY(TeslaCoilPassive);

class TeslaCoilTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    LeveledStat damageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Child("Damage", damageData);
    }
};

class TeslaCoilTriggeredDataComponent : public TriggeredAbilityDataComponent<TeslaCoilTriggeredAttributeSet>
{
};

class TeslaCoilTriggeredAbility : public TriggeredAbilityBehaviourBase<TeslaCoilTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        // Each enemy gets its own effect and damage action; with no enemies the ability queues
        // nothing.
        for (const Handle<Actor>& enemy : ActorUtils::GetEnemyActors(MyActor()))
        {
            Queue().PlayVfxOn(enemy, VFXTagAbility::AttackImpact, VFXAbilitySlot::PrimaryTriggered);
            Queue().DealDamage({enemy}, Damage::Type::Physical, Stat(Xml().damageData));
        }
    }
};

REGISTER_ABILITY(TeslaCoilTriggered);

} // namespace glimmets
