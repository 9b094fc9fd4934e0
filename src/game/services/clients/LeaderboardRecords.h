// What the leaderboard client sends and receives.
#pragma once

#include "engine/core/Type.h"

namespace glimmets::Quarb
{

enum class SortOrder
{
    ASCENDING,
    DESCENDING
};
ENUM_NAMES(SortOrder, ASCENDING, DESCENDING)

struct LeaderboardScoreRequest
{
    static void Describe(engine::Type<LeaderboardScoreRequest>& type);

    std::string leaderboard;
    std::int64_t score = 0;
    std::string userScreenName;
    std::int64_t timestamp = 0;
};

struct LeaderboardGetRequest
{
    static void Describe(engine::Type<LeaderboardGetRequest>& type);

    std::string leaderboard;
    int start = 0;
    int limit = 0;
    std::string sort;
};

struct LeaderboardBatchRequest
{
    static void Describe(engine::Type<LeaderboardBatchRequest>& type);

    std::string leaderboard;
    int start = 0;
    int limit = 0;
    int sortOrder = 0;
    std::int64_t timestamp = 0;
    std::vector<std::string> users;
};

struct LeaderboardAdjacentScoreGetRequest
{
    static void Describe(engine::Type<LeaderboardAdjacentScoreGetRequest>& type);

    std::string leaderboard;
    int limit = 0;
    int sortOrder = 0;
};

struct LeaderboardUserAdjacentScoreGetRequest
{
    static void Describe(engine::Type<LeaderboardUserAdjacentScoreGetRequest>& type);

    std::string leaderboard;
    int limit = 0;
    int sortOrder = 0;
    std::string user;
};

struct PlayerScore
{
    static void Describe(engine::Type<PlayerScore>& type);

    std::string user;
    int score = 0;
    std::string userScreenName;
    int rank = 0;
};

struct LeaderboardResponse
{
    static void Describe(engine::Type<LeaderboardResponse>& type);

    std::string leaderboard;
    std::string game;
    std::vector<PlayerScore> scores;
};

} // namespace glimmets::Quarb
