/*
 * Plays battles through the running game and its local server, and checks how they end and what
 * they leave behind in coins, tile records, rewards and screens. Most tests begin a battle, clear
 * its stage by hand or let auto-play fight, and play on to a result. Those that check the books
 * read the balance before the battle begins and compare it after leaving, some after a restart as
 * well. Others change the rules, turns or physics of a battle under way, which they can do only
 * once it has begun.
 */
#include "engine/physics/Rigidbody.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/physics/PhysicsDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/battle/BattleManager.h"
#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/loading/PvpBattleLoader.h"
#include "game/battle/results/PostBattleXPMenu.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/battle/rules/GameRules.h"
#include "game/battle/states/common/GameOverState.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/data/Database.h"
#include "game/heroes/list/HeroImprovePanel.h"
#include "game/maps/ProgressFeedback.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/MissionProfileData.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/MenuManager.h"
#include "server/LocalServer.h"
#include "server/core/Faults.h"
#include "support/BattleTest.h"
#include "support/Holdings.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

// The tests count on the contents of these tiles: two villains in the single stage of the first,
// and three enemies in the second stage of the other.
constexpr auto oneStage = "Campaign.Map1.T1";
constexpr auto twoStages = "Campaign.Map1.T3";

class BattleFlowTest : public BattleTest
{
protected:
    // Looks the tile up at each call, so that a check made after a restart reads the data then
    // loaded.
    static BaseTileData& Tile(const std::string& id) { return *BattleManager::Data()->GetTile(id); }
    static int Coins() { return Game::user()->SoftCurrencyBalance(); }

    void UseRules(const std::string& name) const
    {
        // Replaces the whole rule set of the battle under way, so it has to follow Begin.
        Battle().stateData.rules = Database::Instance().GetItem<GameRulesDatabaseItem>().GetRuleSetByName(name);
    }

    // The heroes then find nobody left, and the turn moves on.
    void ClearTheStage()
    {
        // Waits for the player's turn, so the kills fall at a point where the battle stands still
        // for input. Auto-play is toggled, not set: call this with it off, and toggle again to get
        // the aim back.
        PlayUntilThePlayerAims();
        Kill(Heroes().front(), Enemies());
        Battle().autoPlayController->ToggleAutoPlay();
    }
};

TEST_F(BattleFlowTest, AWinIsPaidRecordedAndSaved)
{
    // Both balances are read before Begin, which already takes the tile's stamina cost.
    const int stamina = Game::user()->Gumption().Current();
    const int coins = Coins();
    Begin({.tile = oneStage});
    EXPECT_EQ(Game::user()->Gumption().Current(), stamina - Tile(oneStage).GumptionCost());
    EXPECT_FALSE(Battle().autoPlayController->IsAutoPlayAllowed());

    ClearTheStage();
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);
    EXPECT_EQ(Battle().stateData.numVillainDeaths, 2);
    // Both kills are the viking's, as ClearTheStage names the first hero as the killer.
    EXPECT_EQ(Battle().dataTracker->GetIndexScore(TrackableIndex::Kills, "viking"), 2);
    EXPECT_EQ(Battle().dataTracker->GetIndexScore(TrackableIndex::AliveAtGameOver,
                                                  {.typeConstraints = GlimmetTypeConstraints::Jumper}),
              1);

    // The map uses the feedback up as soon as it is shown.
    PlayUntil([&] { return Battle().stateData.isReadyToExit; });
    // With no feedback queued for the group, value_or gives an empty list, and the expectation
    // below fails with a readable message. Other events may stand beside the three.
    std::vector<ProgressFeedback::Event> feedback;
    for (const auto& entry : ProgressFeedback::Queue::Instance()
                                 .Peek(ProgressFeedback::Group::HexCampaign)
                                 .value_or(ProgressFeedback::Queue::Entries()))
        feedback.push_back(entry.event);
    using enum ProgressFeedback::Event;
    EXPECT_THAT(feedback, testing::IsSupersetOf({Completion, Improvement, Unlocking}));

    Leave();

    EXPECT_FALSE(GameStateManager::Instance().IsValidState());
    EXPECT_TRUE(ActorManager::Instance().GetAllActors().empty());
    EXPECT_FALSE(SceneObject::Find("Level"));

    // The checks after the restart read what was saved and loaded again, not what the first run
    // still held in memory.
    game.Restart();
    ASSERT_TRUE(game.RunUntil(BattleShortcut::HasGameStarted, 30));
    EXPECT_GT(Coins(), coins);
    EXPECT_EQ(Tile(oneStage).Stats().Wins(), 1);
    EXPECT_EQ(Tile(oneStage).Stats().GetStarStatus(), StarStatus::All);
    EXPECT_TRUE(Tile(oneStage).IsPassivePlayUnlocked());
}

