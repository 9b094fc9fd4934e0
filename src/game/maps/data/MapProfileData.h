// The player's record of one map: the tiles on which auto-play is unlocked.
#pragma once

#include "game/profile/ProfileData.h"

namespace glimmets
{

class MapProfileData : public XmlProfileData
{
public:
    bool IsUnlocked(const std::string& missionId) const { return passivePlayUnlockedMissionIds.contains(missionId); }
    void Unlock(const std::string& missionId);

    void LoadFromXML(const XmlNode& node) override;
    XmlNode WriteToXML() override;

private:
    std::set<std::string> passivePlayUnlockedMissionIds;
};

} // namespace glimmets
