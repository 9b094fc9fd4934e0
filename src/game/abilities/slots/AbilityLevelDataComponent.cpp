/*
 * Answers level lookups from one of two sources, a shared record or a map of its own; assigning
 * either one clears the other.
 */
#include "game/abilities/slots/AbilityLevelDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(AbilityLevelDataComponent);

void AbilityLevelDataComponent::AssignAbilityLevels(std::shared_ptr<const IAbilityLevels> record)
{
    profileData = std::move(record);
    abilityLevels.clear();
}

void AbilityLevelDataComponent::AssignAbilityLevels(LevelMap levels)
{
    // The record must go, because a lookup that finds one never reaches the map.
    profileData = nullptr;
    abilityLevels = std::move(levels);
}

int AbilityLevelDataComponent::GetAbilityLevel(const std::string& behaviourName) const
{
    if (profileData)
        return profileData->GetAbilityLevel(behaviourName);
    const auto found = abilityLevels.find(behaviourName);
    return found == abilityLevels.end() ? 0 : found->second;
}

} // namespace glimmets
