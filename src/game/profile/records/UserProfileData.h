#pragma once

#include "game/profile/ProfileData.h"

namespace glimmets
{

/// What is saved of the player beside the inventory. The `User` reads and writes it by these field names.
class UserProfileData : public XmlProfileData
{
public:
    static constexpr const char* INSTANCE_ID = "User";
    static constexpr const char* PLAYER_LEVEL = "_playerLevel";
    static constexpr const char* RECHARGE_DATE_TIME = "_rechargeDateTime";
    static constexpr const char* EVENT_RECHARGE_DATE_TIME = "_eventRechargeDateTime";
    static constexpr const char* SESSIONS = "_sessions";
    static constexpr const char* MAX_GUMMIES = "_maxGummies";
    static constexpr const char* CURRENT_SQUAD_INDEX = "_currentSquadIndex";
    static constexpr const char* HAS_RATED_APP = "_hasRatedApp";
    static constexpr const char* LAST_CAMPAIGN_PLAYED = "lastCampaignPlayed";
    static constexpr const char* LAST_MISSION_COMPLETED = "lastMissionCompleted";
    static constexpr int DEFAULT_MAX_GUMMIES = 60;

    static void Describe(Type<UserProfileData>& type);

    void LoadFromXML(const XmlNode& node) override;
    XmlNode WriteToXML() override;

private:
    /// Calls `visit(attribute name, field)` for each field, in the saved order.
    void ForEachAttribute(const auto& visit);

    int playerLevel = 0;
    /// Only carried along: the name that is shown lives on the game server.
    std::string playerName;
    std::string rechargeDateTime;
    std::string eventRechargeDateTime;
    int sessions = 0;
    int maxGummies = DEFAULT_MAX_GUMMIES;
    int currentSquadIndex = 0;
    bool hasRatedApp = false;
    std::string lastCampaignPlayed;
    std::string lastMissionCompleted;
};

} // namespace glimmets
