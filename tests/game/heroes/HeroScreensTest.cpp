/*
 * Drives the hero screens with taps and simulated frames, then compares what the interface shows
 * with the squads, holdings and stored account behind it. A shared fixture opens menus over a
 * player's data and adds helpers that edit a squad, set a hero's progress, sort a list or read the
 * server's record. Hints are tested by listening on paths of a tree: a callback receives the best
 * hint on its path, or null when there is none. Much of the work takes several frames, so tests
 * step, settle or wait between an action and its check. The last tests cover the portal stage and
 * the star animation, where elapsed time and the order of calls decide the result.
 */
#include "driver/TapTarget.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/render/Lighting.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/data/actors/ActorData.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/detail/upgrades/HeroEvoPanel.h"
#include "game/heroes/list/HeroImprovePanel.h"
#include "game/heroes/list/HeroListCard.h"
#include "game/heroes/list/UIHeroSelect.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/pulls/ActionableModulePortalPull.h"
#include "game/heroes/squads/HeroSquadPanel.h"
#include "game/heroes/widgets/HeroBaseController.h"
#include "game/heroes/widgets/UIStarRating.h"
#include "game/items/gummies/GummyManager.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/hints/IActionable.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/SimpleMessagePopup.h"
#include "support/DataTest.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{
using Tags = std::vector<std::string>;

// Combines a player's data with live menus, so a test can change holdings through the managers and
// watch an open panel react. The tests name gaia, viking, astro and blizzard, so those four have
// to exist in the game data.
class HeroScreensTest : public WithMenus<PlayerTest>
{
protected:
    void SetUp() override
    {
        WithMenus::SetUp();
        // The hint tree is set up last, once the base has prepared the player and menus; the tests
        // below register on its paths and expect the nodes to be there already.
        ActionablesManager::Instance().Initialize();
    }

    // Goes through the same manager call that updates level along with experience, so a large xp
    // also raises the level and whatever depends on it, such as the skill hint.
    static void SetProgress(const std::string& tag, int xp)
    {
        Heroes().UpdateGlimmetXpAndLevel(tag, *Heroes().GetGlimmetLevelData(tag), xp);
    }

    // Builds the list from the same four heroes each time, so results of different modes differ by
    // order alone.
    static Tags Sorted(FullListSort::ESort mode)
    {
        Tags tags;
        const FullListSort sort(mode, SortableHero::BuildList({"astro", "blizzard", "gaia", "viking"}));
        for (const SortableHero& hero : sort.Heroes())
            tags.push_back(hero.actorData->Tag());
        return tags;
    }

    // Opens the editor of the squad of two, and leaves gaia alone in it.
    Handle<HeroSquadPanel> EditSquadOfTwo()
    {
        // The squad index and the number of slots are passed separately, and both have to say two.
        const auto editor = Open<HeroSquadPanel>(std::make_shared<HeroSquadPanelContextData>(ESquadIndex::SizeTwo, 2));
        EXPECT_TRUE(AwaitIdle());
        // Both slots are emptied first. The hero is then chosen by calling the editor's handler,
        // which spares the test from finding gaia's card in the scrolling list; she lands in the
        // first free slot.
        Tap("Slot1");
        Tap("Slot2");
        editor->OnListHeroSelected("gaia");
        EXPECT_EQ(Squads().GetSquad(ESquadIndex::SizeTwo)->GetHeroes(), Tags{"gaia"});
        return editor;
    }

    // The squad of two as the server holds it for that player.
    std::optional<std::string> StoredSquadOfTwo(server::AccountId player)
    {
        // The text is copied out inside the callback, so the account itself is not used after
        // WithAccount returns. It stays empty if the account has no such record.
        std::optional<std::string> text;
        WithAccount(player, [&](server::Account& account) { text = account.RecordText("SquadProfileData.SizeTwo"); });
        return text;
    }
};

