/*
 * Registers the members of the ladder's requests and responses with their type descriptions, each
 * under a name spelled like the member. A member added to one of these structs needs its own line
 * here to be registered.
 */
#include "game/social/pvp/PvpTransactions.h"

namespace glimmets
{

void OpponentWithSquad::Describe(Type<OpponentWithSquad>& type)
{
    type.Field("opponent", &OpponentWithSquad::opponent);
    type.Field("squadJSON", &OpponentWithSquad::squadJSON);
}

void FindOpponentsRequest::Describe(Type<FindOpponentsRequest>& type)
{
    type.Field("batchSize", &FindOpponentsRequest::batchSize);
}

void FindOpponentsResponse::Describe(Type<FindOpponentsResponse>& type)
{
    type.Field("opponents", &FindOpponentsResponse::opponents);
}

void GetMyDivisionRankResponse::Describe(Type<GetMyDivisionRankResponse>& type)
{
    // Both are plain text here; DivisionRankSubservice::OnResponse turns them into enum values.
    type.Field("tier", &GetMyDivisionRankResponse::tier);
    type.Field("division", &GetMyDivisionRankResponse::division);
}

void GetPlayerLeaderboardResponse::Describe(Type<GetPlayerLeaderboardResponse>& type)
{
    type.Field("items", &GetPlayerLeaderboardResponse::items);
}

void SubmitBattleResultRequest::Describe(Type<SubmitBattleResultRequest>& type)
{
    type.Field("opponentId", &SubmitBattleResultRequest::opponentId);
    // Holds the enumerator's name as text, filled in by BackgroundSubmitBattleResult.
    type.Field("result", &SubmitBattleResultRequest::result);
}

void SubmitBattleResultResponse::Describe(Type<SubmitBattleResultResponse>& type)
{
    type.Field("awardedPoints", &SubmitBattleResultResponse::awardedPoints);
    type.Field("newScore", &SubmitBattleResultResponse::newScore);
    type.Field("newRank", &SubmitBattleResultResponse::newRank);
}

} // namespace glimmets
