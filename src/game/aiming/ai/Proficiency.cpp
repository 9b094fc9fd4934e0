/*
 * Rates how well an ability's proficiencies answer a concern. The base value comes from a table
 * loaded from XML, keyed by concern and then by proficiency. Some kinds override the lookup to
 * take account of the target's element or status effects, or the actor's health.
 * ProficiencyFactory picks the kind from the tag and scales the weight by level, and Plan
 * multiplies effectiveness and weight into its score.
 */
#include "game/aiming/ai/Proficiency.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/CombatCalculatorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/status/ProtectiveStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/actors/units/ZoneDataComponent.h"
#include "game/aiming/ai/AITuningData.h"
#include "game/foundation/XMLUtils.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(AISolutionDatabaseItem, "Data/Database/XML/AISolutionData.xml");

Proficiency::Proficiency(const XmlNode& node)
    : Proficiency(XMLUtils::ParseRequired<ProficiencyType>(node, "tag"), XMLUtils::ParseRequired<float>(node, "weight"))
{
}

void Proficiency::ToXml(const XmlNode& element) const
{
    // Uses the same two names that the XML constructor reads, so change them together.
    XMLUtils::Write(element, "tag", tag);
    XMLUtils::Write(element, "weight", weight);
}

float Proficiency::GetEffectivenessForConcern(Actor&, const Concern& concern,
                                              const AISolutionDatabaseItem& solutionData) const
{
    return solutionData.GetProficiencyEffectivenessForConcern(concern.type, tag);
}

float DynamicProficiency::CalculateDynamicWeight(int heroLevel, int abilityLevel, float baseWeight)
{
    // Only the tuned share depends on level. With a share of 0.5, ability level 4 and hero level
    // 9, the factor is 0.5 + 0.5 * 5 / 10 = 0.75, while equal levels give the full base weight.
    // The casts keep the division from being done in integers.
    const float share = AITuningData::Get().AbilityLevelWeight();
    return (1 - share + share * static_cast<float>(abilityLevel + 1) / static_cast<float>(heroLevel + 1)) * baseWeight;
}

float DamageProficiency::GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                                    const AISolutionDatabaseItem& solutionData) const
{
    const float effectiveness = Proficiency::GetEffectivenessForConcern(actor, concern, solutionData);
    // Crates, zones and the like take the plain table value, as the element multiplier is applied
    // only between an actor and a glimmet.
    if (!ActorUtils::IsActorGlimmet(*concern.origin))
        return effectiveness;
    return effectiveness * CombatCalculatorUtils::GetElementMultiplier(actor, *concern.origin);
}

float DebuffProficiency::GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                                    const AISolutionDatabaseItem& solutionData) const
{
    // The origin may be an actor without status effects, in which case the table decides. A 0 here
    // removes this proficiency's part of the score, while the others in the same solution still
    // count.
    const StatusEffectCollection* effects = concern.origin->StatusEffects();
    if (effects &&
        (effects->HasStatusEffect<DebuffImmunityStatusEffect>() || effects->HasStatusEffect<GraceStatusEffect>()))
        return 0;
    return Proficiency::GetEffectivenessForConcern(actor, concern, solutionData);
}

float HealingProficiency::GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                                     const AISolutionDatabaseItem& solutionData) const
{
    const StatusEffectCollection* effects = concern.origin->StatusEffects();
    // Tested by attribute and not by type, so any effect marked as reducing healing rules it out,
    // however small the reduction.
    if (effects && effects->ActorHasStatusEffectWithAttributes(EStatusEffectAttributes::reducesHealing))
        return 0;
    return Proficiency::GetEffectivenessForConcern(actor, concern, solutionData);
}

float RepositionProficiency::GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                                        const AISolutionDatabaseItem& solutionData) const
{
    if (concern.type != ConcernType::Zone)
        return Proficiency::GetEffectivenessForConcern(actor, concern, solutionData);
    // For zones the table is not consulted. An actor at 0.3 health rates a vantage zone 0.3 and
    // any other zone 0.7.
    const float health = actor.Data().Get<HealthDataComponent>().PercentRemaining();
    return concern.origin->Data().Get<ZoneDataComponent>().type == ZoneType::Vantage ? health : 1 - health;
}

std::shared_ptr<const Proficiency> ProficiencyFactory::BuildProficiency(const Proficiency& baseProficiency,
                                                                        int heroLevel, int abilityLevel)
{
    // Only the tag and weight of the base are carried over. Pass the unscaled base, because the
    // level factor is applied again on each build: 0.75 twice would leave 0.5625. Tags without a
    // case of their own are scaled too, but keep the table's effectiveness.
    switch (baseProficiency.Tag())
    {
    case ProficiencyType::Damage:
        return std::make_shared<DamageProficiency>(baseProficiency, heroLevel, abilityLevel);
    case ProficiencyType::Healing:
        return std::make_shared<HealingProficiency>(baseProficiency, heroLevel, abilityLevel);
    case ProficiencyType::Debuff:
        return std::make_shared<DebuffProficiency>(baseProficiency, heroLevel, abilityLevel);
    default:
        return std::make_shared<DynamicProficiency>(baseProficiency, heroLevel, abilityLevel);
    }
}

float AISolutionDatabaseItem::GetProficiencyEffectivenessForConcern(ConcernType concernType,
                                                                    ProficiencyType proficiencyTag) const
{
    const float* effectiveness = concernToProficiencyData.at(concernType).Find(proficiencyTag);
    return effectiveness ? *effectiveness : 0;
}

void AISolutionDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& concern : node.Elements("Concern"))
    {
        // Must stay a reference, since the loop below fills the inner map in place.
        auto& solutions = concernToProficiencyData.Add(XMLUtils::ParseRequired<ConcernType>(concern, "type"), {});
        for (const XmlNode& solution : concern.Elements("Solution"))
        {
            // The same format as an ability's proficiency is reused here, but the weight read is
            // the effectiveness against this concern.
            const Proficiency proficiency(solution);
            solutions.Add(proficiency.Tag(), proficiency.Weight());
        }
    }
}

} // namespace glimmets
