// What the screens and hints say about a hero's skill.
#pragma once

#include "game/Texts.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/skills/HeroSkillData.h"

namespace glimmets::HeroSkillsPanelUtil
{

enum class EState
{
    /// There is no skill in this place.
    LockedByError,
    LockedByEvoLevel,
    HasUpgradeAvailable,
    /// The hero must level up first.
    IsAtCurrentMaxLevel,
    IsFullyUpgraded
};

EState DetermineState(const GlimmetLevelProfileData& hero, const HeroSkillData* skill);
std::string GetLocalizedName(const HeroSkillData& skill);
/// For any level but the skill's own, what the upgrade to it adds. Absent when the actor lacks the skill.
OptionalText GetLocalizedDescriptionAtLevel(const Actor& actor, const HeroSkillData& skill, int level);

} // namespace glimmets::HeroSkillsPanelUtil
