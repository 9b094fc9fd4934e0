// Reports the end of a PvE battle. Only a guild battle has more to say than whether it was won, or gets more back.
#pragma once

#include "game/net/transactions/GameServerTransaction.h"
#include "game/social/events/GuildEventRecords.h"

namespace glimmets
{

struct GuildEventSubmitScoreRequest
{
    static void Describe(Type<GuildEventSubmitScoreRequest>& type);

    bool won = false;
    int eventID = 0;
    int guildID = 0;
    std::string nodeID;
    /// The score of each star objective.
    std::vector<int> objectives;
    /// In Unix milliseconds.
    std::int64_t timestamp = 0;
};

struct FinishBattleRequest
{
    static void Describe(Type<FinishBattleRequest>& type);

    std::optional<std::string> missionId;
    bool won = false;
    std::optional<std::vector<int>> enemiesDefeatedByStage;
    std::optional<std::vector<int>> obstaclesDefeatedByStage;
    bool heroChestOpened = false;
    std::optional<GuildEventSubmitScoreRequest> guildEventSubmitScoreRequest;
};

struct SubmitScoreResponse
{
    static void Describe(Type<SubmitScoreResponse>& type);

    int newPointsEarned = 0;
    int pointsTotal = 0;
    int newStarsEarned = 0;
    int starsTotal = 0;
    std::optional<NodeProgressDTO> nodeProgress;
};

struct FinishBattleResponse
{
    static void Describe(Type<FinishBattleResponse>& type);

    std::optional<SubmitScoreResponse> submitScoreResponse;
};

using FinishBattlePayload = FinishBattleResponse;

class FinishBattleTransaction
    : public GameServerPostTransactionBase<FinishBattleRequest, FinishBattleResponse, FinishBattlePayload>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "battle/finish"; }
};

} // namespace glimmets