TEST_F(BattleFlowTest, ABattleThatEndsLateLeavesTheBattleBegunSinceRunning)
{
    using Common = GameStates::Arena::Common::GameOverState;
    Begin({.tile = oneStage});
    ClearTheStage();
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);
    // The cast throws if the battle is in any other state, which fails the test here. The
    // reference is used again after the second battle has taken over as the current one.
    auto& first = dynamic_cast<Common&>(*GameStateManager::Instance().CurrentGSM()->CurrentState());
    PlayUntil([&] { return first.CurrentSubstate() == Common::EGameOverSubstate::WaitForExit; }, 60);

    // Another battle is begun while the results of the first still wait to be left.
    BattleManager::PlayBattle(BattleManager::Data()->GetTile(oneStage));
    const auto second = GameStateManager::Instance().CurrentGSM();
    // The second battle must be fully loaded before the first one exits, or its HUD could be
    // missing simply because it hasn't opened yet.
    ASSERT_TRUE(game.RunUntil([] { return GameStateManager::Instance().IsLoadingCompleted(); }, 30));
    // The late exit must end only its own battle. The checks below find the second still current,
    // enabled and showing its HUD.
    first.Exit();
    game.Run(0.5f);
    EXPECT_EQ(GameStateManager::Instance().CurrentGSM(), second);
    EXPECT_TRUE(second && second->Enabled());
    EXPECT_TRUE(MenuManager::Instance().GetFirst<ArenaHUDMenu>());
}

TEST_F(BattleFlowTest, ResultsThatAnotherScreenClosesEndTheBattle)
{
    Begin({.tile = oneStage});
    ClearTheStage();
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);
    game.Wait("PostBattleXPMenu", 60);

    // The hero list, opened over the results, and from there straight home, as the side menu's Home goes.
    MenuManager::Instance().Push<HeroImprovePanel>();
    game.Wait("HeroImprovePanel");
    // Takes the results menu off the stack along with the hero list, so the battle has to end
    // without anyone leaving the results in the usual way.
    MenuManager::Instance().PopUntil<LandingPage>();
    game.Wait("LandingPage");
    game.Run(1);
    EXPECT_FALSE(MenuManager::Instance().IsMenuTypeInStack<PostBattleXPMenu>());
    EXPECT_FALSE(GameStateManager::Instance().IsValidState());
    // The hub's own heroes stand on their stage.
    EXPECT_FALSE(std::ranges::any_of(ActorManager::Instance().GetAllActors(), [](const Handle<Actor>& actor) {
        return actor->FilterState() == ActorFilterType::Combat;
    }));
    game.WaitUntilGone("QuickNav", 1);
    game.Audit();
}

