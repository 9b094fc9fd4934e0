// The end of a ladder fight. The report of its result takes the place of a save, and the post-battle screens open once
// that has ended and the arena is cleared away.
#pragma once

#include "game/battle/results/PostBattleController.h"
#include "game/battle/states/common/GameOverState.h"
#include "game/social/pvp/PvpTransactions.h"

namespace glimmets::GameStates::Arena::Pvp
{

class GameOverState : public Common::GameOverState
{
public:
    using Standing = SubmitBattleResultResponse;

    using Common::GameOverState::GameOverState;

    void OnUpdate() override;
    // With nothing, when the report has failed.
    void OnBattleResultResponse(const std::optional<Standing>& payload);

private:
    void CollectRewards(EBattleResult result) override;
    void SaveBattleResult(EBattleResult result) override;
    void ShowPostBattleMenus();

    std::optional<Standing> standing;
    std::shared_ptr<PostBattleController> postBattle;
};

} // namespace glimmets::GameStates::Arena::Pvp
