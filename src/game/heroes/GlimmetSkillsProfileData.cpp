/*
 * Stores levels only for abilities that were upgraded; one that is missing from the list stands at
 * the default level. Lookups go through TryGetAbilityByName, and LevelUpAbility is what adds
 * entries here.
 */
#include "game/heroes/GlimmetSkillsProfileData.h"

#include "game/net/NetworkManager.h"
#include "game/social/pvp/PvpSquadProfileData.h"

namespace glimmets
{

REGISTER_TYPE(GlimmetSkillsProfileData, ProfileData);

void SkillData::Describe(Type<SkillData>& type)
{
    type.Field("Name", &SkillData::Name);
    type.Field("Level", &SkillData::Level);
}

void SkillsListData::Describe(Type<SkillsListData>& type)
{
    type.Field("Skills", &SkillsListData::Skills);
}

const SkillData* GlimmetSkillsProfileData::TryGetAbilityByName(const std::string& behaviourName) const
{
    const auto found = std::ranges::find(Data().Skills, behaviourName, &SkillData::Name);
    // Points into the list, so it may dangle once LevelUpAbility adds an entry.
    return found == Data().Skills.end() ? nullptr : &*found;
}

int GlimmetSkillsProfileData::GetAbilityLevel(const std::string& behaviourName) const
{
    const SkillData* skill = TryGetAbilityByName(behaviourName);
    return skill ? skill->Level : DefaultLevel;
}

OrderedMap<std::string, int> GlimmetSkillsProfileData::GetUpgradedSkillLevels() const
{
    OrderedMap<std::string, int> levels;
    for (const SkillData& skill : Data().Skills)
        levels.Add(skill.Name, skill.Level);
    return levels;
}

void GlimmetSkillsProfileData::LevelUpAbility(const std::string& behaviourName)
{
    // A first upgrade adds the entry at 0 and the next step raises it to 1. The entry is searched
    // for again because adding may move the list.
    if (!TryGetAbilityByName(behaviourName))
        Data().Skills.push_back({behaviourName, DefaultLevel});
    ++std::ranges::find(Data().Skills, behaviourName, &SkillData::Name)->Level;
    // Marked before the save is asked for, so that the save can take in the change.
    MarkAsChanged();
    NetworkManager::BackgroundSavePlayer();
    PvpSquadProfileDataManager::UpdateHeroForPvpSquads(HeroTag());
}

} // namespace glimmets
