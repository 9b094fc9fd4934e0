/*
 * Talks to the game server through two transactions, one that gets the player's progress and one
 * that posts scores. The Describe functions tie message fields to members. Each response is turned
 * into a payload, and the payload is what the caller's delegate receives, so results come back
 * later and not as a return value.
 */
#include "game/pachinko/PachinkoService.h"

#include "game/net/NetworkManager.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"

namespace glimmets
{

namespace
{
struct SubmitPachinkoScoresRequest
{
    // The quoted names belong to the message, so they have to stay as they are when a member is
    // renamed.
    static void Describe(Type<SubmitPachinkoScoresRequest>& type)
    {
        type.Field("scores", &SubmitPachinkoScoresRequest::scores);
        type.Field("difficultySetting", &SubmitPachinkoScoresRequest::difficultySetting);
    }

    // One entry for each hero taken since the last upload, with 0 for one that reached no goal.
    std::vector<int> scores;
    // The enumerator's name, such as "EASY", so reordering the enum does not change the request.
    std::string difficultySetting;
};

// The template arguments are the response as it is read and the payload that is built from it.
class GetProgressTransaction
    : public GameServerGetTransactionBase<GetPachinkoProgressResponse, GetPachinkoProgressResponsePayload>
{
    using GameServerGetTransactionBase::GameServerGetTransactionBase;
    std::string RequestEndpoint() const override { return "pachinko/getProgress"; }
};

class SubmitScoresTransaction
    : public NumberedPostTransactionBase<SubmitPachinkoScoresRequest, SubmitPachinkoScoresResponse,
                                         SubmitPachinkoScoresResponsePayload>
{
    using NumberedPostTransactionBase::NumberedPostTransactionBase;
    std::string RequestEndpoint() const override { return "pachinko/submitScores"; }
};
} // namespace

void GetPachinkoProgressResponse::Describe(Type<GetPachinkoProgressResponse>& type)
{
    type.Field("usedHeroCount", &GetPachinkoProgressResponse::usedHeroCount);
    type.Field("completedLevelCount", &GetPachinkoProgressResponse::completedLevelCount);
    type.Field("currentScore", &GetPachinkoProgressResponse::currentScore);
    type.Field("pointsRequiredToCompleteLevel", &GetPachinkoProgressResponse::pointsRequiredToCompleteLevel);
}

void PachinkoRewardRecord::Describe(Type<PachinkoRewardRecord>& type)
{
    type.Field("id", &PachinkoRewardRecord::id);
    type.Field("amount", &PachinkoRewardRecord::amount);
}

void SubmitPachinkoScoresResponse::Describe(Type<SubmitPachinkoScoresResponse>& type)
{
    type.Field("levelIsComplete", &SubmitPachinkoScoresResponse::levelIsComplete);
    type.Field("currentLevelScore", &SubmitPachinkoScoresResponse::currentLevelScore);
    type.Field("usedHeroCount", &SubmitPachinkoScoresResponse::usedHeroCount);
    type.Field("rewardsForCompletion", &SubmitPachinkoScoresResponse::rewardsForCompletion);
}

// Copies the plain fields and turns the reward records into RewardedItem, so the mode need not
// handle the message's own types.
SubmitPachinkoScoresResponsePayload::SubmitPachinkoScoresResponsePayload(const SubmitPachinkoScoresResponse& response)
    : levelIsComplete(response.levelIsComplete), currentLevelScore(response.currentLevelScore),
      usedHeroCount(response.usedHeroCount)
{
    // An empty list of records simply leaves the payload without rewards.
    for (const PachinkoRewardRecord& reward : response.rewardsForCompletion)
        rewardsForCompletion.push_back({reward.id, reward.amount});
}

// Asks for the connection wait to be shown, because the mode cannot start before the answer: the
// session is built from it in the delegate.
void PachinkoService::GetPachinkoProgress(Delegate<void(const GetPachinkoProgressResponsePayload&)> onFinished)
{
    NetworkManager::AddTransaction(std::make_shared<GetProgressTransaction>(server, std::move(onFinished)),
                                   {.triggersUI = true, .showConnectionWait = true});
}

// Does not ask for the connection wait. The callback may be left out, as shutdown does, since the
// session is gone by the time an answer could update it.
void PachinkoService::BackgroundSubmitPachinkoScores(
    EPachinkoDifficulty difficulty, std::vector<int> scores,
    Delegate<void(const SubmitPachinkoScoresResponsePayload&)> onFinished)
{
    // The scores are moved on from the by-value parameter, so a caller can hand over the session's
    // list without a copy.
    const SubmitPachinkoScoresRequest request{std::move(scores), EnumName(difficulty)};
    NetworkManager::AddTransaction(std::make_shared<SubmitScoresTransaction>(server, request, std::move(onFinished)),
                                   {.triggersUI = true});
}

} // namespace glimmets
