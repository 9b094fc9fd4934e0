/*
 * Registers the fields of the ranking entries and of the requests under string names. The strings
 * are independent of the C++ members: renaming a member leaves the registered name alone, while
 * editing a string changes it. The entry types resemble each other but do not share all their
 * names, so each has its own list.
 */
#include "game/social/leaderboards/LeaderboardRecords.h"

namespace glimmets
{

void GlobalGuildLeaderboardEntry::Describe(Type<GlobalGuildLeaderboardEntry>& type)
{
    type.Field("rank", &GlobalGuildLeaderboardEntry::rank);
    type.Field("guildID", &GlobalGuildLeaderboardEntry::guildID);
    type.Field("guildDisplayName", &GlobalGuildLeaderboardEntry::guildDisplayName);
    type.Field("guildMembers", &GlobalGuildLeaderboardEntry::guildMembers);
    type.Field("points", &GlobalGuildLeaderboardEntry::points);
}

// `playerID` decides whether a row is the player's own, while the two display names go to the card
// as text.
void GlobalPlayerLeaderboardEntry::Describe(Type<GlobalPlayerLeaderboardEntry>& type)
{
    type.Field("rank", &GlobalPlayerLeaderboardEntry::rank);
    type.Field("playerID", &GlobalPlayerLeaderboardEntry::playerID);
    type.Field("playerDisplayName", &GlobalPlayerLeaderboardEntry::playerDisplayName);
    type.Field("guildID", &GlobalPlayerLeaderboardEntry::guildID);
    type.Field("guildDisplayName", &GlobalPlayerLeaderboardEntry::guildDisplayName);
    type.Field("points", &GlobalPlayerLeaderboardEntry::points);
}

// Uses `userID` and `userDisplayName` where the global entry has `playerID` and
// `playerDisplayName`. There is no guild field, as the request already names the one guild.
void GuildSpecificLeaderboardEntry::Describe(Type<GuildSpecificLeaderboardEntry>& type)
{
    type.Field("rank", &GuildSpecificLeaderboardEntry::rank);
    type.Field("userID", &GuildSpecificLeaderboardEntry::userID);
    type.Field("userDisplayName", &GuildSpecificLeaderboardEntry::userDisplayName);
    type.Field("points", &GuildSpecificLeaderboardEntry::points);
}

// Also describes the request for the player ranking, which is an alias of this type, so a field
// added here goes into both.
void RetrieveGlobalGuildLeaderboardRequestPayload::Describe(Type<RetrieveGlobalGuildLeaderboardRequestPayload>& type)
{
    type.Field("eventID", &RetrieveGlobalGuildLeaderboardRequestPayload::eventID);
    type.Field("guildID", &RetrieveGlobalGuildLeaderboardRequestPayload::guildID);
    type.Field("startingPlace", &RetrieveGlobalGuildLeaderboardRequestPayload::startingPlace);
}

void RetrieveGuildSpecificLeaderboardRequestPayload::Describe(
    Type<RetrieveGuildSpecificLeaderboardRequestPayload>& type)
{
    type.Field("guildID", &RetrieveGuildSpecificLeaderboardRequestPayload::guildID);
    type.Field("eventID", &RetrieveGuildSpecificLeaderboardRequestPayload::eventID);
}

} // namespace glimmets
