/*
 * Plays the screens that follow a battle or hand out rewards, with real menus and a player on a
 * test server, and checks what they show and grant. The list tests push a reward list, let the
 * reveal popup above it run through its rewards and then read the rows. The results tests build a
 * context, hand it to a controller and tap their way on; leaving depends on the completed arena's
 * state reporting that the game over is finished, which each test signals itself. Time moves only
 * as the tests run it, so where they stop decides which animation is caught halfway.
 */
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/tween/Tweener.h"
#include "game/actors/creation/ActorManager.h"
#include "game/assets/AsyncAssetLoader.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/results/LevelUpFanfare.h"
#include "game/battle/results/PostBattleQuickNav.h"
#include "game/battle/results/PostBattleXPMenu.h"
#include "game/battle/results/PostBattleXPSquad.h"
#include "game/battle/results/PvePostBattleController.h"
#include "game/heroes/list/HeroImprovePanel.h"
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"
#include "game/profile/rating/RateOurAppPopup.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "game/profile/rewards/ui/IconSetter.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/profile/rewards/ui/RewardRevealNode.h"
#include "game/profile/rewards/ui/RewardRevealPopup.h"
#include "game/profile/rewards/ui/UniversalRewardIcon.h"
#include "game/profile/tables/PlayerLevelRewardDatabaseItem.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/hints/ActionablesManager.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{
using PveContext = PvePostBattleController::PveContextData;

class RewardScreensTest : public WithMenus<PlayerTest>
{
protected:
    void SetUp() override
    {
        WithMenus::SetUp();
        ActionablesManager::Instance().Initialize();
    }

    static RewardPtr Reward(const std::string& id, int amount)
    {
        return RewardFactory::Create({id, amount}, ERewardSource::MailboxReward);
    }

    // The captions of the rows, once all are shown.
    static std::vector<std::string> RevealAll(std::vector<RewardPtr> rewards, bool skipping)
    {
        const auto context = std::make_shared<PostBattleController::ContextData>();
        context->RewardsHeaderTag = "MISSION_REWARDS";
        context->RewardsToShow = std::move(rewards);
        const auto list = Open<RewardListPopup>(context);
        // Watching lets each reveal play out, skipping presses back on it. The bound of 50 turns a
        // popup that never closes into a failed check instead of an endless loop.
        for (int i = 0; i < 50 && Menus().IsMenuTypeInStack<RewardRevealPopup>(); ++i)
            skipping ? Back() : Settle();
        std::vector<std::string> captions;
        for (const auto& row : list->GetComponentsInChildren<RewardListItem>())
        {
            // The first label found in a row is taken as its caption.
            captions.push_back(row->GetComponentInChildren<Label>()->Text());
            const auto picture = row->IconLoader->GetComponent<TextureWidget>();
            EXPECT_TRUE(picture->MainTexture() && picture->IsActiveAndEnabled());
            // The picture travels during the reveal, so it has to end exactly on its own row's
            // target.
            EXPECT_LT((picture->GetTransform().Position() - row->Target->GetTransform().Position()).Magnitude(), 1e-3f);
        }
        Tap("Continue");
        // Continue must leave nothing on the stack, or the next call in the same test would start
        // on top of an old list.
        EXPECT_EQ(Menus().Count(), 0);
        return captions;
    }

    static void BeginSequence(PvePostBattleController& controller)
    {
        controller.GotoNextMenu();
        Settle();
    }

    // One hero, viking, fights alone and had 0 XP before the rewards, so whatever XP the squad is
    // given afterwards counts as gained in this battle. The arena starts with its game over
    // unfinished; a test that wants to leave the results has to finish it.
    std::shared_ptr<PveContext> NewContext(bool won)
    {
        Squads().SetCurrentSquadID(ESquadIndex::SizeOne);
        Squads().currentSquad()->AssignHeroSlot("viking", 0);
        auto context = std::make_shared<PveContext>();
        context->WasVictory = won;
        context->HeroXpBeforeRewards["viking"] = 0;
        context->CompletedArenaData = std::make_shared<ArenaData>();
        return context;
    }
};

TEST_F(RewardScreensTest, RewardsAreRevealedByTierWhetherWatchedOrSkipped)
{
    const std::vector rewards{Reward("INVENTORY.HARD_SUMMON", 1), Reward("INVENTORY.CURRENCY", 10),
                              Reward("INVENTORY.HARD_CURRENCY", 5)};
    // The rewards go in as ticket, coins, gems and must come out as coins, gems, ticket, the
    // lowest tier first. The captions are taken before the screens open, so that they are not read
    // back from what is being tested.
    const std::vector expected{*rewards[1]->Caption(), *rewards[2]->Caption(), *rewards[0]->Caption()};
    EXPECT_EQ(RevealAll(rewards, false), expected);
    EXPECT_EQ(RevealAll(rewards, true), expected);
}

