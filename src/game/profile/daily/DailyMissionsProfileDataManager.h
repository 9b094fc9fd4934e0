#pragma once

#include "game/foundation/SingletonBehavior.h"
#include "game/profile/daily/DailyMissionsProfileData.h"

namespace glimmets
{

/// Completes and collects the player's daily missions. Without a record it does nothing, and missions that are no
/// longer defined are neither listed nor counted.
class DailyMissionsProfileDataManager : public SpawningSingletonBehavior<DailyMissionsProfileDataManager>
{
public:
    using MissionIds = std::vector<std::string>;

    /// The hard currency for collecting every mission of the day.
    static constexpr int MetaReward = 10;

    std::shared_ptr<DailyMissionsProfileData> TryGetProfileData() const;
    /// Makes the record if need be.
    void AddDailyMissionToList(const std::string& missionId);

    MissionIds GetDailyMissionsList() const;
    MissionIds GetUnclaimedDailyMissionsList() const;
    MissionIds GetReadyToClaimDailyMissionsList() const;
    int getNumberOfTotalMissions() const { return Count(GetDailyMissionsList()); }
    int getCompletedMissionsCount() const;
    int GetNumberOfUnclaimedRewards() const { return Count(GetUnclaimedDailyMissionsList()); }
    int GetNumberOfReadyToClaimDailyMissions() const { return Count(GetReadyToClaimDailyMissionsList()); }

    void IncrementBattleWins(const BaseTileData* tile);
    int GetBattleWins(const BaseTileData* tile) const;

    bool isDailyMissionComplete(const std::string& missionId) const;
    bool isDailyMissionCollected(const std::string& missionId) const;
    void SetDailyMissionCompleted(const std::string& missionId);
    /// Gives the rewards of a completed mission, once.
    void SetDailyMissionCollected(const std::string& missionId);
    /// Completes a repeatable mission when the count reaches its goal.
    void IncreaseTimesMissionDone(const std::string& missionId);
    std::string GetTimesMissionDone(const std::string& missionId) const;

    bool IsMetaRewardCollected() const;
    bool IsMetaRewardReadyToBeCollected() const
    {
        return !IsMetaRewardCollected() && GetNumberOfUnclaimedRewards() == 0;
    }
    void SetMetaRewardCollected();

    /// Saves in the background as soon as the network hub is free.
    void SavePlayerData();

private:
    static int Count(const MissionIds& ids) { return static_cast<int>(ids.size()); }

    const DailyMissionsState* FindState(const std::string& missionId) const;
    MissionIds MissionsWhere(bool (*test)(const DailyMissionsState&)) const;
};

} // namespace glimmets
