/*
 * Reads and writes stat modifiers grouped by evolution level, and puts those an actor has reached
 * on its StatDataComponent when it initializes. The prediction for the next level looks at that
 * one level alone, since the earlier ones are already part of the stat's current value.
 */
#include "game/actors/stats/EvoStatModifiersDataComponent.h"

#include "game/actors/core/Actor.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"

namespace glimmets
{

REGISTER_TYPE(EvoStatModifierAttributeSet);
REGISTER_TYPE(EvoStatModifiersDataComponent);

void EvoStatModifierAttributeSet::Map(const XmlFields& xml)
{
    if (!xml.IsReading())
    {
        for (const auto& [level, modifiers] : modifiersByLevel)
        {
            const XmlNode upgrade = xml.Node().AppendElement("EvoUpgrade");
            XMLUtils::Write(upgrade, "level", level);
            for (const auto& modifier : modifiers)
                modifier->ToXml(upgrade.AppendElement("Modifier"));
        }
        return;
    }
    for (const XmlNode& upgrade : xml.Node().Elements("EvoUpgrade"))
    {
        // try_emplace leaves an existing level alone and reports it, so a repeated level is an
        // error and not a silent merge.
        const auto [entry, isNew] = modifiersByLevel.try_emplace(XMLUtils::ParseRequired<int>(upgrade, "level"));
        if (!isNew)
            throw ArgumentError(upgrade.Location() + " repeats a level");
        for (const XmlNode& modifier : upgrade.Elements("Modifier"))
            entry->second.push_back(StatModifier::BuildModifier(modifier));
    }
}

StatModifiers EvoStatModifierAttributeSet::GetAllStatModifiersForEvoLevel(int evoLevel) const
{
    StatModifiers all;
    // With upgrades at 1, 2 and 3, evolution level 2 gives those of 1 and 2. Pointers are copied,
    // so the result shares its modifiers with the table.
    for (const auto& [level, modifiers] : modifiersByLevel)
        if (level <= evoLevel)
            all.insert(all.end(), modifiers.begin(), modifiers.end());
    return all;
}

std::shared_ptr<StatModifier> EvoStatModifierAttributeSet::TryGetModifierForStatAtEvoLevel(StatType stat,
                                                                                           int evoLevel) const
{
    // A missing level is an error, while a level that leaves this stat alone gives null. A
    // prediction must therefore not be asked for at the highest level listed.
    if (!modifiersByLevel.contains(evoLevel))
        throw KeyNotFoundError(fmt::format("{} has no upgrade for evolution level {}", FileName(), evoLevel));
    for (const auto& modifier : modifiersByLevel.at(evoLevel))
        if (modifier->applicableStat == stat)
            return modifier;
    return nullptr;
}

int EvoStatModifiersDataComponent::EvoLevel() const
{
    return MyActor()->Data().Get<EvoLevelDataComponent>().EvoLevel();
}

// Calling this twice in one life would count each upgrade twice, as AddModifier does not look for
// duplicates. StatDataComponent clears them at shutdown.
void EvoStatModifiersDataComponent::ApplyAllEvoStatModifiers()
{
    auto& stats = MyActor()->Data().Get<StatDataComponent>();
    for (const auto& modifier : Xml().GetAllStatModifiersForEvoLevel(EvoLevel()))
        stats.AddModifier(modifier);
}

float EvoStatModifiersDataComponent::PredictPercentageStatForNextEvo(StatType stat) const
{
    const auto& stats = MyActor()->Data().Get<StatDataComponent>();
    const auto next = Xml().TryGetModifierForStatAtEvoLevel(stat, EvoLevel() + 1);
    return next ? stats.PredictStatWithModifierValue(*next) : stats.GetStatValue(stat);
}

} // namespace glimmets
