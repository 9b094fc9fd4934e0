/*
 * Plays real battles and checks what they leave behind: the scores in the data tracker, the combo
 * counter, and the rewards that broken obstacles, fallen foes and chests pay out. The tests begin
 * a battle, mostly run it until the player aims, then kill chosen actors or send events directly.
 * Results are read from the battle's data and from the HUD, which needs some game time to catch up
 * before it is looked at.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/layout/Layout.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/battle/hud/status/UICombatStatusIndicator.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/loot/LootGenerators.h"
#include "game/battle/loot/PrizeballBehavior.h"
#include "game/battle/loot/TreasureChest.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/battle/stats/ArenaDataTrackerMenu.h"
#include "game/battle/stats/HitComboCounter.h"
#include "game/data/Database.h"
#include "game/data/HitComboSettings.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/WeightedReward.h"
#include "game/ui/menus/MenuManager.h"
#include "support/BattleTest.h"

namespace glimmets
{
namespace
{

using enum TrackableIndex;

class BattleStatisticsTest : public BattleTest
{
protected:
    int Score(TrackableIndex index) const { return Battle().dataTracker->GetIndexScore(index); }
};

TEST_F(BattleStatisticsTest, AFoughtBattleAddsUpToItsLog)
{
    Begin({.tile = "Campaign.Map1.T2", .autoPlay = true});
    ASSERT_EQ(PlayOut(), EBattleResult::WIN);

    EXPECT_EQ(Score(WonBattle), 1);
    EXPECT_EQ(Score(Kills), 3);
    EXPECT_GT(Score(SingleHits), 0);
    // A launch counts as a single hit at most once, and a double hit has to be a single hit first,
    // so each count bounds the next.
    EXPECT_LE(Score(SingleHits), Log().Count("launch"));
    EXPECT_LE(Score(DoubleHits), Score(SingleHits));
    EXPECT_GT(Score(Bounces), 0);
    int byElement = 0;
    // Doubling visits the single-bit flags below All: were All 7, they would be 1, 2 and 4. The
    // sum matches the unfiltered score only if damage is booked under exactly one element.
    for (int flag = 1; flag < static_cast<int>(ElementConstraints::All); flag *= 2)
        byElement += Battle().dataTracker->GetIndexScore(DamageDealt, {.elementConstraints = ElementConstraints(flag)});
    EXPECT_GT(byElement, 0);
    EXPECT_EQ(byElement, Score(DamageDealt));

    // The screens that follow, such as the statistics after the rewards, still read the result and the counts.
    const int kills = Score(Kills);
    // The tracker must outlive the battle screen, so the scores are read again after leaving.
    Leave();
    EXPECT_EQ(Score(WonBattle), 1);
    EXPECT_EQ(Score(Kills), kills);
    const auto context = std::make_shared<ArenaDataTrackerMenu::Context>();
    context->dataTracker = Battle().dataTracker;
    MenuManager::Instance().Push<ArenaDataTrackerMenu>(context, false);
    game.Tap("ModeButton#2");
    game.Expect("Kills");
}

TEST_F(BattleStatisticsTest, TheDevelopersScreenListsTheCounters)
{
    Begin({});
    PlayUntilThePlayerAims();
    const auto context = std::make_shared<ArenaDataTrackerMenu::Context>();
    context->dataTracker = Battle().dataTracker;
    MenuManager::Instance().Push<ArenaDataTrackerMenu>(context, false);

    game.Tap("ModeButton#2");
    game.Expect("DoubleHits");
    game.Run(2);
    game.Audit();
}

// The debug panel's button opens them as a popup: under another screen the battle screen would let go of its rings.
TEST_F(BattleStatisticsTest, TheDebugButtonShowsTheCountersOverTheBattleWhichKeepsItsRings)
{
    Begin({});
    PlayUntilThePlayerAims();
    game.Run(3);
    // Counted before the popup opens, as the number to find again once it has closed. The
    // assertion keeps the test from passing with 0 rings on both sides.
    const size_t rings = Scenes::FindAll<UICombatStatusIndicator>().size();
    ASSERT_GT(rings, 0u);
    // The button is created by its type name and clicked through CallMethod, so the test needs
    // neither its header nor the debug panel around it.
    const auto button = SceneObject::Create("Statistics")->AddComponent(TypeRegistry::Get("UIDebugHitCountButton"));
    ASSERT_TRUE(CallMethod(*button, "OnClick"));
    game.Wait("ArenaDataTrackerMenu");
    game.Run(6);
    game.Back();
    game.WaitUntilGone("ArenaDataTrackerMenu");
    game.Run(1);
    EXPECT_EQ(Scenes::FindAll<UICombatStatusIndicator>().size(), rings);
}

TEST_F(BattleStatisticsTest, TheComboShowsFromItsMinimumUntilTheLaunchEnds)
{
    Begin({});
    PlayUntilThePlayerAims();
    const Handle<HitComboCounter> combo = Scenes::Find<HitComboCounter>();
    const auto isShown = [&] {
        // The label changes as the game runs, so a little time has to pass before it is read.
        game.Run(0.2f);
        return combo->GetObject().FindDescendant("Count")->ActiveInHierarchy();
    };

    // The check comes before the hit: with a minimum of 3 it sees 0, 1 and 2 hits, all hidden, and
    // the third hit then brings the count up.
    for (int hits = Database::Instance().GetItem<HitComboSettings>().Thresholds().minimumCountToShow; hits > 0; --hits)
    {
        EXPECT_FALSE(isShown());
        combo->AddHit(*Heroes().front());
    }
    EXPECT_TRUE(isShown());
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::ActorPostLaunch>();
    game.Run(0.5f);
    EXPECT_FALSE(isShown());
}

class BattleLootTest : public BattleTest
{
protected:
    static std::shared_ptr<WeightedReward> Once(const std::string& id)
    {
        // The list pays out one time and is then exhausted. The amount of 5 still makes one
        // pending reward, as Pending counts rewards and not units.
        return WeightedReward::CreateFromList({{{.id = id, .amount = 5}, 1, 1}});
    }
    static size_t Pending() { return Game::user()->GetAllPendingRewards().size(); }
    static ActorList Alive(ActorCategory category) { return ActorUtils::GetAliveActorsByCategory(category); }
};

TEST_F(BattleLootTest, AnObstacleDropsARewardOrElseAPowerUp)
{
    Begin({.tile = "Campaign.Map1.T2"});
    PlayUntilThePlayerAims();
    // Both generators are replaced before anything breaks, so the outcome does not depend on the
    // drops that the tile sets up.
    Battle().obstaclePrizeballGenerators[0] = std::make_shared<PrizeballGenerator>(Once("INVENTORY.CURRENCY"));
    Battle().obstaclePowerupGenerators[0] = std::make_shared<PowerupGenerator>(Once("powerUp_heal"));
    const ActorList crates = Alive(ActorCategory::Obstacle);

    Kill(Heroes().front(), {crates.at(0)});
    EXPECT_EQ(Pending(), 1u);
    EXPECT_TRUE(Alive(ActorCategory::PowerUp).empty());

    // The reward list was used up by the first crate, so this one falls through to the power-up
    // and the pending rewards stay at 1.
    Kill(Heroes().front(), {crates.at(1)});
    EXPECT_EQ(Pending(), 1u);
    EXPECT_EQ(Alive(ActorCategory::PowerUp).size(), 1u);
    EXPECT_EQ(Battle().dataTracker->GetIndexScore(BrokenObstacles), 2);

    game.Run(1.5f);
    // One ball hangs on the chain for the one reward; the power-up adds none.
    EXPECT_EQ(SceneObject::Find("LeftChain")->GetTransform().ChildCount(), 1);
}

TEST_F(BattleLootTest, TakenPrizesLieOnATrayOfTheHudThatHoldsTheirRow)
{
    Begin({.tile = "Campaign.Map1.T2"});
    PlayUntilThePlayerAims();
    // Unlike the list from Once, this one keeps paying, so all four victims leave a prize.
    const auto always = WeightedReward::CreateFromList({{{.id = "INVENTORY.CURRENCY", .amount = 5}, 1, 0}});
    Battle().obstaclePrizeballGenerators[0] = std::make_shared<PrizeballGenerator>(always);
    Battle().villainPrizeballGenerators[0] = std::make_shared<PrizeballGenerator>(always);
    const SceneObject& prizes = MenuManager::Instance().GetFirst<ArenaHUDMenu>()->PrizeballTarget().GetObject();
    const Handle<SceneObject> tray = prizes.FindDescendant("PrizeTray");
    ASSERT_TRUE(tray);
    // The tray stays hidden while there is no prize to lie on it.
    EXPECT_FALSE(tray->ActiveSelf());

    // Two crates and a foe give a row that leans to one side; the next foe evens it out.
    ActorList victims = Alive(ActorCategory::Obstacle);
    victims.push_back(Alive(ActorCategory::Villain).at(0));
    victims.push_back(Alive(ActorCategory::Villain).at(1));
    for (const std::size_t count : {3u, 4u})
    {
        // The number of pending rewards doubles as the index of the next victim: 0, 1 and 2 fall
        // in the first round, 3 in the second. This works because each kill adds exactly one
        // reward.
        while (Pending() < count)
            Kill(Heroes().front(), {victims.at(Pending())});
        game.Run(1.5f);
        ASSERT_TRUE(tray->ActiveSelf()) << count;
        const Transform& space = prizes.GetTransform();
        // Tray, chest and balls are all measured in the space of the prize object, since
        // rectangles from different spaces could not be compared.
        const Rect held = Layout::RectIn(*tray->GetComponent<Widget>(), space);
        const auto holds = [&](Vector2 min, Vector2 max) {
            return held.x <= min.x && held.y <= min.y && max.x <= held.XMax() && max.y <= held.YMax();
        };
        // The chest that marks the tray lies on it, not half beside it.
        const Rect chest = Layout::RectIn(*tray->FindDescendant("Chest")->GetComponent<Widget>(), space);
        EXPECT_TRUE(holds(chest.Min(), chest.Max())) << count;
        int balls = 0;
        for (const char* chain : {"LeftChain", "RightChain"})
            for (const Transform* ball : prizes.FindDescendant(chain)->GetTransform().ChildList())
            {
                // A capsule is a ball of radius 0.5 in its own space; the whole of it rests on the tray.
                const Vector3 low = space.InverseTransformPoint(ball->TransformPoint({-0.5f, -0.5f, 0}));
                const Vector3 high = space.InverseTransformPoint(ball->TransformPoint({0.5f, 0.5f, 0}));
                // The corners are sorted per axis, because a turned or mirrored ball can bring its
                // low corner out above its high one.
                EXPECT_TRUE(holds({std::min(low.x, high.x), std::min(low.y, high.y)},
                                  {std::max(low.x, high.x), std::max(low.y, high.y)}))
                    << count << ": ball " << low.x << "," << low.y << " to " << high.x << "," << high.y << " on a tray "
                    << held.x << "," << held.y << " to " << held.XMax() << "," << held.YMax();
                ++balls;
            }
        // Left and right chain together must hold one ball per kill; without this, empty chains
        // would pass the loop above.
        EXPECT_EQ(balls, int(count));
    }
}

TEST_F(BattleLootTest, AChestGivesUpItsShard)
{
    Begin({});
    PlayUntilThePlayerAims();
    const TreasureChestConfiguration config({"GUMMIES.SHARD_VIKING", 2}, Battle().battleLoader->GetStagePosition(0), {},
                                            {});
    const Handle<Actor> chest =
        ActorManager::Instance().GetNewActor("break_treasureChest", ActorCategory::Obstacle, config);
    // The shard has to be on show before the chest is broken, so that the later wait on the chain
    // is for one that was won.
    game.Wait("HeroStarShard", 1);

    // Repeats until the chest is dead, as a single blow may not be enough to break it.
    while (ActorUtils::IsActorAlive(chest))
        Kill(Heroes().front(), {chest});

    // However many blows it took, the chest pays out one time.
    EXPECT_EQ(Pending(), 1u);
    game.Wait("LeftChain/HeroStarShard", 2);
}

} // namespace
} // namespace glimmets
