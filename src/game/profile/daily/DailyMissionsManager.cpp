/*
 * Stands between the mission definitions, fetched from the database at each call, and the player's
 * record, to which questions and changes about completion are passed on.
 */
#include "game/profile/daily/DailyMissionsManager.h"

#include "game/data/Database.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"

namespace glimmets
{

const OrderedMap<std::string, DailyMissionsData::Mission>& DailyMissionsManager::Missions()
{
    return Database::Instance().GetItem<DailyMissionsData>().Missions();
}

// Missions already in the record keep their progress, so running this again only adds new ones.
// The data server has to be there by then.
void DailyMissionsManager::Initialize()
{
    for (const std::string& id : Missions().Keys())
        DailyMissionsProfileDataManager::Instance().AddDailyMissionToList(id);
}

bool DailyMissionsManager::IsDailyMissionComplete(const std::string& missionId) const
{
    return DailyMissionsProfileDataManager::Instance().isDailyMissionComplete(missionId);
}

void DailyMissionsManager::MissionComplete(const std::string& missionId)
{
    DailyMissionsProfileDataManager::Instance().SetDailyMissionCompleted(missionId);
}

} // namespace glimmets