TEST_F(HeroScreensTest, TheEditorFillsTheFirstFreeSlotAndSavesWhenItGoes)
{
    int filled = 0;
    // Counts how often the squad becomes full, as the event should come once for the whole
    // sequence of choices below and not once per choice.
    EventManager::RegisterToEvent("SquadSelect.SquadFilled", [&](const std::string&, const EventArgs*) { ++filled; });
    const auto editor = Open<HeroSquadPanel>(std::make_shared<HeroSquadPanelContextData>(ESquadIndex::SizeTwo, 2));
    const auto squad = Squads().GetSquad(ESquadIndex::SizeTwo);
    ASSERT_EQ(squad->GetSquadPopulation(), 2);

    // Emptying the first slot alone brings up the text for a missing leader ability, although the
    // second slot is still taken: the leader is whoever stands in Slot1.
    Tap("Slot1");
    EXPECT_TRUE(Shows(LocalizeUtils::GetString("BATTLESTART_LEADERABILITY_EMPTY")));
    Tap("Slot2");
    // Traced through: viking takes slot one, the second viking changes nothing, gaia takes slot
    // two and fires the event, and astro finds the squad full. The repeated tag comes while a slot
    // is still free, so it is turned down for being a duplicate and not for lack of room.
    for (const char* tag : {"viking", "viking", "gaia", "astro"})
        editor->OnListHeroSelected(tag);
    EXPECT_EQ(squad->GetHeroes(), (Tags{"viking", "gaia"}));
    EXPECT_EQ(filled, 1);
    // The last one found no free slot, and says so.
    ASSERT_TRUE(RunUntil([] { return Shows(LocalizeUtils::GetString("SQUAD_FULL_TITLE")); }));
    Tap("OK");
    ASSERT_TRUE(RunUntil([] { return !MenuManager::Instance().GetFirst<SimpleMessagePopup>(); }));
    EXPECT_FALSE(Shows(LocalizeUtils::GetString("BATTLESTART_LEADERABILITY_EMPTY")));
    // The editor presents its heroes without creating any battle actors, so none may be left
    // registered here.
    EXPECT_TRUE(ActorManager::Instance().GetAllActors().empty());
    EXPECT_EQ(driver::AuditInterface(), Tags{});

    Tap("Done");
    // The handle turns false once the editor is destroyed, which comes some time after Done, as a
    // closed editor first waits hidden. The restart that follows then reads the squad afresh, so
    // the final check covers what was saved and not what was left in memory.
    ASSERT_TRUE(RunUntil([&] { return !editor; }));
    RunFor(1);
    StartAgain();
    EXPECT_EQ(Squads().GetSquad(ESquadIndex::SizeTwo)->GetHeroes(), (Tags{"viking", "gaia"}));
}

// A finger that stays on a slot a moment is a hold, which takes nobody out; a tap does.
TEST_F(HeroScreensTest, AFingerHeldOnASlotTakesNobodyOut)
{
    Open<HeroSquadPanel>(std::make_shared<HeroSquadPanelContextData>(ESquadIndex::SizeTwo, 2));
    const auto squad = Squads().GetSquad(ESquadIndex::SizeTwo);
    const Tags members = squad->GetHeroes();
    ASSERT_EQ(members.size(), 2u);
    // The press and release are posted by hand, because Tap would not hold the finger down; that
    // needs the slot's position in pixels.
    const std::optional<Vector2> slot = driver::TapTarget::Find("Slot1").pixel;
    ASSERT_TRUE(slot);
    Input::PostPress(*slot);
    // Long enough to count as a hold. The same slot is tapped afterwards to show that it does
    // respond, so an unchanged squad here cannot come from a press that missed.
    RunFor(0.3f);
    Input::PostRelease(*slot);
    Settle();
    EXPECT_EQ(squad->GetHeroes(), members);
    Tap("Slot1");
    EXPECT_EQ(squad->GetHeroes(), Tags{members[1]});
}

// The window closed while the editor is still open: the edit reaches the server all the same, before the game ends.
TEST_F(HeroScreensTest, AnEditStillOpenWhenTheGameQuitsIsSaved)
{
    // Read while the game is still running, because the id is needed again after the reset has
    // removed every object.
    const server::AccountId me = NetworkManager::DataServer()->UserId();
    EditSquadOfTwo();
    const std::string edited = Squads().GetSquad(ESquadIndex::SizeTwo)->WriteToString();
    // The edit must not have reached the server yet; otherwise the check at the end would pass
    // whether or not quitting saves anything.
    ASSERT_NE(StoredSquadOfTwo(me), edited);

    // As the game ends: the quit hooks, then every object goes.
    FrameLoop::NotifyQuit();
    FrameLoop::Reset();
    EXPECT_EQ(StoredSquadOfTwo(me), edited);
}

