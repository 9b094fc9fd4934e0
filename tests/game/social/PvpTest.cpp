/*
 * Plays the ladder through the client's services against a server, and then through its screens.
 * The helpers of the Ladder fixture turn each request with a callback into a call that waits and
 * returns the answer. Where a test needs a lost, late or canned reply, it adds a fault before the
 * request that the fault is to strike. Tests of saved or kept data restart the game or expire the
 * data, so that what they read cannot be a leftover.
 */
#include "driver/TapTarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/squads/HeroSquadPanel.h"
#include "game/items/gear/GearManager.h"
#include "game/profile/ItemIds.h"
#include "game/social/pvp/PvpService.h"
#include "game/social/pvp/PvpSquadProfileData.h"
#include "game/social/pvp/screens/OpponentMenus.h"
#include "game/social/pvp/screens/PvpPanels.h"
#include "game/social/pvp/screens/UIPvpBaseMenu.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/hints/ActionablesManager.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

#include <thread>

namespace glimmets
{
namespace
{

class Ladder : public PlayerTest
{
protected:
    // Tests here send many requests in quick succession, so the server's limits are raised. This
    // happens in the constructor, which runs before SetUp.
    Ladder()
    {
        options.queriesPerAccount = {.burst = 1'000};
        options.queriesPerAddress = {.burst = 1'000};
    }

    static PvpService& Pvp() { return *NetworkManager::pvpService(); }

    // An answer that does not come marks the test as failed and gives an empty set, so tests check
    // the size before they index it.
    static OpponentSet Opponents()
    {
        std::optional<OpponentSet> found;
        Pvp().findOpponents.GetCurrentOpponentSet([&](const OpponentSet& set, bool) { found = set; });
        EXPECT_TRUE(Await([&] { return found.has_value(); }));
        return found.value_or(OpponentSet());
    }

    // A refused report is answered with an empty standing, so the arrival of the answer is tracked
    // apart from its content. A caller that counts on a standing takes value(), which throws when
    // there is none.
    static std::optional<SubmitBattleResultResponse> Report(const std::string& opponentId, EBattleResult result)
    {
        std::optional<SubmitBattleResultResponse> standing;
        bool answered = false;
        Pvp().BackgroundSubmitBattleResult(opponentId, result, [&](const auto& reply) {
            standing = reply;
            answered = true;
        });
        EXPECT_TRUE(Await([&] { return answered; }));
        return standing;
    }

    static EDivision Division()
    {
        std::optional<EDivision> division;
        Pvp().divisionRank.RequestDivisionRank([&](ETier, EDivision received) { division = received; });
        EXPECT_TRUE(Await([&] { return division.has_value(); }));
        return *division;
    }
};

TEST_F(Ladder, OnlyAWinOverARealOpponentScores)
{
    // The set runs from the easier opponent to the harder: the first has a lower score than the
    // last.
    const OpponentSet set = Opponents();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_LT(set[0].opponent.score, set[2].opponent.score);
    EXPECT_FALSE(Report("nobody", EBattleResult::WIN));
    const auto lost = Report(set[0].opponent.id, EBattleResult::LOSE).value();
    const auto won = Report(set[2].opponent.id, EBattleResult::WIN).value();
    EXPECT_EQ(lost.newScore, 0);
    // The score was 0 after the defeat, so the new score equals the points of this one win. A
    // smaller rank is the better one.
    EXPECT_EQ(won.newScore, won.awardedPoints);
    EXPECT_LT(won.newRank, lost.newRank);

    Pvp().leaderboard.RequestLeaderboardData();
    EXPECT_TRUE(Await([&] { return Pvp().leaderboard.playerRank == won.newRank; }, 2));
}

TEST_F(Ladder, TheLeaderboardIsAskedForOnTheNextFrameOnceForAllItsCallersAndKeptHalfAMinute)
{
    // The canned reply also serves as a counter, since Struck tells how many requests met it.
    AddFault({.match = "pvp/getLeaderboard", .response = {.status = 200, .body = R"({"items":[]})"}});
    int answers = 0;
    const auto count = [&](PvpLeaderboardSubservice::Entries entries) { answers += entries ? 1 : 0; };
    Pvp().leaderboard.RequestLeaderboardData(count);
    Pvp().leaderboard.RequestLeaderboardData(count);
    // The thread sleeps without running a frame, so the request must still be waiting, however
    // much time passes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Server().GetFaults().Struck(), 0);

    // Waiting runs the frames, and both callers are answered from a single request.
    ASSERT_TRUE(Await([&] { return answers == 2; }));
    // The third answer has to be there as soon as the call returns, so it comes from the kept
    // list, and the server has still been asked once.
    Pvp().leaderboard.RequestLeaderboardData(count);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(Server().GetFaults().Struck(), 1);
}

TEST_F(Ladder, AResultWhoseReplyIsLostScoresOnceWhenSentAgain)
{
    const OpponentSet set = Opponents();
    ASSERT_EQ(set.size(), 3u);
    AddFault({.kind = server::Fault::Kind::DropReply, .match = "pvp/reportResult"});
    const auto won = Report(set[2].opponent.id, EBattleResult::WIN).value();
    EXPECT_GT(won.awardedPoints, 0);
    // The server scored the win although its reply was lost. If the repeat scored again, the new
    // score would be twice the awarded points.
    EXPECT_EQ(won.newScore, won.awardedPoints);
}

TEST_F(Ladder, TheDivisionFollowsTheScoreInTheNextWeek)
{
    // Each win is over the hardest opponent of a set of its own, as a result counts once for each offer.
    while (Report(Opponents().at(2).opponent.id, EBattleResult::WIN).value().newScore < 100)
        Pvp().findOpponents.GetNextOpponentSet([](const OpponentSet&, bool) {});
    // The score has reached 100, yet within the same week the division has not moved.
    EXPECT_EQ(Division(), EDivision::one);
    Clock::Skip(TimeSpan::FromDays(7));
    StartAgain();
    // A new subservice holds nothing from the earlier Division call, so the next answer has to
    // come from the server.
    Pvp().divisionRank = DivisionRankSubservice(NetworkManager::GameServer());
    EXPECT_EQ(Division(), EDivision::two);
}

TEST_F(Ladder, TheDefendersSnapshotFollowsTheSquadAndItsHeroes)
{
    const auto squad = Squads().GetSquad(ESquadIndex::PvPDefenders);
    squad->AssignHeroSlot("viking", 2);
    squad->AssignHeroSlot("astro", 0);
    // Slot 0 is filled and emptied again, so the snapshot has to follow removals too. The viking
    // then gains experience without any change to the squad, which must reach the snapshot as
    // well.
    squad->RemoveHeroFromSlot(0);
    Heroes().UpdateGlimmetXpAndLevel("viking", *Heroes().GetGlimmetLevelData("viking"), 100000);
    ASSERT_TRUE(Save());
    // After the restart the snapshot is read from what was saved, not from the objects changed
    // above.
    StartAgain();
    const PvpSquad saved = PvpSquadProfileDataManager::GetSquad(ESquadIndex::PvPDefenders)->Data();
    EXPECT_FALSE(saved.at(0));
    EXPECT_GT(saved.at(2).value().level, 0);
}

// The server raises stars and puts gear on: a rival who finds the player meets the hero as it is now, and the game's
// next save keeps it so.
TEST_F(Ladder, ARivalMeetsADefenderAsItIsNow)
{
    constexpr const char* sword = "GEAR.TwigSword_1";
    Squads().GetSquad(ESquadIndex::PvPDefenders)->AssignHeroSlot("viking", 1);
    Opponents();
    Give("GUMMIES.SHARD_VIKING", 10'000);
    Give(ItemIds::SoftCurrency, 10'000'000);
    // Read before the upgrade, so that the client, its snapshot and the rival can all be held to
    // one star more.
    const int stars = Heroes().GetGlimmetLevelData("viking")->StarRating();
    NetworkManager::heroUpgradeService()->DoStarUpgrade({}, "Test", "viking");
    ASSERT_TRUE(Succeeds());
    GearManager::Instance().AddGear(sword, "Test", {});
    ASSERT_TRUE(AwaitIdle());
    GearManager::Instance().EquipGear("Test", "viking", sword, {});
    ASSERT_TRUE(AwaitIdle());
    ASSERT_EQ(Heroes().GetGlimmetLevelData("viking")->StarRating(), stars + 1);

    const auto wearsSword = [&](const Json& gear) { return std::ranges::count(gear.AsArray(), Json(sword)) == 1; };
    // The client's own snapshot must already show the new star and the sword, before anything is
    // saved.
    const PvpSquadHeroData kept = PvpSquadProfileDataManager::GetSquad(ESquadIndex::PvPDefenders)->Data().at(1).value();
    EXPECT_EQ(kept.starRating, stars + 1);
    EXPECT_EQ(std::ranges::count(kept.equippedGearVirtualItemIDs, OptionalText(sword)), 1);

    std::string myId;
    WithMyAccount([&](server::Account& account) { myId = account.SocialId() + ":raveid"; });
    const Peer rival = LogInAs("rival");
    // The player, level with the rival, is one of the three easiest, of whom each set offers one.
    const auto seen = [&]() -> Json {
        for (int search = 0; search < 20; ++search)
        {
            const Json reply = Post(rival, "pvp/findOpponents", Json::Object{{"batchSize", 8}});
            for (const Json& set : reply.At("opponents").AsArray())
                for (const Json& offered : set.AsArray())
                    if (offered.At("opponent").At("id") == Json(myId))
                        return Json::Parse(offered.At("squadJSON").AsString()).At(1);
        }
        return Json::Object{{"starRating", 0}, {"equippedGearVirtualItemIDs", Json::Array{}}};
    };
    // The first round reads what the server itself changed. The second saves the game first, and
    // that save must not put back an older hero.
    for (const bool saved : {false, true})
    {
        SCOPED_TRACE(saved ? "after the game's save" : "at once");
        if (saved)
            ASSERT_TRUE(Save());
        const Json hero = seen();
        EXPECT_EQ(hero.At("starRating").AsInt(), stars + 1);
        EXPECT_TRUE(wearsSword(hero.At("equippedGearVirtualItemIDs"))) << hero.Dump();
    }
}

// Units are cut off, not rounded: 29 hours give "1 day", and 179 minutes give "2 hours" although
// they are one minute short of three. Below an hour the text turns to minutes and seconds.
TEST_F(Ladder, TheTimerShowsItsLargestUnit)
{
    EXPECT_EQ(UIPvpHomePanel::TimerText(TimeSpan::FromHours(29)), "1 day");
    EXPECT_EQ(UIPvpHomePanel::TimerText(TimeSpan::FromMinutes(179)), "2 hours");
    EXPECT_EQ(UIPvpHomePanel::TimerText(TimeSpan::FromSeconds(59 * 60 + 5)), "59:05");
}

using LadderScreens = WithMenus<PlayerTest>;

TEST_F(LadderScreens, TheLeaderboardStopsLoadingWhenEmptyAndDropsTheNoticeWhenFilled)
{
    // The empty list answers the first request. The second, after the refresh, gets the server's
    // own entries.
    AddFault({.match = "pvp/getLeaderboard", .response = {.status = 200, .body = R"({"items":[]})"}});
    // The ladder asks for the player's division behind the connection wait, which takes every touch until the answer
    // has come and the wait has gone. A late answer, as on a busy machine, must not swallow the tap on the tab.
    AddFault(
        {.kind = server::Fault::Kind::Delay, .match = "pvp/getDivisionRank", .delay = std::chrono::milliseconds(300)});
    Open<UIPvpBaseMenu>();
    ASSERT_TRUE(Await([] { return driver::TapTarget::Find("LeaderboardTab").pixel.has_value(); }));
    Tap("LeaderboardTab");
    ASSERT_TRUE(Await([] { return Shows("Nobody is on the ladder yet."); }));
    const Handle<SceneObject> panel = SceneObject::Find("LeaderboardPanel");
    const Handle<SceneObject> spinner = panel->FindDescendant("Loading");
    EXPECT_FALSE(spinner->ActiveInHierarchy());

    // Without this the refresh could be answered from the empty list, which is kept for half a
    // minute.
    NetworkManager::pvpService()->leaderboard.Expire();
    panel->GetComponent<UIPvpLeaderboardPanel>()->Refresh();
    ASSERT_TRUE(Await([] { return Shows("Monarch (CPU)"); }));
    EXPECT_FALSE(Shows("Nobody is on the ladder yet."));
    EXPECT_FALSE(spinner->ActiveInHierarchy());
}

TEST_F(LadderScreens, AChallengeWithoutAttackersCannotBeFoughtAndItsEmptySlotsLeadToTheirChoice)
{
    ASSERT_TRUE(SquadManager::Instance().GetSquad(ESquadIndex::PvPAttackers)->IsSquadEmpty());
    // The squad editor marks the heroes that have something to do.
    ActionablesManager::Instance().Initialize();
    Open<UIPvpBattleOpponentMenu>(std::make_shared<UIPvpBattleOpponentMenu::PvpBattleOpponentContextData>(
        Opponent{.id = "cpu", .name = "Tumble", .rank = 3}, PvpSquad{}));
    // The opponent's squad is empty as well, but it is the player's lack of attackers that must
    // keep the fight from starting.
    EXPECT_FALSE(SceneObject::Find("Fight")->GetComponent<UIButton>()->IsEnabled());
    Tap("Cards");
    EXPECT_TRUE(Menus().GetFirst<HeroSquadPanel>());
}

// The edit button and the cards themselves both lead to the squad editor, each with one click.
TEST_F(LadderScreens, EachWayIntoTheSquadEditorClicksOnce)
{
    ActionablesManager::Instance().Initialize();
    for (const char* control : {"Edit", "Cards"})
    {
        SCOPED_TRACE(control);
        Open<UIPvpBattleOpponentMenu>(std::make_shared<UIPvpBattleOpponentMenu::PvpBattleOpponentContextData>(
            Opponent{.id = "cpu", .name = "Tumble", .rank = 3}, PvpSquad{}));
        Soundbox& sounds = SoundManager::Instance().SfxPlayer();
        // Sounds left from opening the menu would otherwise be counted with the click.
        sounds.StopExistingSounds();
        const std::optional<Vector2> pixel = driver::TapTarget::Find(control).pixel;
        ASSERT_TRUE(pixel);
        // The touch is posted by hand and followed by just two steps, so that the click is still
        // playing when the sources are counted. Settling comes after the count.
        Input::PostPress(*pixel);
        Input::PostRelease(*pixel);
        Step(2);
        EXPECT_EQ(std::ranges::count_if(sounds.GetComponents<AudioSource>(),
                                        [](const auto& source) {
                                            return source->IsPlaying() &&
                                                   source->Clip()->Name().find("Click") != std::string::npos;
                                        }),
                  1);
        Settle();
        EXPECT_TRUE(Menus().GetFirst<HeroSquadPanel>());
        // The first step back leaves the squad editor and the second the opponent's menu, so the
        // next control starts from the same place.
        Back();
        Back();
        ASSERT_FALSE(Menus().GetFirst<UIPvpBattleOpponentMenu>());
    }
}

} // namespace
} // namespace glimmets
