// Where the servers are, and how patient each kind of transaction is: try n waits n times the base, in seconds.
#pragma once

#include <string>

namespace glimmets::NetworkConfig
{

/// Points the game at a server, such as "http://127.0.0.1:8600". It holds until the run is reset.
void SetServer(std::string url);
std::string AmbServerUrl();
std::string GameServerUrl();
std::string AssetServerUrl();

inline constexpr const char* RaveAppId = "7c0d1f2a3b4c5d6e7f8091a2b3c4d5e6";
inline constexpr const char* AmbervaultGameName = "glimmet";

inline constexpr float WaitForever = 0;
inline constexpr float BaseRaveLoginWait = 5;
inline constexpr int MaxRaveLoginTries = 3;
inline constexpr float BaseGameServerLoginWait = 5;
inline constexpr int MaxGameServerLoginTries = 3;
// Declared with the other steps, but the hello keeps the game-server transactions' own 10 s and 2 tries.
inline constexpr float BaseGameServerHelloWait = 5;
inline constexpr int MaxGameServerHelloTries = 3;
inline constexpr float BaseAmbervaultLoginWait = 7;
inline constexpr int MaxAmbervaultLoginTries = 3;
inline constexpr float BaseLoadConfigsWait = 10;
inline constexpr int MaxLoadConfigsTries = 2;
inline constexpr float BaseLoadInventoryWait = 10;
inline constexpr int MaxLoadInventoryTries = 2;
inline constexpr float BaseLoadPlayerDataWait = 10;
inline constexpr int MaxLoadPlayerDataTries = 2;
inline constexpr float BaseSavelayerChangesWait = 10;
inline constexpr int MaxSavelayerChangesTries = 2;
inline constexpr float BaseFindOpponentsWait = 5;
inline constexpr int MaxFindOpponentsTries = 2;
inline constexpr float BaseGameServerRequestWait = 10;
inline constexpr int MaxGameServerRequestTries = 2;
inline constexpr float BaseLeaderboardPostWait = 10;
inline constexpr int MaxLeaderboardPostTries = 3;

inline constexpr float OpponentDataLifetime = 300;
inline constexpr int FindOpponentsCacheSize = 3;
inline constexpr int FindOpponentsCacheRefillThreshold = 1;

} // namespace glimmets::NetworkConfig