TEST_F(BattleFlowTest, FoesKnockedHardIntoTheWallsStayWhollyOnTheFloor)
{
    // Half the width along x and half the length along z, so the y of this vector is compared with
    // z below. The floor measures 9 by 15.
    constexpr Vector2 halfField{4.5f, 7.5f};
    Begin({.tile = "Campaign.Map1.T2"});
    PlayUntilThePlayerAims();
    const Vector3 centre = Battle().battleLoader->GetStagePosition(Battle().stateData.currentStageIndex);
    // Into the far wall before its gate, into a far corner, and along the far wall at a slant.
    const Vector3 knocks[] = {{0, 0, 40}, {30, 0, 30}, {-12, 0, 45}};
    const ActorList foes = Enemies();
    // The index wraps, so with more than three foes the fourth gets the first knock again.
    for (size_t i = 0; i < foes.size(); ++i)
        foes[i]->GetComponent<Rigidbody>()->SetVelocity(knocks[i % std::size(knocks)]);
    // The depth is negative while a foe is clear of the walls. One at x = 4.2 with radius 0.5
    // gives 4.2 + 0.5 - 4.5 = 0.2, which is too deep.
    float deepest = -1;
    const bool settled = game.RunUntil(
        [&] {
            // Measured each time the condition is polled and not just at rest, so a foe that sinks
            // into a wall and is pushed out again is still noticed.
            for (const Handle<Actor>& foe : foes)
            {
                const Vector3 place = foe->GetTransform().Position() - centre;
                const float radius = foe->Data().Get<PhysicsDataComponent>().Xml().colliderRadius;
                deepest = std::max(
                    {deepest, std::abs(place.x) + radius - halfField.x, std::abs(place.z) + radius - halfField.y});
            }
            return std::ranges::all_of(foes, ActorUtils::IsActorRigidbodyAsleep);
        },
        10);
    EXPECT_TRUE(settled);
    EXPECT_LE(deepest, 0.01f);
}

TEST_F(BattleFlowTest, ALossGivesNothing)
{
    const int coins = Coins();
    // A lone hero is sent to this tile on auto-play so that the battle is lost by fighting,
    // without a change to the rules.
    Begin({.tile = "Campaign.Map1.T15", .squad = {"astro"}, .autoPlay = true});

    ASSERT_EQ(PlayOut(), EBattleResult::LOSE);
    Leave();

    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Game::user()->GetAllPendingRewards().empty());
    EXPECT_EQ(Tile("Campaign.Map1.T15").Stats().Losses(), 1);
}

TEST_F(BattleFlowTest, ASurrenderIsALossEvenWhileTheVictoryRulesHold)
{
    Begin({.tile = oneStage});
    UseRules("survive5");
    PlayUntilThePlayerAims();

    // Given up during the first aim, with the foes untouched and the replaced rules in force. The
    // result must come from the surrender and not from those rules.
    Battle().stateData.OnSurrender();

    EXPECT_EQ(PlayOut(), EBattleResult::LOSE);
    Leave();
    EXPECT_EQ(Tile(oneStage).Stats().Wins(), 0);
}

TEST_F(BattleFlowTest, ARoundLimitEndsTheBattleAfterThatManyFullRounds)
{
    Begin({.tile = "Campaign.Map1.T10", .autoPlay = true});
    // Added to the tile's own rules. A limit of 1 still lets the enemies answer, since a round is
    // full only after both sides have moved, hence one enemy turn in the log.
    Battle().stateData.rules.gameOverRules.Add("RoundCount", 1);

    EXPECT_EQ(PlayOut(), EBattleResult::LOSE);
    EXPECT_EQ(Log().Count("turn enemy"), 1);
    EXPECT_EQ(Battle().stateData.GetMaxRoundCount(), 1);
}

TEST_F(BattleFlowTest, RulesThatNeverEndTheBattleStopAtTheLastStage)
{
    Begin({.tile = oneStage});
    // With no rule left to end the battle, clearing the only stage has to do it, and the stage
    // index stays at 0.
    Battle().stateData.rules.gameOverRules.clear();
    ClearTheStage();

    EXPECT_EQ(PlayOut(), EBattleResult::WIN);
    EXPECT_EQ(Battle().stateData.currentStageIndex, 0);
}