TEST_F(RewardScreensTest, OnlyAListOfMoreThanSevenIsMerged)
{
    int announced = 0;
    EventManager::RegisterToEvent("RewardsShown", [&](const std::string&, const EventArgs*) { ++announced; });
    // Seven equal rewards keep seven rows. Eight exceed the limit and, being all coins, merge into
    // a single row.
    for (const auto& [count, rows] : {std::pair{0, 0}, {7, 7}, {8, 1}})
    {
        std::vector<RewardPtr> coins;
        std::generate_n(std::back_inserter(coins), count, [] { return Reward("INVENTORY.CURRENCY", 10); });
        EXPECT_EQ(std::ssize(RevealAll(coins, true)), rows);
    }
    // One announcement for each of the three lists, the empty one included.
    EXPECT_EQ(announced, 3);
}

// What opens on the news (a tutorial card) must not cover the last row while it is still popping in.
TEST_F(RewardScreensTest, TheListIsAnnouncedOnlyOnceItsLastRowHasSettled)
{
    std::vector<bool> lastRowAtRest;
    // Looks at the rows at the very moment of the event: the last row must exist and none of its
    // tweens may still be playing.
    EventManager::RegisterToEvent("RewardsShown", [&](const std::string&, const EventArgs*) {
        const auto list = Menus().GetFirst<RewardListPopup>();
        const auto rows =
            list ? list->GetComponentsInChildren<RewardListItem>() : std::vector<Handle<RewardListItem>>{};
        lastRowAtRest.push_back(!rows.empty() &&
                                std::ranges::none_of(rows.back()->GetComponentsInChildren<Tweener>(),
                                                     [](const auto& tween) { return tween->IsPlaying(); }));
    });
    const auto reveal = [](bool leaveAtOnce) {
        const auto context = std::make_shared<PostBattleController::ContextData>();
        context->RewardsHeaderTag = "MISSION_REWARDS";
        context->RewardsToShow = {Reward("INVENTORY.CURRENCY", 10), Reward("INVENTORY.HARD_CURRENCY", 5)};
        Open<RewardListPopup>(context);
        // Stops as soon as the last reveal is gone, while its row may still be popping in. Tapping
        // Continue from here is what makes the early leave early.
        RunUntil([] { return !Menus().IsMenuTypeInStack<RewardRevealPopup>(); });
        leaveAtOnce ? Tap("Continue") : RunFor(1);
    };
    reveal(false);
    // A single entry that is true: announced once, and with the row at rest.
    EXPECT_EQ(lastRowAtRest, std::vector{true});
    // Leaving while the last row pops in still tells of the list.
    Tap("Continue");
    reveal(true);
    // Only the number counts here, since a list left early is announced without waiting for its
    // row.
    EXPECT_EQ(lastRowAtRest.size(), 2);
}

// A screen opened over the list while a reward is on its way to its row, as a second quick tap on the screen beneath
// may do: back on the list, that reward comes in again and nothing of its first flight is left behind.
TEST_F(RewardScreensTest, ARevealCoveredHalfwayStartsAgainWhenTheListComesBack)
{
    // On its way to the middle, and opened there.
    for (const float covered : {0.1f, 0.7f})
    {
        SCOPED_TRACE(covered);
        const auto context = std::make_shared<PostBattleController::ContextData>();
        context->RewardsHeaderTag = "MISSION_REWARDS";
        context->RewardsToShow = {Reward("INVENTORY.CURRENCY", 10), Reward("INVENTORY.HARD_CURRENCY", 5)};
        Menus().Push<RewardListPopup>(context);
        // Waits for the reveal popup to be on top, so that the time run next is counted from its
        // start.
        ASSERT_TRUE(RunUntil([] { return bool(Menus().Peek().As<RewardRevealPopup>()); }));
        RunFor(covered);
        const auto first = Menus().GetFirst<RewardListPopup>()->GetComponentInChildren<RewardListItem>();
        const auto node = first->Target->GetComponentInChildren<RewardRevealNode>();
        ASSERT_TRUE(Menus().Peek().As<RewardRevealPopup>() && node);
        // At 0.1 s the picture still hangs in its row; at 0.7 s it has been moved under the node.
        // The second case is the harder one, as the picture must find its way back.
        EXPECT_EQ(first->IconLoader->GetTransform().IsChildOf(node->GetTransform()), covered > 0.5f)
            << "the node holds the row's picture once opened";
        // Covers the reveal halfway and uncovers it again; the reveals then have to run to their
        // end by themselves.
        ASSERT_TRUE(Open<HeroImprovePanel>());
        Back();
        ASSERT_TRUE(RunUntil([] { return !Menus().IsMenuTypeInStack<RewardRevealPopup>(); }));

        const auto list = Menus().Peek().As<RewardListPopup>();
        ASSERT_TRUE(list);
        const auto rows = list->GetComponentsInChildren<RewardListItem>();
        ASSERT_EQ(rows.size(), 2);
        for (const auto& row : rows)
        {
            // A node left over from the interrupted flight would make this two.
            EXPECT_EQ(row->Target->GetComponentsInChildren<RewardRevealNode>().size(), 1) << row->Name();
            // A picture lost with the first node would leave its row blank.
            EXPECT_TRUE(row->IconLoader->GetComponent<TextureWidget>()->MainTexture()) << row->Name();
        }
        Tap("Continue");
        EXPECT_EQ(Menus().Count(), 0);
    }
}

