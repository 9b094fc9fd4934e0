#pragma once

#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/heroes/GlimmetSkillsProfileData.h"

namespace glimmets
{

/// One skill of one hero, as the screens show it.
struct HeroSkillData
{
    HeroSkillData(const LeveledAbilityAttributeSet& attributeSet, const GlimmetSkillsProfileData& skills)
        : Name(attributeSet.AbilityClassName()), Level(skills.GetAbilityLevel(Name)), AttributeSet(&attributeSet)
    {
    }

    /// Takes the level from the record that an upgrade has brought.
    void OnUpgraded(const GlimmetSkillsProfileData& skills) { Level = skills.GetAbilityLevel(Name); }

    std::string Name;
    int Level;
    const LeveledAbilityAttributeSet* AttributeSet;
};

} // namespace glimmets