TEST_F(BattleFlowTest, AClearedStageHealsTheHeroesAndTakesThemToTheNext)
{
    Begin({.tile = twoStages});
    const Handle<Actor> hero = Heroes().back();
    auto& health = hero->Data().Get<HealthDataComponent>();
    Hurt(Enemies().front(), {hero}, health.CurrentHealth() / 2);
    // Read back after the blow instead of being worked out, so the healing check doesn't depend on
    // how much damage got through.
    const float wounded = health.CurrentHealth();

    ClearTheStage();
    PlayUntil([this] { return Battle().stateData.currentStageIndex == 1; });
    // Turns off the auto-play that ClearTheStage turned on. Otherwise the heroes would fight the
    // new stage and the player would never get to aim.
    Battle().autoPlayController->ToggleAutoPlay();
    PlayUntilThePlayerAims();

    // The heal is 15% of full health, give or take 2%. A hero with a maximum of 1000 who was left
    // at 500 should stand between 630 and 670.
    EXPECT_NEAR(health.CurrentHealth(), wounded + 0.15f * health.GetMaxHealth(), 0.02f * health.GetMaxHealth());
    EXPECT_EQ(Battle().battleLoader->GetStagePosition(1), Vector3(0, 0, 33));
    EXPECT_EQ(Enemies().size(), 3u);
    EXPECT_TRUE(ActorUtils::GetAliveActorsByCategory(ActorCategory::Obstacle).empty());
    // The stage was cleared in the player's first turn, and the next one opens with the player's
    // turn again, so no enemy has moved.
    EXPECT_EQ(Log().Count("turn enemy"), 0);
}

TEST_F(BattleFlowTest, ARoundTakesTauntedHeroesFirstAndLockedOnesLast)
{
    Begin({.tile = oneStage, .squad = {"viking", "astro", "blizzard"}});
    PlayUntilThePlayerAims();
    const ActorList heroes = Heroes();
    const Handle<Actor> villain = Enemies().front();
    // The first hero is stunned, the third taunted and the second left alone, so the expected
    // order is the reverse of the squad's.
    heroes.at(0)->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<StunStatusEffect>(), villain, {}, 3);
    heroes.at(2)->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<TauntStatusEffect>(), villain, {}, 3);
    game.Run(0.5f);

    ArenaTurnData& turn = Battle().turnData;
    // Starts a round by hand, after the effects have had half a second to settle, so that the
    // order is chosen with them in place.
    turn.StartNewRound();
    turn.StartPlayerTurn();
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i)
    {
        turn.SelectNextActor();
        order.push_back(turn.CurrentlySelected()->Tag());
        // The last hero picked isn't marked as used. That is the stunned one, who can't act but
        // still counts as the one remaining.
        if (i < 2)
            turn.MarkActorAsUsed(turn.CurrentlySelected());
    }
    EXPECT_THAT(order, testing::ElementsAre(heroes[2]->Tag(), heroes[1]->Tag(), heroes[0]->Tag()));
    EXPECT_FALSE(turn.CanActorTakeAction(heroes[0]));
    EXPECT_EQ(turn.GetNumberOfRemainingPlayerActors(), 1);
}

TEST_F(BattleFlowTest, ARefusedResultLetsThePlayerGoWithNothing)
{
    // Set before the battle starts, and for every try, so that no later attempt can get the result
    // recorded.
    game.Game().GetLocalServer()->GetFaults().Add({.match = "battle/finish", .times = server::Fault::Always});
    const int coins = Coins();
    Begin({.tile = oneStage});
    ClearTheStage();
    PlayOut();

    game.Expect("Battle Not Recorded");
    game.Run(1);
    game.Back();
    // Dismissing the message must be enough to end the battle, so the test waits for that and
    // doesn't call Leave.
    PlayUntil([] { return !GameStateManager::Instance().IsValidState(); }, 5);
    game.Run(1);

    game.Wait("LandingPage");
    EXPECT_EQ(Tile(oneStage).Stats().Wins(), 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Game::user()->GetAllPendingRewards().empty());
}

