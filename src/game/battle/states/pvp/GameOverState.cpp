/*
 * Ends a ladder fight by granting the rewards of a win, submitting the result and showing the
 * post-battle screens. The response, or its failure, is kept in `standing` and lets the inherited
 * substates move on from waiting for the save. OnUpdate watches for the step from WaitForSave to
 * WaitForExit and then opens the screens, which call Exit when they are done. A failed submission
 * still shows them, with a default standing and an error popup.
 */
#include "game/battle/states/pvp/GameOverState.h"

#include "game/battle/machine/GameStateManager.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/social/pvp/PvpService.h"
#include "game/social/pvp/screens/PvPPostBattleController.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/SimpleMessagePopup.h"

namespace glimmets::GameStates::Arena::Pvp
{
namespace
{

constexpr int fewestCoins = 30;
constexpr int coinLimit = 250;
constexpr std::array victoryShards{"SHARD_COMBO", "SHARD_ZIVID", "SHARD_SHIELD"};

void SayThatTheResultWasLost()
{
    const auto context = std::make_shared<SimpleMessagePopup::Context>();
    context->okOnly = true;
    context->title = LocalizeUtils::GetString("BATTLE_FINISH_ERROR_TITLE");
    context->message = LocalizeUtils::GetString("PVP_RESULT_ERROR_BODY");
    MenuManager::Instance().Push<SimpleMessagePopup>(context, false);
}

} // namespace

void GameOverState::OnUpdate()
{
    // Remembered before the inherited update, which may change it; comparing the two catches the
    // one update in which the step happens, so the screens open once for it.
    const EGameOverSubstate before = CurrentSubstate();
    Common::GameOverState::OnUpdate();
    if (before == EGameOverSubstate::WaitForSave && CurrentSubstate() == EGameOverSubstate::WaitForExit)
        ShowPostBattleMenus();
    else if (postBattle)
        postBattle->EndIfClosedElsewhere();
}

void GameOverState::CollectRewards(EBattleResult result)
{
    if (result != EBattleResult::WIN)
        return;
    AddReward({ItemIds::SoftCurrency, Random::Range(fewestCoins, coinLimit)}, ERewardSource::PvPVictory);
    // One piece of a randomly picked shard, for example "GUMMIES.SHARD_COMBO".
    AddReward({std::string("GUMMIES.") + Random::Pick(victoryShards), 1}, ERewardSource::PvPVictory);
}

void GameOverState::SaveBattleResult(EBattleResult result)
{
    NetworkManager::pvpService()->BackgroundSubmitBattleResult(Battle().pvpData->opponent.id, result,
                                                               {this, &GameOverState::OnBattleResultResponse});
}

void GameOverState::OnBattleResultResponse(const std::optional<Standing>& payload)
{
    using namespace Reporting;
    // Stored before OnSaveComplete, since the screens that follow read it. OnSaveComplete is
    // called for an empty payload too; otherwise a failed submission would leave the state
    // waiting.
    standing = payload;
    OnSaveComplete();
    Report(IsWon() ? "pvp_win" : "pvp_loss",
           {TeamStatsZRVObject(), MenuZRVObject(), BattleStatsZRVObject(), PlayerStatsZRVObject()});
}

void GameOverState::ShowPostBattleMenus()
{
    const auto context = std::make_shared<PvPPostBattleController::PvPContextData>();
    // The battle that ended here, not whichever machine happens to be running when the screens come.
    context->CompletedArenaData = stateMachine.GetArenaData();
    context->WasVictory = IsWon();
    // Has to name the same source as CollectRewards does, or the screens would not list what was
    // won here.
    context->GeneralRewards = Game::user()->GetPendingRewards(ERewardSource::PvPVictory, true);
    const Standing reply = standing.value_or(Standing());
    context->PvPAwardedPoints = reply.awardedPoints;
    context->PvPNewScore = reply.newScore;
    context->PvPNewRank = reply.newRank;
    postBattle = std::make_shared<PvPPostBattleController>(context, Callback{this, &GameOverState::Exit});
    postBattle->GotoNextMenu();
    if (!standing)
        SayThatTheResultWasLost();
}

} // namespace glimmets::GameStates::Arena::Pvp
