#include "game/actors/units/ProgressDataComponents.h"

namespace glimmets
{

REGISTER_TYPE(LevelDataComponent);
REGISTER_TYPE(EvoLevelAttributeSet);
REGISTER_TYPE(EvoLevelDataComponent);
REGISTER_TYPE(StarRatingDataComponent);

void LevelDataComponent::AssignLevel(int fixedLevel)
{
    profileData = nullptr;
    level = fixedLevel;
}

void EvoLevelDataComponent::AssignEvoLevel(int fixedLevel)
{
    profileData = nullptr;
    evoLevel = fixedLevel;
}

int StarRatingDataComponent::CurrentStarRating() const
{
    if (profileData)
        return profileData->StarRating();
    // TODO(wire): without a fixed rating, BaseStarRating from StarRatingDatabaseItem
    return starRating >= 0 ? starRating : 1;
}

void StarRatingDataComponent::AssignStarRating(int fixedRating)
{
    profileData = nullptr;
    starRating = fixedRating;
}

} // namespace glimmets