TEST_F(BattleFlowTest, AConnectionLostAtTheEndAsksForRetryAndRecordsTheWinOnce)
{
    // Both tries of the result and of the save are served, but their replies never arrive.
    auto& faults = game.Game().GetLocalServer()->GetFaults();
    // Each request is tried twice before the player is asked, so two dropped replies bring up one
    // popup. Two such requests make two popups and four faults struck.
    faults.Add({.kind = server::Fault::Kind::DropReply, .match = "battle/finish", .times = 2});
    faults.Add({.kind = server::Fault::Kind::DropReply, .match = "changeItemsAndSaveData", .times = 2});
    const int coins = Coins();
    Begin({.tile = oneStage});
    ClearTheStage();
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);

    for (int lost = 1; lost <= 2; ++lost)
    {
        SCOPED_TRACE(lost);
        game.Wait("ConnectionErrorPopup");
        game.Expect("We lost the signal!");
        // A wait of zero: the popup must offer no way to cancel from the start, only to retry.
        game.WaitUntilGone("ConnectionErrorPopup/Cancel", 0);
        game.Run(0.5f);
        game.Audit();
        game.Tap("CenteredRetry");
        game.WaitUntilGone("ConnectionErrorPopup");
    }
    Leave();
    EXPECT_EQ(faults.Struck(), 4);
    const int earned = Coins() - coins;
    EXPECT_GT(earned, 0);

    game.Restart();
    ASSERT_TRUE(game.RunUntil(BattleShortcut::HasGameStarted, 30));
    // The server had already carried out the requests that were sent again. The same earnings and
    // a single win after the restart show that the repeats added nothing.
    EXPECT_EQ(Coins() - coins, earned);
    EXPECT_EQ(Tile(oneStage).Stats().Wins(), 1);
    Holdings onServer;
    const server::AccountId id = NetworkManager::DataServer()->UserId();
    game.Game().GetLocalServer()->Transact(
        [&](server::Context& context) { onServer = HoldingsOf(server::Account(context, id)); });
    ExpectSameHoldings(onServer, HoldingsInGame(onServer));
}

TEST_F(BattleFlowTest, OneSeedGivesOneBattle)
{
    const auto fight = [this](std::uint64_t seed) {
        Begin({.tile = twoStages, .autoPlay = true}, seed);
        PlayOut();
        // Returned by value, so the first fight's lines outlast the restart and the log of the
        // next fight.
        return Log().Lines();
    };
    const auto fightAfresh = [&](std::uint64_t seed) {
        game.Restart();
        game.RunUntil(BattleShortcut::HasGameStarted, 30);
        return fight(seed);
    };

    const std::vector<std::string> first = fight(3);
    EXPECT_EQ(fightAfresh(3), first);
    // Another seed must give another log, or the match above would prove nothing about the seed.
    EXPECT_NE(fightAfresh(4), first);
}

TEST_F(BattleFlowTest, InALadderFightTheSidesAlternateAcrossRounds)
{
    Begin({.squad = {"viking", "astro", "gaia"}, .opponents = {"viking", "gaia"}, .autoPlay = true});
    PlayUntil([this] { return Log().Count("turn") == 10; });

    std::string sides;
    for (const std::string& line : Log().Lines())
        if (line.starts_with("turn "))
            sides += line[5];
    // Three heroes against two opponents make five turns a round. The first runs pepep, so the
    // enemies open the second, epepp, which ends on two player turns because both opponents have
    // already moved.
    EXPECT_EQ(sides, "pepepepepp");
}

TEST_F(BattleFlowTest, ALadderWinLeavesCoinsAndAShardPending)
{
    Begin({.opponents = {"nobody", "astro"}});
    // The unknown tag is skipped, which leaves astro as the only opponent.
    ASSERT_EQ(Enemies().size(), 1u);
    ClearTheStage();

    ASSERT_EQ(PlayOut(), EBattleResult::WIN);
    game.Run(0.2f);
    EXPECT_EQ(Game::user()->GetPendingRewards(ERewardSource::PvPVictory, true).size(), 2u);
    Leave();
}

TEST_F(BattleFlowTest, AnOpponentsStarsAreBroughtIntoRange)
{
    ArenaTeamData teams;
    const PvpBattleLoader loader({PvpSquadHeroData{.actorTag = "astro", .starRating = 9}}, teams);
    // A rating of 9 comes down to 5, the highest allowed.
    EXPECT_EQ(loader.EnemySquad().at(0)->starRating, 5);
}

} // namespace
} // namespace glimmets
