// The upgrade level of each of a hero's abilities, by the name of the ability's behaviour class. The player's heroes
// read theirs live from their record; an opponent's are fixed.
#pragma once

#include "game/actors/core/DataComponent.h"

namespace glimmets
{

// What an actor reads of its hero's saved skills.
class IAbilityLevels
{
public:
    virtual ~IAbilityLevels() = default;
    virtual int GetAbilityLevel(const std::string& behaviourName) const = 0;
};

class AbilityLevelDataComponent : public DataComponent
{
public:
    using LevelMap = std::map<std::string, int>;

    void AssignAbilityLevels(std::shared_ptr<const IAbilityLevels> record);
    void AssignAbilityLevels(LevelMap levels);
    // 0 for an ability that was never upgraded.
    int GetAbilityLevel(const std::string& behaviourName) const;

private:
    void OnShutdown() override { AssignAbilityLevels(LevelMap()); }

    std::shared_ptr<const IAbilityLevels> profileData;
    LevelMap abilityLevels;
};

} // namespace glimmets
