// What each kind of power-up gives.
#include "game/abilities/actions/ActionQueue.h"
#include "game/abilities/powerups/PowerUp.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"

namespace glimmets
{

class PowerUpHealBehaviour : public PowerUpBehaviourBase
{
    void Grant(const Handle<Actor>& collector, StatPackage amount) override
    {
        // The amount counts as a percentage of the target's health, so the same pick-up restores
        // more to a hero with more health. The attribute is set on what Heal returns, after the
        // heal has been requested.
        ActionQueue(*this).Heal(collector, amount).healingAttributes = Healing::Attributes::PercentOfTargetHealth;
    }
};

// Shares the granting step among the kinds that give a status effect; a subclass only has to build
// the effect from the amount.
class PowerUpStatusEffectBehaviourBase : public PowerUpBehaviourBase
{
    virtual std::shared_ptr<StatusEffectBase> GetEffect(StatPackage amountPayload) const = 0;

    void Grant(const Handle<Actor>& collector, StatPackage amount) override
    {
        // The duration comes straight from the attribute set, so a higher power-up level
        // strengthens the effect without making it last longer.
        ActionQueue(*this).GiveStatusEffect(collector, GetEffect(amount), DataSet().Xml().duration);
    }
};

class PowerUpHealOTBehaviour : public PowerUpStatusEffectBehaviourBase
{
    std::shared_ptr<StatusEffectBase> GetEffect(StatPackage amountPayload) const override
    {
        return std::make_shared<HealOTStatusEffect>(amountPayload);
    }
};

// Raises a stat by a share of itself.
template <class Effect>
class StatPowerUpBehaviour : public PowerUpStatusEffectBehaviourBase
{
    // Effect must be constructible from an amount and a mode. HealOTStatusEffect is built from the
    // amount alone, which is why it has its own class.
    std::shared_ptr<StatusEffectBase> GetEffect(StatPackage amountPayload) const override
    {
        return std::make_shared<Effect>(amountPayload, StatModifierPackage::Mode::AddedPercentage);
    }
};

REGISTER_TYPE(PowerUpHealBehaviour);
REGISTER_TYPE(PowerUpHealOTBehaviour);
// Template instances are registered under an explicit name. Another stat needs just one more such
// line.
REGISTER_TYPE_AS("PowerUpAttackUpBehaviour", StatPowerUpBehaviour<AttackUpStatusEffect>);
REGISTER_TYPE_AS("PowerUpDefUpBehaviour", StatPowerUpBehaviour<DefenseUpStatusEffect>);
REGISTER_TYPE_AS("PowerUpCritChanceUpBehaviour", StatPowerUpBehaviour<CritChanceUpStatusEffect>);
REGISTER_TYPE_AS("PowerUpEffectPowerUpBehaviour", StatPowerUpBehaviour<EffectPowerUpStatusEffect>);

} // namespace glimmets
