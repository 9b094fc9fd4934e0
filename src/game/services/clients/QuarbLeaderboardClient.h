// Posts scores and reads leaderboards through the session. Every page read is kept for the client's life, and a
// read that is kept is answered inside the call.
#pragma once

#include "game/services/RecordReply.h"
#include "game/services/clients/LeaderboardRecords.h"

namespace glimmets::Quarb
{

using OnLeaderboardOperation = OnRecord<LeaderboardResponse>;

class QuarbLeaderboardClient : public engine::Tracked
{
public:
    static constexpr int defaultOffset = 0;
    static constexpr int defaultLimit = 100;

    explicit QuarbLeaderboardClient(HTTPClient& gameServerHTTPClient) : gameServerHTTPClient(gameServerHTTPClient) {}

    void PostScore(const std::string& leaderboard, std::int64_t score, const std::string& userScreenName,
                   std::int64_t timestamp, OnLeaderboardOperation callback);
    void GetLeaderboard(const std::string& leaderboard, int start, int limit, SortOrder sort,
                        OnLeaderboardOperation callback);
    // Sorts `users`, so that their order does not make two equal reads differ.
    void GetLeaderboardBatch(const std::string& leaderboard, int start, int limit, std::vector<std::string>& users,
                             SortOrder sort, OnLeaderboardOperation callback);
    void GetAdjacentScores(const std::string& leaderboard, int limit, SortOrder sort, OnLeaderboardOperation callback);
    void GetUserAdjacentScores(const std::string& leaderboard, const std::string& user, int limit, SortOrder sort,
                               OnLeaderboardOperation callback);

private:
    void Read(const std::string& path, const std::string& cacheKey, const engine::Json& request,
              OnLeaderboardOperation callback);

    HTTPClient& gameServerHTTPClient;
    // By path as well as key: a user named "0" must not be given the page that starts at 0.
    std::map<std::pair<std::string, std::string>, LeaderboardResponse> leaderBoardCache;
};

} // namespace glimmets::Quarb
