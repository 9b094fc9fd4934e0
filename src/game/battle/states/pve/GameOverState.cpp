/*
 * Adds to the shared ending what a mission needs. OnEnter notes the levels before any reward,
 * SyncWithServer scores the objectives and sends the result, and the answer either lets the
 * substates go on or leads to Abandon. SaveBattleResult then updates the tile's statistics and
 * queues what the map will show. Last come the post-battle menus, which compare the noted levels
 * with the present ones and end the battle through Exit.
 */
#include "game/battle/states/pve/GameOverState.h"

#include "game/battle/machine/GameStateManager.h"
#include "game/battle/results/PvePostBattleController.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/battle/states/common/BattleScreens.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/cinematics/CinematicPlayer.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/SquadManager.h"
#include "game/maps/data/BaseMapData.h"
#include "game/maps/data/MissionProfileData.h"
#include "game/net/boot/Game.h"
#include "game/net/services/BattleService.h"
#include "game/profile/User.h"
#include "game/profile/daily/DailyMissionsEventManager.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/GuildEventRewards.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/SimpleMessagePopup.h"

namespace glimmets::GameStates::Arena::Pve
{
namespace
{

using namespace Reporting;
using Feedback = ProgressFeedback::Event;

constexpr int levelToAskForRating = 10;

// The campaign is tested first, and whatever is neither campaign nor guild counts as tower.
ProgressFeedback::Group FeedbackGroupOf(const ArenaData& battle)
{
    using enum ProgressFeedback::Group;
    if (battle.IsCampaignBattle())
        return HexCampaign;
    return battle.IsGuildsBattle() ? HexGuilds : HexTower;
}

} // namespace

void GameOverState::OnEnter()
{
    Common::GameOverState::OnEnter();
    totalScore = 0;
    // Taken on entry, before SettleRewards can grant anything, since the menus need the values
    // from before the rewards to show the gain.
    for (const std::string& hero : SquadManager::Instance().currentSquad()->GetHeroes())
        heroXpBeforeRewards[hero] = GlimmetManager::Instance().GetGlimmetLevelData(hero)->Xp();
    playerLevelBeforeRewards = Game::user()->GetPlayerLevel();
}

void GameOverState::OnUpdate()
{
    // The popup can also be closed by the back key, which gives no answer to wait for.
    if (syncRefused && !MenuManager::Instance().IsMenuTypeInStack<SimpleMessagePopup>())
        return Abandon();
    Common::GameOverState::OnUpdate();
    // The controller exists from DisplayPostBattle on, but it is asked only in the last substate,
    // when the arena is cleared and the save is done.
    if (postBattle && CurrentSubstate() == EGameOverSubstate::WaitForExit)
        postBattle->EndIfClosedElsewhere();
}

void GameOverState::SyncWithServer()
{
    FinishBattleRequest request{.won = IsWon()};
    // To be called once per battle, as it adds to totalScore and marks stars as well as returning
    // the scores.
    std::vector<int> scores = ScoreObjectives();
    if (Tile().IsGuildBattle())
    {
        const GuildEventPtr event = GuildEventManager::Instance().GetCurrentOrPreviousEvent();
        // Without a current or previous event the ID sent is 0. The scores are moved into the
        // request, so the local list is not to be used afterwards.
        request.guildEventSubmitScoreRequest = {.won = request.won,
                                                .eventID = event ? event->EventID() : 0,
                                                .guildID = NetworkManager::GuildsServer()->MyGuildId,
                                                .nodeID = Tile().Id(),
                                                .objectives = std::move(scores),
                                                .timestamp = Game::GetNow().ToUnixMilliseconds()};
    }
    NetworkManager::GetBattleService()->FinishBattle(std::move(request), {this, &GameOverState::OnSyncFinish},
                                                     {this, &GameOverState::OnSyncException});
}

std::vector<int> GameOverState::ScoreObjectives()
{
    std::vector<int> scores;
    if (!Tile().Objectives())
        return scores;
    for (const ScoringRequirementDTO& requirement : Tile().Objectives()->requirements)
    {
        // The size before the push is the index of this objective, and so of its star. Scores of
        // 5, 2 and 9 against required 5, 3 and 4 complete stars 0 and 2, while all three scores
        // are returned.
        const size_t star = scores.size();
        scores.push_back(Battle().dataTracker->GetScore(requirement));
        if (scores.back() < requirement.requiredScore)
            continue;
        starsEarned.StarsCompleted.at(star) = true;
        if (Tile().IsGuildBattle())
        {
            const PointValueDTO& points = Require(Tile().StarPoints(), "star points").pointValues.at(star);
            // A tile won before pays the repeat points. This runs before RecordWin counts the
            // present victory, so a first win still pays the first points: 10 and 30 for two stars
            // add 40.
            totalScore += Tile().IsWon() ? points.repeatStarPoints : points.firstStarPoints;
        }
    }
    return scores;
}

void GameOverState::OnSyncFinish(const FinishBattleResponse& payload)
{
    // Set before the early return, because a battle without a guild score must get past
    // WaitForSync too.
    syncComplete = true;
    if (!payload.submitScoreResponse)
        return;
    const SubmitScoreResponse& score = *payload.submitScoreResponse;
    GuildEventManager& events = GuildEventManager::Instance();
    // The request may name a previous event, but damage is passed on only while an event with an
    // encounter is running. The node's progress below does not depend on this.
    if (score.newPointsEarned > 0 && events.GetCurrentEvent() && events.GetCurrentEvent()->GetCurrentEncounter())
    {
        bossDamage = score.newPointsEarned;
        events.OnBossMobDamaged(bossDamage);
    }
    if (score.nodeProgress)
        events.OnNodeUpdated(Tile().Id(), *score.nodeProgress);
}

// Leaves syncComplete false, so the substates stay at WaitForSync and no reward or save is
// reached. From here OnUpdate watches for the popup to go and then calls Abandon.
void GameOverState::OnSyncException(const Quarb::QuarbRequestException& exception)
{
    const auto context = std::make_shared<SimpleMessagePopup::Context>();
    context->okOnly = true;
    context->title = LocalizeUtils::GetString("BATTLE_FINISH_ERROR_TITLE");
    context->message = LocalizeUtils::GetString("BATTLE_FINISH_ERROR_BODY", exception.errorCode.value_or(""));
    MenuManager::Instance().Push<SimpleMessagePopup>(context);
    syncRefused = true;
}

// Leaves out the substates that pay, save and show the post-battle menus. CleanUp is called by
// hand because its substate will not be reached, and Exit comes last because it destroys the
// machine that holds this state.
void GameOverState::Abandon()
{
    Game::user()->ClearPendingRewards();
    BattleScreens::Close(true);
    CleanUp();
    Exit();
}

void GameOverState::CollectRewards(EBattleResult result)
{
    if (result != EBattleResult::WIN)
        return;
    // A tile may have no rewards of a kind, which is a null pointer here. The source given to each
    // reward matters later: SettleRewards grants by it, and the menus sort first-time from general
    // rewards by it.
    const auto addAll = [](const TileRewards::RolledRewards* rewards, ERewardSource source) {
        if (rewards)
            for (const auto& [id, amount] : *rewards)
                AddReward({id, amount}, source);
    };
    addAll(Tile().GetFirstWinRewards(), ERewardSource::MissionComplete);
    addAll(Tile().GetRepeatRewards(), ERewardSource::RepeatableMission);
    AutoPlayController::TryAwardPassivePlay(Tile());
}

void GameOverState::SaveBattleResult(EBattleResult result)
{
    Game::user()->SetLastMissionCompleted(Tile().Id());
    const ProgressFeedback::Group group = FeedbackGroupOf(Battle());
    // Drops what an earlier battle of this group left in the queue, so that the map shows only the
    // outcome of this one.
    ProgressFeedback::Queue::Instance().Clear(group);
    if (result == EBattleResult::WIN)
        RecordWin(group);
    else
        RecordLoss();
    // Comes after the win or loss is recorded, so that the save is asked for with the statistics
    // up to date. Its callback releases WaitForSave.
    NetworkManager::SavePlayer({this, &GameOverState::OnSaveComplete});
}

void GameOverState::RecordWin(ProgressFeedback::Group group) const
{
    // A copy from before the win is counted, to be compared at the end. If A and B were unlocked
    // before and A, B and C are afterwards, only C is queued.
    const std::vector<std::string> unlockedBefore = Tile().Parent().GetAllUnlockedTiles();
    // Must precede the two updates below, as it reads the tile's wins and stars as they were
    // before this battle.
    QueueWinningFeedbacks(group);
    Tile().Stats().IncrementWins();
    if (!Battle().IsTowersBattle())
        Tile().Stats().EarnStars(starsEarned);
    Report("pve_win", {PlayerStatsZRVObject(), MenuZRVObject(), TeamStatsZRVObject(), BattleStatsZRVObject(),
                       GuildBattleZRVObject(Tile(), totalScore), GuildEventZRVObject(),
                       PvEZRVObject(Tile(), PvEZRVObject::EState::end)});
    DailyMissionsProfileDataManager::Instance().IncrementBattleWins(&Tile());
    DailyMissionsEventManager::Instance().CallMissionCompleteEvents(&Tile());
    for (const std::string& tileId : Tile().Parent().GetAllUnlockedTiles())
        if (std::ranges::count(unlockedBefore, tileId) == 0)
            ProgressFeedback::Queue::Instance().Enqueue(group, Feedback::Unlocking, tileId);
}

void GameOverState::QueueWinningFeedbacks(ProgressFeedback::Group group) const
{
    ProgressFeedback::Queue& queue = ProgressFeedback::Queue::Instance();
    // No wins yet means that this is the first, so completion, and a map to reveal if the tile
    // names one, are queued only once per tile.
    if (Tile().Stats().Wins() == 0)
    {
        queue.Enqueue(group, Feedback::Completion, Tile().Id());
        if (!Tile().MapToShowOnVictory().empty())
            queue.Enqueue(group, Feedback::UnlockingOfMap, Tile().MapToShowOnVictory());
    }
    // Compares the stars stored so far with those earned now. With the first star stored and the
    // first and third earned, only the third is reported.
    const StarStatus newStars = Tile().Stats().GetStarStatus().GetOnlyNewStarsFrom(starsEarned);
    if (newStars.AtLeastOne())
        queue.Enqueue(group, Feedback::Improvement, Tile().Id(), newStars.GetCommaSeparatedValues());
}

void GameOverState::RecordLoss() const
{
    Tile().Stats().IncrementLosses();
    Report("pve_loss",
           {PlayerStatsZRVObject(), MenuZRVObject(), BattleStatsZRVObject(), GuildBattleZRVObject(Tile(), totalScore),
            GuildEventZRVObject(), TeamStatsZRVObject(), PvEZRVObject(Tile(), PvEZRVObject::EState::end)});
}

void GameOverState::DisplayPostBattle()
{
    Common::GameOverState::DisplayPostBattle();
    // The substates go on while the cinematic plays, so the menus may open after CleanUp has run
    // and must not count on the arena's actors.
    if (IsWon() && !Tile().WinningCinematic().empty())
        CinematicPlayer::Instance().PlaySequence(Tile().WinningCinematic(), false,
                                                 {this, &GameOverState::ShowPostBattleMenus});
    else
        ShowPostBattleMenus();
}

void GameOverState::ShowPostBattleMenus()
{
    User& player = *Game::user();
    const auto context = std::make_shared<PvePostBattleController::PveContextData>();
    // The battle that ended here, not whichever machine happens to be running when the screens come.
    context->CompletedArenaData = stateMachine.GetArenaData();
    context->WasVictory = IsWon();
    context->CurrentPlayerLevel = playerLevelBeforeRewards;
    context->NextPlayerLevel = player.GetPlayerLevel();
    context->HeroXpBeforeRewards = heroXpBeforeRewards;
    context->FirstTimeRewards = player.GetPendingRewards(ERewardSource::MissionComplete, true);
    context->GeneralRewards = player.GetPendingRewards(ERewardSource::RepeatableMission, true);
    // This reward and the next are made for display only: they go into the menu's list and not to
    // the player's pending rewards.
    if (totalScore > 0)
        context->GeneralRewards.push_back(
            std::make_shared<GuildEventScoreReward>(totalScore, ERewardSource::RepeatableMission));
    if (bossDamage > 0)
        context->GeneralRewards.push_back(
            std::make_shared<BossMobDamagedReward>(bossDamage, ERewardSource::RepeatableMission));
    // True only for the battle that crosses the limit: going from level 9 to 10 asks, and so does
    // 8 to 12, but 10 to 11 does not.
    context->ShowRateOurApp = !player.hasRatedApp() && playerLevelBeforeRewards < levelToAskForRating &&
                              context->NextPlayerLevel >= levelToAskForRating;
    // Kept in a member so that OnUpdate can notice menus that were closed by other means. Exit is
    // handed over as the way to end the battle.
    postBattle = std::make_shared<PvePostBattleController>(context, Callback{this, &GameOverState::Exit});
    postBattle->GotoNextMenu();
}

} // namespace glimmets::GameStates::Arena::Pve