// Done tapped just before the window closes: the editor waits out of sight to be reused, and its edit must reach the
// server before the game ends all the same.
TEST_F(HeroScreensTest, AnEditClosedJustBeforeTheGameQuitsIsSaved)
{
    const server::AccountId me = NetworkManager::DataServer()->UserId();
    const Handle<HeroSquadPanel> editor = EditSquadOfTwo();
    const std::string edited = Squads().GetSquad(ESquadIndex::SizeTwo)->WriteToString();
    Tap("Done");
    RunFor(1);
    // Pins down the state under test: closed and inactive, yet not destroyed. If the editor were
    // already gone, its edit could have been sent by its destruction and the quit hook would go
    // untested.
    ASSERT_TRUE(editor);
    ASSERT_FALSE(editor->IsActiveAndEnabled());
    ASSERT_NE(StoredSquadOfTwo(me), edited);

    // The quit hooks are the game's last chance to send: what starts as the objects go may never leave.
    FrameLoop::NotifyQuit();
    // Checked before the reset, unlike in the test above, so a save that begins only as objects
    // are destroyed does not count.
    EXPECT_EQ(StoredSquadOfTwo(me), edited);
    FrameLoop::Reset();
}

// A hero already in the squad is marked in the list, where a tap on it would add nothing.
TEST_F(HeroScreensTest, TheEditorMarksTheHeroesThatTheSquadHolds)
{
    const auto editor = Open<HeroSquadPanel>(std::make_shared<HeroSquadPanelContextData>(ESquadIndex::SizeTwo, 2));
    const auto squad = Squads().GetSquad(ESquadIndex::SizeTwo);
    // Reads the marks from the cards themselves. The tags are sorted because cards follow the
    // list's order and the squad follows its slots, so the two can be compared only as sets.
    const auto marked = [&] {
        Tags tags;
        for (const auto& card : editor->GetComponentsInChildren<HeroListCard>())
            if (card->GetTransform().Find("InSquad")->GetObject().ActiveSelf())
                tags.push_back(card->ActorTag());
        std::ranges::sort(tags);
        return tags;
    };
    Tags members = squad->GetHeroes();
    std::ranges::sort(members);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(marked(), members);

    // Slots are counted from zero here but from one in the widget names: slot 1 is the one called
    // Slot2, so its hero stays when Slot1 is tapped below.
    const std::string kept = squad->GetHeroInSlot(1);
    const Tags heroes{"astro", "blizzard", "gaia", "viking"};
    // The search cannot come back empty: the squad was just checked to hold two heroes, so at
    // least two of these four are outside it.
    const std::string newcomer =
        *std::ranges::find_if(heroes, [&](const std::string& tag) { return !squad->ContainsHero(tag); });
    Tap("Slot1");
    EXPECT_EQ(marked(), Tags{kept});
    editor->OnListHeroSelected(newcomer);
    RunFor(0.1f);
    Tags expected{kept, newcomer};
    std::ranges::sort(expected);
    EXPECT_EQ(marked(), expected);
    EXPECT_EQ(driver::AuditInterface(), Tags{});

    // The collection marks nobody.
    Tap("Done");
    // The collection uses the same card type as the editor, so a mark that depended on the card
    // alone would show up here too.
    const auto collection = Open<HeroImprovePanel>();
    RunFor(0.5f);
    for (const auto& card : collection->GetComponentsInChildren<HeroListCard>())
        EXPECT_FALSE(card->GetTransform().Find("InSquad")->GetObject().ActiveSelf()) << card->ActorTag();
}

TEST_F(HeroScreensTest, SummonableHeroesComeFirstAndLockedOnesLast)
{
    // Gaia gets far more experience than viking, who gets just enough to pass the two heroes left
    // alone. Only the first two places are compared, as nothing here decides the order of the
    // others.
    SetProgress("gaia", 5000);
    SetProgress("viking", 1);
    const Tags byLevel = Sorted(FullListSort::ESort::LEVEL);
    EXPECT_EQ(Tags(byLevel.begin(), byLevel.begin() + 2), (Tags{"gaia", "viking"}));

    auto heroes = SortableHero::BuildList(byLevel);
    // The flags work against the levels. Gaia, first by level, becomes locked and must drop to the
    // end, while the last by level is unowned but summonable and must rise to the front. A mode
    // that ignored either flag would leave at least one of them in the wrong place.
    heroes[0].isOwned = heroes[3].isOwned = false;
    heroes[3].isSummonable = true;
    for (const auto mode : EnumValues<FullListSort::ESort>())
    {
        const FullListSort sort(mode, heroes);
        EXPECT_EQ(sort.Heroes().front().actorData->Tag(), byLevel[3]);
        EXPECT_EQ(sort.Heroes().back().actorData->Tag(), "gaia");
    }
}

