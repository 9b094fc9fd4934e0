/*
 * Moves the player's saved values between members and XML attributes. One list, ForEachAttribute,
 * drives both loading and saving, so a field added there is handled in both directions. Describe
 * is a separate list, for access by field name, and has to be extended on its own.
 */
#include "game/profile/records/UserProfileData.h"

#include "game/foundation/XMLUtils.h"

namespace glimmets
{

REGISTER_TYPE(UserProfileData, XmlProfileData);

void UserProfileData::Describe(Type<UserProfileData>& type)
{
    type.Field(PLAYER_LEVEL, &UserProfileData::playerLevel);
    type.Field(RECHARGE_DATE_TIME, &UserProfileData::rechargeDateTime);
    type.Field(EVENT_RECHARGE_DATE_TIME, &UserProfileData::eventRechargeDateTime);
    type.Field(SESSIONS, &UserProfileData::sessions);
    type.Field(MAX_GUMMIES, &UserProfileData::maxGummies);
    type.Field(CURRENT_SQUAD_INDEX, &UserProfileData::currentSquadIndex);
    type.Field(HAS_RATED_APP, &UserProfileData::hasRatedApp);
    type.Field(LAST_CAMPAIGN_PLAYED, &UserProfileData::lastCampaignPlayed);
    type.Field(LAST_MISSION_COMPLETED, &UserProfileData::lastMissionCompleted);
}

// A template because of its auto parameter, so that one visitor can take strings, numbers and the
// flag alike. It is defined ahead of the two methods that use it.
void UserProfileData::ForEachAttribute(const auto& visit)
{
    visit("playerLevel", playerLevel);
    // Has no entry in Describe, so it is reached only by loading and saving.
    visit("playerName", playerName);
    // The saved name ends in "Utc", the field name in Describe does not; saved records depend on
    // this one.
    visit("rechargeDateTimeUtc", rechargeDateTime);
    visit("eventRechargeDateTimeUtc", eventRechargeDateTime);
    visit("sessions", sessions);
    visit("maxGummies", maxGummies);
    visit("currentSquadIndex", currentSquadIndex);
    visit("hasRatedApp", hasRatedApp);
    visit("lastCampaignPlayed", lastCampaignPlayed);
    visit("lastMissionCompleted", lastMissionCompleted);
}

void UserProfileData::LoadFromXML(const XmlNode& node)
{
    ForEachAttribute([&](const char* name, auto& field) { XMLUtils::TryGetAttribute(node, name, field); });
    // Unlike the others, these two are never left as they were: a record without them has none.
    lastCampaignPlayed = XMLUtils::ParseOptional<std::string>(node, "lastCampaignPlayed", "");
    // Overrides what the loop read. Loading a record without attributes over one with 12 sessions
    // keeps the 12, but resets this field to the fallback.
    lastMissionCompleted = XMLUtils::ParseOptional<std::string>(node, "lastMissionCompleted", "");
}

XmlNode UserProfileData::WriteToXML()
{
    const XmlNode node = CreateXmlElement();
    ForEachAttribute([&](const char* name, const auto& field) { XMLUtils::Write(node, name, field); });
    return node;
}

} // namespace glimmets
