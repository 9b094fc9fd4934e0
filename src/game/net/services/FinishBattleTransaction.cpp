/*
 * Names the exchanged fields of the battle report and of its answer. The guild score travels as an
 * optional record inside the report, and its result as an optional record inside the answer, so
 * other battles can leave both absent.
 */
#include "game/net/services/FinishBattleTransaction.h"

namespace glimmets
{

void GuildEventSubmitScoreRequest::Describe(Type<GuildEventSubmitScoreRequest>& type)
{
    // Separate from the `won` of the enclosing report; nothing here copies one to the other, so
    // the caller has to set both.
    type.Field("won", &GuildEventSubmitScoreRequest::won);
    // Spelled with `ID`, unlike `missionId` in the report.
    type.Field("eventID", &GuildEventSubmitScoreRequest::eventID);
    type.Field("guildID", &GuildEventSubmitScoreRequest::guildID);
    type.Field("nodeID", &GuildEventSubmitScoreRequest::nodeID);
    type.Field("objectives", &GuildEventSubmitScoreRequest::objectives);
    type.Field("timestamp", &GuildEventSubmitScoreRequest::timestamp);
}

void FinishBattleRequest::Describe(Type<FinishBattleRequest>& type)
{
    type.Field("missionId", &FinishBattleRequest::missionId);
    type.Field("won", &FinishBattleRequest::won);
    // Optional lists, so a missing count per stage can be told from an empty one.
    type.Field("enemiesDefeatedByStage", &FinishBattleRequest::enemiesDefeatedByStage);
    type.Field("obstaclesDefeatedByStage", &FinishBattleRequest::obstaclesDefeatedByStage);
    type.Field("heroChestOpened", &FinishBattleRequest::heroChestOpened);
    type.Field("guildEventSubmitScoreRequest", &FinishBattleRequest::guildEventSubmitScoreRequest);
}

void SubmitScoreResponse::Describe(Type<SubmitScoreResponse>& type)
{
    type.Field("newPointsEarned", &SubmitScoreResponse::newPointsEarned);
    type.Field("pointsTotal", &SubmitScoreResponse::pointsTotal);
    type.Field("newStarsEarned", &SubmitScoreResponse::newStarsEarned);
    type.Field("starsTotal", &SubmitScoreResponse::starsTotal);
    type.Field("nodeProgress", &SubmitScoreResponse::nodeProgress);
}

void FinishBattleResponse::Describe(Type<FinishBattleResponse>& type)
{
    type.Field("submitScoreResponse", &FinishBattleResponse::submitScoreResponse);
}

} // namespace glimmets
