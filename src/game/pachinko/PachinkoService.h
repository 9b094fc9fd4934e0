// The server keeps the player's progress in pachinko, and says when a level is complete.
#pragma once

#include "game/net/transactions/GameServerTransaction.h"
#include "game/pachinko/PachinkoData.h"
#include "game/profile/rewards/RewardBase.h"

namespace glimmets
{

// The message form of the progress; the mode works with the payload built from it.
struct GetPachinkoProgressResponse
{
    static void Describe(Type<GetPachinkoProgressResponse>& type);

    int usedHeroCount = 0;
    int completedLevelCount = 0;
    int currentScore = 0;
    int pointsRequiredToCompleteLevel = 0;
};

/// What the server gives for a completed level, as it writes it.
struct PachinkoRewardRecord
{
    static void Describe(Type<PachinkoRewardRecord>& type);

    std::string id;
    int amount = 0;
};

struct SubmitPachinkoScoresResponse
{
    static void Describe(Type<SubmitPachinkoScoresResponse>& type);

    bool levelIsComplete = false;
    int currentLevelScore = 0;
    int usedHeroCount = 0;
    std::vector<PachinkoRewardRecord> rewardsForCompletion;
};

/// What the mode keeps of the server's answers.
struct GetPachinkoProgressResponsePayload
{
    GetPachinkoProgressResponsePayload() = default;
    explicit GetPachinkoProgressResponsePayload(const GetPachinkoProgressResponse& response)
        : usedHeroCount(response.usedHeroCount), completedLevelCount(response.completedLevelCount),
          currentScore(response.currentScore), pointsRequiredToCompleteLevel(response.pointsRequiredToCompleteLevel)
    {
    }

    // The session skips this many of the owned heroes: 2 used out of 5 leaves 3 to drop.
    int usedHeroCount = 0;
    int completedLevelCount = 0;
    // Points already made in the level under way, so that a new session can resume in the middle
    // of it.
    int currentScore = 0;
    // Becomes the session's scoreToCompleteLevel. The answers to submitted scores carry no new
    // value for it.
    int pointsRequiredToCompleteLevel = 0;
};

struct SubmitPachinkoScoresResponsePayload
{
    SubmitPachinkoScoresResponsePayload() = default;
    explicit SubmitPachinkoScoresResponsePayload(const SubmitPachinkoScoresResponse& response);

    // Chooses the next state: true leads to the popup and the next level, false back to play.
    bool levelIsComplete = false;
    // Replaces the session's own score, but only when the level is not complete.
    int currentLevelScore = 0;
    int usedHeroCount = 0;
    std::vector<RewardedItem> rewardsForCompletion;
};

// Holds nothing but the server handle; the progress itself lives in PachinkoData.
class PachinkoService : public Tracked
{
public:
    explicit PachinkoService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void GetPachinkoProgress(Delegate<void(const GetPachinkoProgressResponsePayload&)> onFinished);
    // Pass what ConsumeScoresToUpload returns, so that no score is sent twice.
    void BackgroundSubmitPachinkoScores(EPachinkoDifficulty difficulty, std::vector<int> scores,
                                        Delegate<void(const SubmitPachinkoScoresResponsePayload&)> onFinished = {});

private:
    Handle<GlimmetServer> server;
};

} // namespace glimmets