TEST_F(RewardScreensTest, AnIconShowsOnlyWhatItWasGivenLast)
{
    const auto root = SceneObject::Create("Icons");
    const auto icon = Instantiate(Resources::Load<SceneObject>("UI/Rewards/RewardIcon"), root->GetTransform())
                          ->GetComponent<UniversalRewardIcon>();
    icon->Set("GUMMIES.SHARD_VIKING");
    icon->Set("INVENTORY.CURRENCY");
    Settle();
    EXPECT_TRUE(icon->GetComponentInChildren<TextureWidget>()->MainTexture());
    // Locator holds models. Whatever the shard put there must be gone once the currency is set.
    EXPECT_EQ(root->FindDescendant("Locator")->GetTransform().ChildCount(), 0);

    const auto item = icon->GetComponentInChildren<IconSetter>(Inactive::Include);
    // Two icons are set without a pause, so the first may still be on its way when the second is
    // asked for. It must not add a picture of its own later.
    item->SetIcon(ECurrencyType::InGame_Soft);
    item->SetIcon(ECurrencyType::InGame_Hard);
    Settle();
    // The picture, beside the holder for models.
    ASSERT_EQ(item->GetTransform().ChildCount(), 2);
    EXPECT_TRUE(item->GetComponentInChildren<TextureWidget>(Inactive::Include)->MainTexture());
}

// An item that has a model shows it, even where it also has a picture.
TEST_F(RewardScreensTest, AnItemIconShowsTheModelOfAnItemThatHasOne)
{
    const auto item = Instantiate(Resources::Load<SceneObject>("UI/Rewards/RewardIcon"))
                          ->GetComponentInChildren<IconSetter>(Inactive::Include);
    // The search for the picture below passes over inactive objects, so the item has to be active
    // or no picture would ever be found.
    item->GetObject().SetActive(true);
    const Transform& models = item->GetObject().FindDescendant("Locator")->GetTransform();
    // The one setter goes from model to picture and back to model, so each step also checks that
    // the former icon has been taken away.
    for (const auto& [id, hasModel] :
         {std::pair{"INVENTORY.EVENT_KEY", true}, {"INVENTORY.CURRENCY", false}, {"INVENTORY.EVENT_CURRENCY", true}})
    {
        SCOPED_TRACE(id);
        item->SetIcon(id);
        Settle();
        EXPECT_EQ(models.ChildCount(), hasModel ? 1 : 0);
        EXPECT_EQ(item->GetComponentInChildren<TextureWidget>() != nullptr, !hasModel);
    }
}

TEST_F(RewardScreensTest, AMeterFillsOnceForEachLevelWithinThreeSeconds)
{
    const auto context = NewContext(true);
    const auto& table = Item<XPLevelTableDatabaseItem>();
    // The XP is what level 4 requires plus half of what leads on to the next level, so the meter
    // has to stop at level 4, half full.
    Squads().UpdateGlimmetXPAndLevel(ESquadIndex::SizeOne,
                                     table.GetXpRequirementForLevel(4) + table.GetXpUntilNextLevel(4) / 2, "Test");
    const auto& slot = Open<PostBattleXPMenu>(context)->GetComponentInChildren<PostBattleXPSquad>()->Slots().front();
    // The slot is held by reference, so the same one can be read before and after the meter has
    // run.
    EXPECT_FALSE(slot.levelUp->ActiveSelf());
    // Just over the three seconds that all the levels together may take.
    RunFor(3.1f);
    EXPECT_EQ(slot.shownLevel, 4);
    EXPECT_NEAR(slot.meterSprite->FillAmount(), 0.5f, 0.02f);
    EXPECT_TRUE(slot.levelUp->ActiveSelf());
}

