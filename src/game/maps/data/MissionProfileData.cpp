#include "game/maps/data/MissionProfileData.h"

namespace glimmets
{

REGISTER_TYPE(MissionProfileData, ProfileData);
REGISTER_TYPE(TowerEventMissionProfileData, MissionProfileData);

void MissionStats::Describe(Type<MissionStats>& type)
{
    type.Field("Attempts", &MissionStats::Attempts);
    type.Field("Wins", &MissionStats::Wins);
    type.Field("Losses", &MissionStats::Losses);
    type.Field("Surrenders", &MissionStats::Surrenders);
    type.Field("StarsEarned", &MissionStats::StarsEarned);
}

void MissionProfileData::EarnStars(const StarStatus& starsEarned)
{
    StarStatus stars = GetStarStatus();
    std::ranges::transform(stars.StarsCompleted, starsEarned.StarsCompleted, stars.StarsCompleted.begin(),
                           std::logical_or{});
    // The win that earned them marks the record, so stars alone never make a save of their own.
    Data().StarsEarned = stars;
}

void MissionProfileData::ResetToZero()
{
    Data() = {.StarsEarned = StarStatus::None};
    MarkAsChanged();
}

void MissionProfileData::Increment(int& counter)
{
    ++counter;
    MarkAsChanged();
}

} // namespace glimmets
