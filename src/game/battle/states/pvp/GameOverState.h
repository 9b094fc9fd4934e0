// The end of a ladder fight. The report of its result takes the place of a save, and the post-battle screens open once
// that has ended and the arena is cleared away.
#pragma once

#include "game/battle/states/common/GameOverState.h"

namespace glimmets::GameStates::Arena::Pvp
{

class GameOverState : public Common::GameOverState
{
public:
    // What the ladder answered.
    struct Standing
    {
        int awardedPoints = 0;
        int newScore = 0;
        int newRank = 0;
    };

    using Common::GameOverState::GameOverState;

    void OnUpdate() override;
    // With nothing, when the report has failed.
    void OnBattleResultResponse(const std::optional<Standing>& payload);

private:
    void CollectRewards(EBattleResult result) override;
    void SaveBattleResult(EBattleResult result) override;
    void ShowPostBattleMenus();

    std::optional<Standing> standing;
};

} // namespace glimmets::GameStates::Arena::Pvp