TEST_F(HeroScreensTest, TheSortModeIsRememberedAndWrapsRound)
{
    // Stored before the panel opens, so that the panel starts from it. The mode is kept by name,
    // and JOB is displayed as "Role"; one tap on Sort goes on from it to LEVEL.
    Preferences::SetString("HeroSortType", "JOB");
    Open<HeroImprovePanel>();
    EXPECT_TRUE(Shows("Role"));
    Tap("Sort");
    EXPECT_EQ(Preferences::GetString("HeroSortType"), "LEVEL");
}

TEST_F(HeroScreensTest, TheListIsClippedInWholeUnitsBelowItsTopMargin)
{
    // 720 x 1280 makes the interface 1137 high; the collection's list is its screen less the 212 above it.
    const auto list = Open<HeroImprovePanel>()->GetComponentInChildren<ScrollView>();
    ASSERT_TRUE(list);
    const Handle<InterfaceRoot> root = list->GetComponentInParent<InterfaceRoot>();
    ASSERT_EQ(root->Size().y, 1137);
    // The clip is converted to the root's space, whose origin is at the centre of the screen. The
    // top edge is at 1137 / 2 = 568.5, the list begins at 568.5 - 212 = 356.5, and half of 925 in
    // whole units is 462, which puts the centre at -105.5. An exact half of 462.5 would give -106
    // and fail.
    const Rect clip = ConvertRect(list->GetComponent<Panel>()->ClipRect(), list->GetTransform(), root->GetTransform());
    EXPECT_FLOAT_EQ(clip.height, 925);
    // From 212 below the top: 0 - 925 / 2, in whole units.
    EXPECT_FLOAT_EQ(clip.Center().y, 1137 / 2.0f - 212 - 462);
}

TEST_F(HeroScreensTest, TheMostImportantHintAboutAHeroShows)
{
    std::string hint;
    // The callback receives null when nothing applies, which is recorded as an empty string.
    ActionablesManager::Instance().RegisterToNode(ActionableModuleHeroes::GetHeroPath("viking"),
                                                  [&](IActionable* best) { hint = best ? best->Message() : ""; });
    EXPECT_EQ(hint, "");
    SetProgress("viking", 5000);
    ActionableModuleHeroes::RefreshAll();
    EXPECT_EQ(hint, "Viking can improve a skill!");
    // One shard short of the second star must leave the skill hint in place. The single shard
    // given next completes the price, and the star hint then outranks the skill hint, which still
    // applies.
    Give("GUMMIES.SHARD_VIKING", HeroLookup::ShardsNeeded("viking", 2) - 1);
    ActionableModuleHeroes::RefreshAll();
    EXPECT_EQ(hint, "Viking can improve a skill!");
    Give("GUMMIES.SHARD_VIKING", 1);
    ActionableModuleHeroes::RefreshAll();
    EXPECT_EQ(hint, "Viking can earn a star!");
}

TEST_F(HeroScreensTest, AGummyOfTheHerosElementFeedsItWhateverTheCaseOfItsElement)
{
    // Starts with a text that no hint uses, so the empty string expected below can only come from
    // the callback having run.
    std::string hint = "unheard";
    ActionablesManager::Instance().RegisterToNode(ActionableModuleHeroes::GetFeedPath("viking"),
                                                  [&](IActionable* best) { hint = best ? best->Message() : ""; });
    for (const std::string& id : GummyManager::Instance().gummies())
        GummyManager::Instance().RemoveGummy(id, "test");
    ActionableModuleHeroes::RefreshAll();
    EXPECT_EQ(hint, "");

    // The table names its elements in lower case; the hero's element is capitalised.
    const std::string element = ActorUtils::GetHeroElement("viking");
    // Guards the premise: if the hero's element were already in lower case, the test would no
    // longer exercise a difference in case.
    ASSERT_NE(element, Strings::ToLower(element));
    Give("GUMMIES." + element + "_SML", 1);
    ActionableModuleHeroes::RefreshAll();
    EXPECT_EQ(hint, "Viking is hungry for a gummy!");
}

