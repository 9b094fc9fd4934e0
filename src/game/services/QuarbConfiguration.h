// The settings of a game-services session. Only `serverUrl` is needed; the rest switch on the optional clients.
#pragma once

#include "game/Texts.h"

namespace glimmets::Quarb
{

struct QuarbLeaderboardConfiguration
{
    bool enabled = false;
};

struct QuarbGroupsConfiguration
{
    std::string serviceUrl;
    std::string username;
    std::string password;
};

struct QuarbConfiguration
{
    std::string serverUrl;
    std::string gameUrlSuffix;
    bool appendVersionToURL = true;
    bool isInternalServer = false;
    OptionalText deviceID;

    // When set, logging in also registers the player with the message service, with the details that follow.
    OptionalText messageServiceUrl;
    // "user:password"
    std::string messageServiceCredentials;
    OptionalText raveDeviceId;
    OptionalText timeZone;
    OptionalText email;
    OptionalText platform;
    OptionalText pushToken;

    std::optional<QuarbGroupsConfiguration> groups;
    std::optional<QuarbLeaderboardConfiguration> leaderboard;
};

} // namespace glimmets::Quarb
