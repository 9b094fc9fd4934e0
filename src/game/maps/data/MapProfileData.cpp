/*
 * Keeps the unlocked mission ids as a set and stores each as a child element that has the id for
 * its name.
 */
#include "game/maps/data/MapProfileData.h"

namespace glimmets
{

REGISTER_TYPE(MapProfileData, XmlProfileData);

void MapProfileData::Unlock(const std::string& missionId)
{
    // Unlocking an id twice changes nothing, so only a real insertion marks the record.
    if (passivePlayUnlockedMissionIds.insert(missionId).second)
        MarkAsChanged();
}

void MapProfileData::LoadFromXML(const XmlNode& node)
{
    passivePlayUnlockedMissionIds.clear();
    for (const XmlNode& mission : node.Elements())
        passivePlayUnlockedMissionIds.insert(mission.Name());
}

XmlNode MapProfileData::WriteToXML()
{
    const XmlNode root = CreateXmlElement();
    for (const std::string& missionId : passivePlayUnlockedMissionIds)
        root.AppendElement(missionId);
    return root;
}

} // namespace glimmets