// Nobody refreshes the hints here: they follow the holdings, whether gained on the spot or brought by a server's reply.
TEST_F(HeroScreensTest, HintsFollowTheShardsMaterialsAndFreePullsAsTheyChange)
{
    ActionablesManager& tree = ActionablesManager::Instance();
    std::map<std::string, std::string> heard;
    const std::string starUp = ActionableModuleHeroes::GetStarUpPath("viking");
    const std::string evoUp = ActionableModuleHeroes::GetEvoUpPath("viking");
    const std::string portals = ActionableModulePortalPull::allPortals;
    // The path is captured by value because the loop variable is gone by the time later callbacks
    // run; the map is captured by reference and outlives the loop.
    for (const std::string& path : {starUp, evoUp, portals})
        tree.RegisterToNode(path, [&, path](IActionable* best) { heard[path] = best ? best->Message() : ""; });
    // Registering calls back at once, even with nothing to report: all three keys are present
    // before any holding has changed.
    ASSERT_EQ(heard, (std::map<std::string, std::string>{{starUp, ""}, {evoUp, ""}, {portals, ""}}));

    for (int shard = 0; shard < HeroLookup::ShardsNeeded("viking", 2); ++shard)
        GummyManager::Instance().AddGummy("SHARD_VIKING", "test");
    // Shards and materials show in the hints after a frame has run, whereas the free pulls below
    // are expected to change within the call itself.
    Step();
    EXPECT_EQ(heard[starUp], "Viking can earn a star!");

    // Holdings arrive here as a server's reply would bring them, each material at exactly its
    // cost, so the hint has to appear at the limit and not just above it.
    for (const auto& cost : HeroEvoPanel::GetMaterialCosts("viking"))
        Inventory().UpdateFromServer(VirtualItem("EVOMATERIALS." + cost.MaterialTag, cost.Cost, {}));
    Step();
    EXPECT_EQ(heard[evoUp], "Viking is ready to evolve!");

    Inventory().UpdateFromServer(VirtualItem("INVENTORY.SUMMON", 2, {}));
    EXPECT_EQ(heard[portals], "The Spark Portal has a gift for you!");
    Me().RemoveInventory("INVENTORY.SUMMON", 2, "test");
    EXPECT_EQ(heard[portals], "");
}

TEST_F(HeroScreensTest, EveryHeroHasFiveHintPathsAndEachPortalAFreePullHint)
{
    namespace Hints = ActionableModuleHeroes;
    ActionablesManager& tree = ActionablesManager::Instance();
    EXPECT_EQ(Hints::GetUpgradeSkillPath("viking"), "root/showInLanding/heroes/viking/upgradeskill");
    // Walks the heroes in the database and not just the owned ones, so a path must exist even for
    // a hero the player has yet to summon. The array holds pointers to the five path functions,
    // each called with the hero's tag.
    for (const std::string& tag : Item<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero))
        for (const auto path : {&Hints::GetFeedPath, &Hints::GetStarUpPath, &Hints::GetSummonPath, &Hints::GetEvoUpPath,
                                &Hints::GetUpgradeSkillPath})
            EXPECT_TRUE(tree.HasNode(path(tag))) << path(tag);

    std::string portals;
    tree.RegisterToNode(ActionableModulePortalPull::allPortals,
                        [&](IActionable* best) { portals = best ? best->Message() : "none"; });
    EXPECT_EQ(portals, "none");
    // With a pull for both portals in hand, the shared path reports the Spark Portal. Once that
    // pull is taken away, the Star Portal's hint, hidden until then, comes through.
    Give("INVENTORY.HARD_SUMMON", 1);
    Give("INVENTORY.SUMMON", 1);
    tree.Refresh(ActionableModulePortalPull::allPortals);
    EXPECT_EQ(portals, "The Spark Portal has a gift for you!");
    Me().RemoveInventory("INVENTORY.SUMMON", 1, "test");
    tree.Refresh(ActionableModulePortalPull::allPortals);
    EXPECT_EQ(portals, "The Star Portal has a gift for you!");
}

using PortalHintsTest = DataTest;

TEST_F(PortalHintsTest, ThePortalsPathIsThereWithNoPullOnOffer)
{
    // The one configured pull is disabled, so initialising creates no node for it. The parent path
    // must exist all the same, or those who listen on it would have nothing to register with.
    configurations["PortalPullData"] = R"({"pulls": [{"name": "Soft", "enabled": false}]})";
    ActionableModulePortalPull::Initialize();
    int told = 0;
    ActionablesManager::Instance().RegisterToNode(ActionableModulePortalPull::allPortals, [&](IActionable* best) {
        ++told;
        EXPECT_EQ(best, nullptr);
    });
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(ActionablesManager::Instance().HasNode(ActionableModulePortalPull::GetFreePortalPullPath("Soft")));
}

