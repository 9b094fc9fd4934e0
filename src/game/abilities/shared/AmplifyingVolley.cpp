/*
 * Reads a volley's damage and amplification values, turns them into texts, and applies them to
 * each target that a relay reports back. The relays themselves are sent by the base class.
 */
#include "game/abilities/shared/AmplifyingVolley.h"

#include "game/actors/status/StatModifierStatusEffects.h"

namespace glimmets
{

void AmplifyingVolleyAttributeSet::Map(const XmlFields& xml)
{
    TriggeredAbilityAttributeSet::Map(xml);
    xml.Required("damageAmplificationDuration", damageAmplificationDuration);
    xml.Child("Damage", damageData);
    xml.Child("DamageAmplificationAccuracy", damageAmplificationAccuracyData);
    xml.Child("DamageAmplificationMultiplier", damageAmplificationMultiplierData);
}

std::string AmplifyingVolleyData::AmplificationText() const
{
    // The stored value is a whole factor, so 1 comes off to leave the gain: 1.25 gives 0.25.
    return AbilityValueToDisplayString(DataValue(Volley().damageAmplificationMultiplierData) - 1, true);
}

ILeveledAbilityDataComponent::Texts AmplifyingVolleyData::UpgradeValues(int level) const
{
    return {WholeGain(level, Volley().damageData), PercentGain(level, Volley().damageAmplificationAccuracyData),
            PercentGain(level, Volley().damageAmplificationMultiplierData)};
}

void AmplifyingVolleyAbility::OnProxy(const ProxyPayload& report)
{
    // The cast is unchecked, so the ability has to be paired with a set derived from
    // AmplifyingVolleyAttributeSet.
    const auto& volley = static_cast<const AmplifyingVolleyAttributeSet&>(AbilityDataSet().AbilityXml());
    Queue().DealDamage({report.targetActor}, Damage::Type::Physical, Stat(volley.damageData));
    // The factor and the accuracy are leveled stats, while the duration is the same at each level.
    Queue().TryStatusEffect(
        report.targetActor,
        std::make_shared<DamageAmplificationStatusEffect>(Stat(volley.damageAmplificationMultiplierData)),
        volley.damageAmplificationDuration, Stat(volley.damageAmplificationAccuracyData));
}

} // namespace glimmets
