// The end of a mission: its stars, its report to the server, its rewards, and the progress that it made on its map.
#pragma once

#include "game/battle/rules/StarStatus.h"
#include "game/battle/states/common/GameOverState.h"
#include "game/maps/ProgressFeedback.h"

namespace glimmets
{
class PostBattleController;
struct FinishBattleResponse;
namespace Quarb
{
class QuarbRequestException;
}
} // namespace glimmets

namespace glimmets::GameStates::Arena::Pve
{

class GameOverState : public Common::GameOverState
{
public:
    using Common::GameOverState::GameOverState;

    void OnEnter() override;
    void OnUpdate() override;

private:
    BaseTileData& Tile() const { return *Battle().missionData; }

    void SyncWithServer() override;
    // Answers each objective's score.
    std::vector<int> ScoreObjectives();
    void OnSyncFinish(const FinishBattleResponse& payload);
    void OnSyncException(const Quarb::QuarbRequestException& exception);
    void Abandon();

    void CollectRewards(EBattleResult result) override;
    void SaveBattleResult(EBattleResult result) override;
    void RecordWin(ProgressFeedback::Group group) const;
    void QueueWinningFeedbacks(ProgressFeedback::Group group) const;
    void RecordLoss() const;

    void DisplayPostBattle() override;
    void ShowPostBattleMenus();

    std::shared_ptr<PostBattleController> postBattle;
    std::map<std::string, int> heroXpBeforeRewards;
    int playerLevelBeforeRewards = 0;
    // The guild event's points for the stars.
    int totalScore = 0;
    int bossDamage = 0;
    StarStatus starsEarned;
    bool syncRefused = false;
};

} // namespace glimmets::GameStates::Arena::Pve
