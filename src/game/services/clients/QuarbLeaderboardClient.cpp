/*
 * Turns each leaderboard call into a JSON post through the session's HTTPClient. The four reads
 * build a request and a text key from the same arguments and hand both to Read, which answers from
 * leaderBoardCache or sends the request and stores a good reply. PostScore goes straight to the
 * connection and neither reads nor changes that cache.
 */
#include "game/services/clients/QuarbLeaderboardClient.h"

namespace glimmets::Quarb
{

using engine::EnumName;
using engine::ToJson;

void QuarbLeaderboardClient::PostScore(const std::string& leaderboard, std::int64_t score,
                                       const std::string& userScreenName, std::int64_t timestamp,
                                       OnLeaderboardOperation callback)
{
    gameServerHTTPClient.SendRequestPostJson(
        "leaderboard/score", ToJson(LeaderboardScoreRequest{leaderboard, score, userScreenName, timestamp}),
        ReadRecord(callback));
}

void QuarbLeaderboardClient::GetLeaderboard(const std::string& leaderboard, int start, int limit, SortOrder sort,
                                            OnLeaderboardOperation callback)
{
    // Every argument that shapes the answer must be in the key, or two different pages would share
    // one entry. For leaderboard "weekly", start 0 and limit 100 the key begins "weekly:0:100:"
    // and ends with the sort order's name. This request sends the sort order by name too, while
    // the other reads send it as a number.
    Read("leaderboard/getscore", fmt::format("{0}:{1}:{2}:{3}", leaderboard, start, limit, EnumName(sort)),
         ToJson(LeaderboardGetRequest{leaderboard, start, limit, EnumName(sort)}), callback);
}

void QuarbLeaderboardClient::GetLeaderboardBatch(const std::string& leaderboard, int start, int limit,
                                                 std::vector<std::string>& users, SortOrder sort,
                                                 OnLeaderboardOperation callback)
{
    // This reorders the caller's own vector. Users "b" and "a" become "a;b;" in the key, and the
    // request carries them in that same order. Duplicates stay, so "a", "a" gives "a;a;", a
    // different key from "a;".
    std::ranges::sort(users);
    std::string userList;
    for (const std::string& user : users)
        userList += user + ";";
    Read("leaderboard/batch", fmt::format("{0}:{1}:{2}:{3}:{4}", leaderboard, start, limit, EnumName(sort), userList),
         ToJson(LeaderboardBatchRequest{leaderboard, start, limit, static_cast<int>(sort), 0, users}), callback);
}

void QuarbLeaderboardClient::GetAdjacentScores(const std::string& leaderboard, int limit, SortOrder sort,
                                               OnLeaderboardOperation callback)
{
    Read("leaderboard/getadjacentscore", fmt::format("{0}:{1}:{2}", leaderboard, limit, EnumName(sort)),
         ToJson(LeaderboardAdjacentScoreGetRequest{leaderboard, limit, static_cast<int>(sort)}), callback);
}

void QuarbLeaderboardClient::GetUserAdjacentScores(const std::string& leaderboard, const std::string& user, int limit,
                                                   SortOrder sort, OnLeaderboardOperation callback)
{
    Read("leaderboard/getuseradjacentscore", fmt::format("{0}:{1}:{2}:{3}", leaderboard, user, limit, EnumName(sort)),
         ToJson(LeaderboardUserAdjacentScoreGetRequest{leaderboard, limit, static_cast<int>(sort), user}), callback);
}

void QuarbLeaderboardClient::Read(const std::string& path, const std::string& cacheKey, const engine::Json& request,
                                  OnLeaderboardOperation callback)
{
    const std::pair key(path, cacheKey);
    // On a hit the callback runs before Read returns, with a null error and no request sent, so
    // callers must be ready for it at once.
    if (const auto cached = leaderBoardCache.find(key); cached != leaderBoardCache.end())
        return callback(cached->second, nullptr);

    // The key and the callback are captured by value, because the arguments of Read may be gone
    // when the reply comes.
    const auto keep = [this, key, callback](const std::optional<LeaderboardResponse>& response,
                                            std::exception_ptr error) {
        // A failed read stores nothing, so the next equal read asks the server again. The page is
        // stored before the callback runs, so a callback that repeats the read is answered from
        // the cache.
        if (response)
            leaderBoardCache[key] = *response;
        callback(response, error);
    };
    gameServerHTTPClient.SendRequestPostJson(path, request, ReadRecord(OnLeaderboardOperation(this, keep)));
}

} // namespace glimmets::Quarb
