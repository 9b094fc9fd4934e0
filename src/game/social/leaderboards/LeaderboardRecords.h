// The rankings of a guild event, and the requests for them.
#pragma once

#include "game/net/transactions/BasicRecords.h"

namespace glimmets
{

// A row of the guild ranking. Ranks count from 1, since `TopListProvider::GetTier` takes rank 1
// for the winner.
struct GlobalGuildLeaderboardEntry
{
    static void Describe(Type<GlobalGuildLeaderboardEntry>& type);

    int rank = 0;
    int guildID = 0;
    std::string guildDisplayName;
    int guildMembers = 0;
    // Wider than the ids and ranks, so that a total may pass the 2,147,483,647 that a 32-bit `int`
    // can hold.
    std::int64_t points = 0;
};

struct GlobalPlayerLeaderboardEntry
{
    static void Describe(Type<GlobalPlayerLeaderboardEntry>& type);

    int rank = 0;
    int playerID = 0;
    std::string playerDisplayName;
    int guildID = 0;
    std::string guildDisplayName;
    std::int64_t points = 0;
};

struct GuildSpecificLeaderboardEntry
{
    static void Describe(Type<GuildSpecificLeaderboardEntry>& type);

    int rank = 0;
    int userID = 0;
    std::string userDisplayName;
    std::int64_t points = 0;
};

// `LeaderboardService` fills this by position. As all fields are `int`, a changed order would
// still compile but swap the values.
struct RetrieveGlobalGuildLeaderboardRequestPayload
{
    static void Describe(Type<RetrieveGlobalGuildLeaderboardRequestPayload>& type);

    int eventID = 0;
    int guildID = 0;
    // Both top lists ask with 0 here.
    int startingPlace = 0;
};

using RetrieveGlobalPlayerLeaderboardRequestPayload = RetrieveGlobalGuildLeaderboardRequestPayload;

// The guild comes first here, unlike in the global request, so the initializers of the two are not
// interchangeable.
struct RetrieveGuildSpecificLeaderboardRequestPayload
{
    static void Describe(Type<RetrieveGuildSpecificLeaderboardRequestPayload>& type);

    int guildID = 0;
    int eventID = 0;
};

// One shape of reply for all the rankings, which differ just in the type of their rows.
template <class Entry>
struct LeaderboardResponse
{
    static void Describe(Type<LeaderboardResponse>& type)
    {
        type.Field("error", &LeaderboardResponse::error);
        // The registered name differs from the member's: the rows are known as "entries" outside
        // the C++ code.
        type.Field("entries", &LeaderboardResponse::scores);
    }

    // When this is set, `TopListProvider::ShowScores` shows the error and does not look at the
    // rows.
    std::optional<ErrorDTO> error;
    /// By rank.
    std::vector<Entry> scores;
};

using RetrieveGlobalGuildLeaderboardDataResponse = LeaderboardResponse<GlobalGuildLeaderboardEntry>;
using RetrieveGlobalGuildLeaderboardDataResponsePayload = RetrieveGlobalGuildLeaderboardDataResponse;
using RetrieveGlobalPlayerLeaderboardDataResponse = LeaderboardResponse<GlobalPlayerLeaderboardEntry>;
using RetrieveGlobalPlayerLeaderboardDataResponsePayload = RetrieveGlobalPlayerLeaderboardDataResponse;
using RetrieveGuildSpecificLeaderboardDataResponse = LeaderboardResponse<GuildSpecificLeaderboardEntry>;
using RetrieveGuildSpecificLeaderboardDataResponsePayload = RetrieveGuildSpecificLeaderboardDataResponse;

} // namespace glimmets
