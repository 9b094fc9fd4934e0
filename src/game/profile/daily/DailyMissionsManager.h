/*
 * Answers questions about a mission by its id: what it asks and gives comes from the definitions,
 * whether it is complete from the player's record. It holds no data of its own, so the references
 * it returns lead into the database's item.
 */
#pragma once

#include "game/foundation/Singleton.h"
#include "game/profile/daily/DailyMissionsData.h"

namespace glimmets
{

/// The daily missions' definitions by id. An id without one throws.
class DailyMissionsManager : public Singleton<DailyMissionsManager>
{
public:
    /// Puts every mission into the player's record.
    void Initialize();

    // Ask this first for ids that come from a save or the event table, since the getters below
    // throw for an unknown one.
    bool DoesDailyMissionExist(const std::string& missionId) const { return Missions().contains(missionId); }
    // Does not throw: an id without a state is simply not complete.
    bool IsDailyMissionComplete(const std::string& missionId) const;
    // Has no effect on a mission that is missing from the record or already collected.
    void MissionComplete(const std::string& missionId);

    const std::string& GetMissionDescription(const std::string& id) const { return Missions().at(id).DescriptionTag; }
    int GetMissionCurrencyReward(const std::string& id) const { return Missions().at(id).CurrencyReward; }
    int GetMissionXPReward(const std::string& id) const { return Missions().at(id).XPReward; }
    const std::string& GetMissionVirtualItemReward(const std::string& id) const
    {
        return Missions().at(id).VirtualItemName;
    }
    int GetMissionVirtualItemRewardCount(const std::string& id) const { return Missions().at(id).VirtualItemCount; }
    const std::string& GetMissionMenu(const std::string& id) const { return Missions().at(id).GotoMenu; }
    // Compared as text with the count of times done, so a goal must be written plainly: "5" is
    // reached, "05" would not be.
    const std::string& GetNumRepeatable(const std::string& id) const { return Missions().at(id).Repeatable; }

private:
    static const OrderedMap<std::string, DailyMissionsData::Mission>& Missions();
};

} // namespace glimmets
