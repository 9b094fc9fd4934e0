#include "game/services/clients/LeaderboardRecords.h"

namespace glimmets::Quarb
{

void LeaderboardScoreRequest::Describe(engine::Type<LeaderboardScoreRequest>& type)
{
    type.Field("leaderboard", &LeaderboardScoreRequest::leaderboard);
    type.Field("score", &LeaderboardScoreRequest::score);
    type.Field("userScreenName", &LeaderboardScoreRequest::userScreenName);
    type.Field("timestamp", &LeaderboardScoreRequest::timestamp);
}

void LeaderboardGetRequest::Describe(engine::Type<LeaderboardGetRequest>& type)
{
    type.Field("leaderboard", &LeaderboardGetRequest::leaderboard);
    type.Field("start", &LeaderboardGetRequest::start);
    type.Field("limit", &LeaderboardGetRequest::limit);
    type.Field("sort", &LeaderboardGetRequest::sort);
}

void LeaderboardBatchRequest::Describe(engine::Type<LeaderboardBatchRequest>& type)
{
    type.Field("leaderboard", &LeaderboardBatchRequest::leaderboard);
    type.Field("start", &LeaderboardBatchRequest::start);
    type.Field("limit", &LeaderboardBatchRequest::limit);
    type.Field("sortOrder", &LeaderboardBatchRequest::sortOrder);
    type.Field("timestamp", &LeaderboardBatchRequest::timestamp);
    type.Field("users", &LeaderboardBatchRequest::users);
}

void LeaderboardAdjacentScoreGetRequest::Describe(engine::Type<LeaderboardAdjacentScoreGetRequest>& type)
{
    type.Field("leaderboard", &LeaderboardAdjacentScoreGetRequest::leaderboard);
    type.Field("limit", &LeaderboardAdjacentScoreGetRequest::limit);
    type.Field("sortOrder", &LeaderboardAdjacentScoreGetRequest::sortOrder);
}

void LeaderboardUserAdjacentScoreGetRequest::Describe(engine::Type<LeaderboardUserAdjacentScoreGetRequest>& type)
{
    type.Field("leaderboard", &LeaderboardUserAdjacentScoreGetRequest::leaderboard);
    type.Field("limit", &LeaderboardUserAdjacentScoreGetRequest::limit);
    type.Field("sortOrder", &LeaderboardUserAdjacentScoreGetRequest::sortOrder);
    type.Field("user", &LeaderboardUserAdjacentScoreGetRequest::user);
}

void PlayerScore::Describe(engine::Type<PlayerScore>& type)
{
    type.Field("user", &PlayerScore::user);
    type.Field("score", &PlayerScore::score);
    type.Field("userScreenName", &PlayerScore::userScreenName);
    type.Field("rank", &PlayerScore::rank);
}

void LeaderboardResponse::Describe(engine::Type<LeaderboardResponse>& type)
{
    type.Field("leaderboard", &LeaderboardResponse::leaderboard);
    type.Field("game", &LeaderboardResponse::game);
    type.Field("scores", &LeaderboardResponse::scores);
}

} // namespace glimmets::Quarb
