/*
 * Holds a day's mission states and battle counts and carries them to and from the player's XML.
 * Loading fills the states and then compares their dates with today; one date from another day
 * clears all progress. Saving stamps the missions with the day held in memory, which is what the
 * next load checks. Counters and states are changed through two helpers that also mark the record
 * as changed.
 */
#include "game/profile/daily/DailyMissionsProfileData.h"

#include "game/foundation/XMLUtils.h"
#include "game/maps/data/Tiles.h"

namespace glimmets
{

namespace
{

const char* FlagText(bool flag)
{
    return flag ? "true" : "false";
}

} // namespace

REGISTER_TYPE(DailyMissionsProfileData, XmlProfileData);

void DailyMissionsProfileData::Describe(Type<DailyMissionsProfileData>& type)
{
    // The class has no setter for this flag; the data manager sets it through this registered
    // name.
    type.Field(COLLECTED_META, &DailyMissionsProfileData::collectedMeta);
}

void DailyMissionsProfileData::Increment(int& counter)
{
    ++counter;
    MarkAsChanged();
}

// Gives 0 for other kinds of tile and for null, where each cast fails.
int DailyMissionsProfileData::GetBattleWins(const BaseTileData* tile) const
{
    if (dynamic_cast<const CampaignTileData*>(tile))
        return campaignBattlesCompleted;
    if (dynamic_cast<const TowersTileData*>(tile))
        return towerEventLevelsCompleted;
    return dynamic_cast<const GuildsTileData*>(tile) ? guildEventBattlesCompleted : 0;
}

// A state that is already there is kept, so progress survives a repeated call.
void DailyMissionsProfileData::AddMissionToDailyMissionsList(const std::string& missionId)
{
    if (!dailyMissions.contains(missionId))
        dailyMissions.Add(missionId, {});
    MarkAsChanged();
}

// An id without a state throws before anything is marked. The caller writes through the returned
// reference.
DailyMissionsState& DailyMissionsProfileData::Change(const std::string& missionId)
{
    DailyMissionsState& state = dailyMissions.at(missionId);
    MarkAsChanged();
    return state;
}

void DailyMissionsProfileData::LoadFromXML(const XmlNode& node)
{
    dailyMissions.clear();
    XMLUtils::TryGetAttribute(node, COLLECTED_META, collectedMeta);
    XMLUtils::TryGetAttribute(node, "campaignBattlesCompleted", campaignBattlesCompleted);
    XMLUtils::TryGetAttribute(node, "guildEventBattlesCompleted", guildEventBattlesCompleted);
    XMLUtils::TryGetAttribute(node, "towerEventLevelsCompleted", towerEventLevelsCompleted);
    for (const XmlNode& mission : node.Elements())
    {
        // Of two elements with one name, the first counts.
        if (dailyMissions.contains(mission.Name()))
            continue;
        dailyMissions.Add(mission.Name(), {.Completed = mission.Attribute("completed") == "true",
                                           .Collected = mission.Attribute("collected") == "true",
                                           .Date = mission.Attribute("date"),
                                           .NumCompleted = mission.Attribute("numCompleted").value_or("")});
    }
    // Has to come last, as it judges the dates just read and may clear the counters too.
    CheckForDay();
}

void DailyMissionsProfileData::CheckForDay()
{
    day = Clock::Today();
    for (const auto& [id, state] : dailyMissions)
    {
        // A fresh state has no day to compare. An absent date is not equal to "", so it goes on to
        // the parsing, fails there and causes a reset.
        if (state.Date == "")
            continue;
        const std::optional<DateTime> date = DateTime::TryParse(state.Date.value_or(""));
        if (!date || date->Date() != day)
            return ResetDailyMissionData();
    }
}

// The missions stay listed; only their states go back to the defaults, with an empty date and a
// count of "0".
void DailyMissionsProfileData::ResetDailyMissionData()
{
    collectedMeta = false;
    campaignBattlesCompleted = guildEventBattlesCompleted = towerEventLevelsCompleted = 0;
    for (auto& [id, state] : dailyMissions)
        state = {};
    MarkAsChanged();
}

XmlNode DailyMissionsProfileData::WriteToXML()
{
    const XmlNode node = CreateXmlElement();
    node.SetAttribute(COLLECTED_META, FlagText(collectedMeta));
    XMLUtils::Write(node, "campaignBattlesCompleted", campaignBattlesCompleted);
    XMLUtils::Write(node, "guildEventBattlesCompleted", guildEventBattlesCompleted);
    XMLUtils::Write(node, "towerEventLevelsCompleted", towerEventLevelsCompleted);
    for (const auto& [id, state] : dailyMissions)
    {
        // The mission's id becomes the element's name, so it must be a valid XML name.
        const XmlNode mission = node.AppendElement(id);
        mission.SetAttribute("completed", FlagText(state.Completed));
        mission.SetAttribute("collected", FlagText(state.Collected));
        // Writes the record's day, not the state's own date, so missions never touched are dated
        // too. Progress loaded on Monday and saved after midnight still says Monday, and a load on
        // Tuesday clears it.
        mission.SetAttribute("date", day.ToString());
        mission.SetAttribute("numCompleted", state.NumCompleted);
    }
    return node;
}

} // namespace glimmets
