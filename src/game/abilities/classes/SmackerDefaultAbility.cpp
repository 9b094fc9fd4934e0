// A smacker's attack is its own body.
#include "game/abilities/bases/AbilityBehaviour.h"
#include "game/abilities/reactions/LaunchReactions.h"

namespace glimmets
{

class SmackerDefaultAttributeSet : public DefaultAbilityAttributeSet
{
    std::optional<ShotCalculatorType> ShotCalculator() const override { return ShotCalculatorType::Smacker; }
};

class SmackerDefaultDataComponent : public DefaultAbilityDataComponent<SmackerDefaultAttributeSet>
{
};

class SmackerDefaultAbility : public DefaultAbilityBehaviourBase<SmackerDefaultDataComponent>
{
    void BuildReactions() override
    {
        AddReaction<LaunchReaction>();
        // Contact deals the ability's main damage here, with no separate smack stat. The modifiers
        // are passed as a delegate, so they can be collected at the time of a hit and not when the
        // reactions are built. The delegate points at the data set, which must outlive the
        // reaction.
        AddReaction<SmackDamageReaction>(
            DataSet().DamageAbilityStat(), Xml().damageType,
            Delegate<CombatModifiers()>(&DataSet(), &SmackerDefaultDataComponent::CollectExternalDamageModifiers));
    }
};

REGISTER_ABILITY(SmackerDefault);

} // namespace glimmets
