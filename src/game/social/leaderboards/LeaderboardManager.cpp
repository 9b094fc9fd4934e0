/*
 * Turns the `endTime` text of a JSON asset into the stored stop time, which stays as it was if
 * either step yields nothing.
 */
#include "game/social/leaderboards/LeaderboardManager.h"

#include "game/assets/VAMUtil.h"

namespace glimmets
{

void LeaderboardDTO::Describe(Type<LeaderboardDTO>& type)
{
    type.Field("endTime", &LeaderboardDTO::endTime);
}

void LeaderboardManager::SetEventStopTime()
{
    if (const auto schedule = VAMUtil::GetAssetFromJson<LeaderboardDTO>(LeaderboardScheduleJson))
        eventStopTime = DateTime::TryParse(schedule->endTime).value_or(eventStopTime);
}

} // namespace glimmets
