#pragma once

#include "engine/core/Clock.h"
#include "game/Texts.h"
#include "game/profile/ProfileData.h"

namespace glimmets
{

class BaseTileData;

struct DailyMissionsState
{
    bool Completed = false;
    bool Collected = false;
    /// Empty for a fresh state; absent when the saved one had none.
    OptionalText Date = "";
    /// How often a repeatable mission was done, as text.
    std::string NumCompleted = "0";
};

/// One day's progress in the daily missions. It starts afresh when it is loaded on another day, so a game that runs
/// past midnight keeps its day. A mission that was never added throws.
class DailyMissionsProfileData : public XmlProfileData
{
public:
    static constexpr const char* INSTANCE_ID = "DailyMissions";
    static constexpr const char* COLLECTED_META = "collectedMeta";

    static void Describe(Type<DailyMissionsProfileData>& type);

    const OrderedMap<std::string, DailyMissionsState>& GetDailyMissions() const { return dailyMissions; }
    bool CollectedMeta() const { return collectedMeta; }

    void IncrementCampaignWins() { Increment(campaignBattlesCompleted); }
    void IncrementGuildEventWins() { Increment(guildEventBattlesCompleted); }
    void IncrementTowerEventWins() { Increment(towerEventLevelsCompleted); }
    /// On tiles of that one's kind.
    int GetBattleWins(const BaseTileData* tile) const;

    void AddMissionToDailyMissionsList(const std::string& missionId);
    bool IsDailyMissionStateCompleted(const std::string& id) const { return dailyMissions.at(id).Completed; }
    bool IsDailyMissionStateCollected(const std::string& id) const { return dailyMissions.at(id).Collected; }
    const std::string& GetNumberOfTimesMissionCompleted(const std::string& id) const
    {
        return dailyMissions.at(id).NumCompleted;
    }
    void SetDailyMissionStateCompleted(const std::string& id) { Change(id).Completed = true; }
    void SetDailyMissionStateCollected(const std::string& id) { Change(id).Collected = true; }
    void SetDailyMissionDateCompleted(const std::string& id, DateTime date) { Change(id).Date = date.ToString(); }
    void SetNumberOfTimesCompleted(const std::string& id, const std::string& count) { Change(id).NumCompleted = count; }

    void LoadFromXML(const XmlNode& node) override;
    XmlNode WriteToXML() override;

private:
    void Increment(int& counter);
    DailyMissionsState& Change(const std::string& missionId);
    void CheckForDay();
    void ResetDailyMissionData();

    /// The local date that all of this belongs to.
    DateTime day = Clock::Today();
    bool collectedMeta = false;
    int campaignBattlesCompleted = 0;
    int guildEventBattlesCompleted = 0;
    int towerEventLevelsCompleted = 0;
    OrderedMap<std::string, DailyMissionsState> dailyMissions;
};

} // namespace glimmets
