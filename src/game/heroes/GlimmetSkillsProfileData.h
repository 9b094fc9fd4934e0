#pragma once

#include "game/abilities/slots/AbilityLevelDataComponent.h"
#include "game/profile/ProfileData.h"

namespace glimmets
{

struct SkillData
{
    static void Describe(Type<SkillData>& type);

    /// The ability's class name.
    std::string Name;
    /// How many upgrades were bought.
    int Level = 0;
};

struct SkillsListData
{
    static void Describe(Type<SkillsListData>& type);

    std::vector<SkillData> Skills;
};

/// The levels of one hero's upgraded abilities.
class GlimmetSkillsProfileData : public JsonProfileData<SkillsListData>, public IAbilityLevels
{
public:
    static constexpr int DefaultLevel = 0;

    const std::string& HeroTag() const { return InstanceId(); }
    /// Null for an ability that was never upgraded.
    const SkillData* TryGetAbilityByName(const std::string& behaviourName) const;
    int GetAbilityLevel(const std::string& behaviourName) const override;
    OrderedMap<std::string, int> GetUpgradedSkillLevels() const;
    /// Free of charge, and saved at once. Players buy their upgrades through the `AbilityService`.
    void LevelUpAbility(const std::string& behaviourName);

private:
    SkillsListData ConstructDefaultData() override { return {}; }
};

} // namespace glimmets
