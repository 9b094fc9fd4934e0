/*
 * Loads an actor's planning data from XML and adapts it to the actor's present level.
 * AIAttributeSet holds the authored proficiencies for each ability slot; OnInitialize turns them
 * into the levelled lists that GetAbilityProficiencies hands out. The profile is looked up
 * separately in OnLoad.
 */
#include "game/aiming/ai/AIDataComponent.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/data/EngineDatabaseItem.h"

namespace glimmets
{

REGISTER_TYPE(AIAttributeSet);
REGISTER_TYPE(AIDataComponent);

void AIAttributeSet::Map(const XmlFields& xml)
{
    xml.Optional("profileID", profileID);
    if (xml.IsReading())
        ReadProficiencies(xml.Node());
    else
        WriteProficiencies(xml.Node());
}

void AIAttributeSet::ReadProficiencies(const XmlNode& node)
{
    abilityProficiencies.clear();
    for (const XmlNode& ability : node.Elements("AbilityAI"))
    {
        // A slot without any Proficiency elements still gets an empty list. WriteProficiencies
        // skips such lists, so they do not survive a round trip.
        Proficiencies& list = abilityProficiencies.Add(XMLUtils::ParseRequired<AbilitySlot>(ability, "slot"), {});
        for (const XmlNode& proficiency : ability.Elements("Proficiency"))
            list.push_back(std::make_shared<Proficiency>(proficiency));
    }
}

void AIAttributeSet::WriteProficiencies(const XmlNode& node) const
{
    for (const auto& [slot, list] : abilityProficiencies)
    {
        if (list.empty())
            continue;
        const XmlNode ability = node.AppendElement("AbilityAI");
        XMLUtils::Write(ability, "slot", slot);
        for (const auto& proficiency : list)
            proficiency->ToXml(ability.AppendElement("Proficiency"));
    }
}

Proficiencies AIDataComponent::GetAbilityProficiencies(AbilitySlot slot) const
{
    // A slot that was never filled yields an empty list rather than an error, so callers need not
    // check for the ability first.
    const auto found = dynamicAbilityProficiencies.find(slot);
    return found == dynamicAbilityProficiencies.end() ? Proficiencies() : found->second;
}

void AIDataComponent::OnLoad()
{
    // An empty id leaves the profile unset, while an id that the database does not know throws.
    if (!Xml().ProfileID().empty())
        profile = EngineDatabaseItem<ActorAIProfileDatabaseItem>::GetData()->GetProfile(Xml().ProfileID());
}

void AIDataComponent::OnInitialize()
{
    // Built afresh each time; without this, initialising again would append every proficiency a
    // second time.
    dynamicAbilityProficiencies.clear();
    const DataCollection& data = MyActor()->Data();
    const auto* inventory = data.TryGet<AbilityInventoryDataComponent>();
    if (!inventory)
        return;
    const int heroLevel = data.Get<LevelDataComponent>().CurrentLevel();
    for (const auto& [slot, list] : Xml().GetAbilityProficiencies())
    {
        const Handle<IAbilityDataComponent> ability = inventory->GetAbilityDataForSlot(slot);
        if (!ability)
            continue;
        const auto leveled = ability.As<ILeveledAbilityDataComponent>();
        // An ability without a level of its own counts as being at the hero's. For a hero at level
        // 10, an ability at level 4 is built with 10 and 4, an unlevelled one with 10 and 10.
        for (const auto& proficiency : list)
            dynamicAbilityProficiencies[slot].push_back(ProficiencyFactory::BuildProficiency(
                *proficiency, heroLevel, leveled ? leveled->AbilityLevel() : heroLevel));
    }
}

} // namespace glimmets
