/*
 * Works out what the skills panel shows for a skill: its upgrade state, its name and its
 * description at a given level. The state comes from the hero's record and the upgrade cost table,
 * the description from the actor's own abilities.
 */
#include "game/heroes/skills/HeroSkillsPanelUtil.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/tables/AbilityUpgradeCostDatabaseItem.h"

namespace glimmets::HeroSkillsPanelUtil
{

EState DetermineState(const GlimmetLevelProfileData& hero, const HeroSkillData* skill)
{
    if (!skill)
        return EState::LockedByError;
    if (hero.EvoLevel() < skill->AttributeSet->evoRequirement)
        return EState::LockedByEvoLevel;
    // Comes before the comparison with the hero's level, so a skill at the table's maximum counts
    // as fully upgraded whatever that level is.
    if (skill->Level >= Database::Instance().GetItem<AbilityUpgradeCostDatabaseItem>().MaxLevel())
        return EState::IsFullyUpgraded;
    // The hero's level caps the skill: for a hero at level 10, a skill at 9 can go up and one at
    // 10 has to wait.
    return skill->Level < hero.Level() ? EState::HasUpgradeAvailable : EState::IsAtCurrentMaxLevel;
}

std::string GetLocalizedName(const HeroSkillData& skill)
{
    return LocalizeUtils::GetString(skill.AttributeSet->NameKey());
}

OptionalText GetLocalizedDescriptionAtLevel(const Actor& actor, const HeroSkillData& skill, int level)
{
    for (const auto& ability : actor.Data().Get<AbilityInventoryDataComponent>().AbilityDataList())
    {
        const auto leveled = ability.As<ILeveledAbilityDataComponent>();
        // Abilities without levels fail the cast and are passed over. If none matches the skill's
        // name, the result is empty.
        if (leveled && leveled->AbilityXml().AbilityClassName() == skill.Name)
            return level == skill.Level ? leveled->GetAbilityDescription()
                                        : leveled->GetAbilityUpgradeDescription(level);
    }
    return std::nullopt;
}

} // namespace glimmets::HeroSkillsPanelUtil