TEST_F(HeroScreensTest, TheStageShowsTheSquadAndKeepsAPedestalOfTheSameRarity)
{
    // Unless the stage's own data says otherwise, it is lit by the engine's grey, as eight bits.
    const Color grey = Color::FromBytes(128, 128, 128);
    PortalStage& stage = PortalStage::Instance();
    stage.Visibility().RequestShow(this);
    // The second visit catches actors being added on top of those already on stage: the count must
    // stay at three. Ambient light is blackened before each visit, so grey afterwards shows that
    // the stage set it again.
    for (int visit = 0; visit < 2; ++visit)
    {
        Lighting::SetAmbient(Color::black);
        stage.ShowFrontScene(true);
        Settle();
        EXPECT_EQ(ActorManager::Instance().GetAllActors().size(), 3u);
        EXPECT_EQ(Lighting::Ambient(), grey);
    }
    stage.ShowFrontScene(false);
    EXPECT_TRUE(ActorManager::Instance().GetAllActors().empty());

    // Changing the environment is a routine spread over frames, so the base is read only after
    // things have settled.
    const auto baseOf = [&](const std::string& tag) {
        stage.StartRoutine(stage.SetDetailedHeroEnvironment(tag));
        Settle();
        return stage.GetHeroBaseController();
    };
    const auto base = baseOf("viking");
    ASSERT_TRUE(base);
    for (const std::string& tag : Heroes().GetOwnedHeroTags())
    {
        // Heroes of another rarity are skipped and never put on stage, as they could replace the
        // pedestal and break the comparison for those after them. The handles must be equal,
        // meaning the same pedestal object and not a similar one.
        if (HeroLookup::Rarity(tag) == HeroLookup::Rarity("viking"))
            EXPECT_EQ(baseOf(tag), base);
    }
    // The hero's visualisation has to finish loading before the intro plays, as the actor is
    // expected on stage straight after that call. Closing the doors takes it away again at once.
    stage.StartRoutine(stage.HeroVisualizer->LoadActorVisualization(&stage));
    Settle();
    Lighting::SetAmbient(Color::black);
    stage.PlayHeroIntro();
    EXPECT_TRUE(stage.GetActor());
    EXPECT_EQ(Lighting::Ambient(), grey);
    stage.CloseHangarDoors();
    EXPECT_FALSE(stage.GetActor());
    EXPECT_FALSE(baseOf(""));
}

TEST_F(HeroScreensTest, StarsLightUpOneAfterTheOther)
{
    const auto rating =
        Instantiate(Resources::Load<SceneObject>("UI/Heroes/SquadSlot"))->GetComponentInChildren<UIStarRating>();
    const auto count = [&](UIStar::eStarState state) {
        return std::ranges::count(rating->Stars(), state, [](const auto& star) { return star->State(); });
    };
    // A rating of two marks the star at index 2, the third one, as the next to reach. A rating of
    // four leaves no star marked, which also shows that the earlier mark is cleared.
    rating->SetStarRatingAspirational(2);
    EXPECT_EQ(rating->Stars()[2]->State(), UIStar::eStarState::ASPIRATIONAL);
    rating->SetStarRatingAspirational(4);
    EXPECT_EQ(count(UIStar::eStarState::ASPIRATIONAL), 0);

    rating->SetStarRatingAnimated(3);
    // The waits add up: the checks fall at about 0.1, 0.4, 0.9, 1.6 and 3.6 seconds after the
    // start, with 0, 1, 2, 3 and 3 stars lit. The last one shows that the animation stops at the
    // rating.
    for (const auto& [wait, lit] : {std::pair{0.1f, 0}, {0.3f, 1}, {0.5f, 2}, {0.7f, 3}, {2.0f, 3}})
    {
        RunFor(wait);
        EXPECT_EQ(count(UIStar::eStarState::ON), lit);
    }

    // The wait runs on while the stars are hidden, so stars shown again late light the next one at once.
    rating->SetStarRatingAnimated(3);
    // Starting the animation again puts out the three stars lit before, so after 0.3 seconds just
    // one is on.
    RunFor(0.3f);
    ASSERT_EQ(count(UIStar::eStarState::ON), 1);
    rating->GetObject().SetActive(false);
    RunFor(2.0f);
    rating->GetObject().SetActive(true);
    // Two frames are enough for the overdue star. Exactly two are lit, not three: the time spent
    // hidden counts towards one wait and does not release the remaining stars together.
    Step(2);
    EXPECT_EQ(count(UIStar::eStarState::ON), 2);
}
} // namespace

} // namespace glimmets