TEST_F(RewardScreensTest, ALossShowsOneScreenAndLeavingWaitsForTheSave)
{
    const auto context = NewContext(false);
    context->GeneralRewards = {Reward("INVENTORY.CURRENCY", 10)};
    bool left = false;
    const auto controller = std::make_shared<PvePostBattleController>(context, [&] { left = true; });
    BeginSequence(*controller);
    // The lost battle's screen already offers the buttons, though it still has a reward to hand
    // out.
    EXPECT_TRUE(Shows("Defeat") && Shows("Play again"));
    Tap("Next");
    // The tap comes before the game over is finished, so it is only remembered. Once the state
    // reports the end, the controller leaves without a second tap.
    EXPECT_FALSE(left);
    context->CompletedArenaData->stateData.OnGameOverFinished();
    Settle();
    EXPECT_TRUE(left);
    EXPECT_FALSE(Shows("Main menu"));
}

TEST_F(RewardScreensTest, TheButtonsGoOutOfSightAndReachWhileAnotherScreenCoversTheResults)
{
    const auto context = NewContext(true);
    // Finished beforehand, so that below only the covering screen can keep the buttons from
    // leading on.
    context->CompletedArenaData->stateData.OnGameOverFinished();
    bool left = false;
    const auto controller = std::make_shared<PvePostBattleController>(context, [&] { left = true; });
    BeginSequence(*controller);
    ASSERT_TRUE(Shows("Play again"));

    // The hero list, opened over the results as the side menu would.
    ASSERT_TRUE(Open<HeroImprovePanel>());
    EXPECT_FALSE(Shows("Play again"));
    // Hidden buttons cannot be tapped, so their handlers are called directly: they have to ignore
    // the call themselves and neither leave the results nor close the hero list.
    const auto buttons = GlobalUI::Instance().Piece<PostBattleQuickNav>();
    buttons->OnNext();
    buttons->OnPlayAgain();
    Settle();
    EXPECT_FALSE(left);
    EXPECT_TRUE(Menus().GetFirst<HeroImprovePanel>());

    // Back on the results, they are there again, and lead on.
    Back();
    ASSERT_TRUE(Menus().GetFirst<PostBattleXPMenu>());
    EXPECT_TRUE(Shows("Play again"));
    Tap("Next");
    EXPECT_TRUE(left);
}

TEST_F(RewardScreensTest, EveryLevelGainedIsRewardedOnceAndSavedBeforeTheRatingPrompt)
{
    const auto context = NewContext(true);
    // From level 4 to level 10 six levels are gained, 5 to 10, and the loop below adds up the gems
    // of each.
    context->CurrentPlayerLevel = 4;
    context->NextPlayerLevel = 10;
    context->ShowRateOurApp = true;
    int gems = Me().HardCurrencyBalance();
    for (int level = 5; level <= 10; ++level)
        for (const RewardPtr& reward : Item<PlayerLevelRewardDatabaseItem>().RewardsForLevel(level))
            if (const auto item = std::dynamic_pointer_cast<VirtualItemReward>(reward);
                item && item->AmbItemName() == ItemIds::HardCurrency)
                gems += item->Amount();
    // Without gems in the table for these levels, the checks of the balance would prove nothing.
    ASSERT_GT(gems, Me().HardCurrencyBalance());
    const auto controller = std::make_shared<PvePostBattleController>(context, Callback{});
    BeginSequence(*controller);
    // More screens are to come after this one, so playing again is not offered yet.
    EXPECT_FALSE(Shows("Play again"));
    Tap("Next");
    const auto fanfare = Menus().GetFirst<LevelUpFanfare>();
    // Back is pressed during the fanfare and the fanfare is then shown a second time. Neither may
    // grant the level rewards again.
    Menus().OnSystemBackPressed();
    ASSERT_TRUE(RunUntil([&] { return fanfare->IsCompleted(); }));
    fanfare->Show(context);
    RunFor(2);
    EXPECT_EQ(Me().HardCurrencyBalance(), gems);

    Tap("Next");
    Tap("Decline");
    // Declining pays a reward of its own, on top of the gems for the levels.
    EXPECT_EQ(Me().HardCurrencyBalance(), gems + Item<RateOurAppSettings>().negative.reward.Amount);
    EXPECT_EQ(driver::AuditInterface(), std::vector<std::string>{});
    Menus().PopAll();
    StartAgain();
    // After the restart the balance is the one from before the prompt's reward. The level rewards
    // had thus been saved by then, while the later reward had not.
    EXPECT_EQ(Me().HardCurrencyBalance(), gems);
}
} // namespace

} // namespace glimmets
