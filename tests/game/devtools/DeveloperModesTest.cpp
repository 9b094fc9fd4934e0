/*
 * Plays the developer tools and the pachinko mode in a whole driven game: debug panel buttons,
 * feedback popups, and the recording and playback of button presses. A test usually waits for the
 * landing page, acts by taps or direct calls, lets game time run, and then reads the menu stack,
 * the scene tree or the player's data. Playback tests share one manager, which records presses,
 * saves them as XML and replays them by the button's path in the scene. Two tests need no running
 * game, the score upload and the start-up words, and work on the data or parser alone.
 */
#include "driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/creation/ActorManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/loading/LevelParent.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/devtools/feedback/FeedbackPopups.h"
#include "game/devtools/feedback/FeedbackService.h"
#include "game/devtools/panels/Playback.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/menus/CampaignHexMapMenu.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/pachinko/PachinkoData.h"
#include "game/pachinko/PachinkoStateMachine.h"
#include "game/profile/User.h"
#include "game/social/pvp/screens/UIPvpBaseMenu.h"
#include "game/ui/hub/OptionsMenu.h"
#include "game/ui/menus/MenuManager.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

TEST(DebugPanel, PoppingTheCurrentMenuLeavesTheHub)
{
    driver::Driver game;
    game.Wait("LandingPage");
    // The component is found by its registered name and clicked through its method's name, so the
    // test needs no header for it.
    const auto button = SceneObject::Create("PopCurrentMenu")->AddComponent(TypeRegistry::Get("UIDebugPopCurrentMenu"));
    const auto pop = [&] {
        ASSERT_TRUE(CallMethod(*button, "OnClick"));
        game.Run(1);
    };
    game.Tap("Heroes");
    // Two menus are the landing page and the one just opened over it. The first pop takes the
    // upper one, and the second must find nothing it may take.
    ASSERT_TRUE(game.RunUntil([] { return MenuManager::Instance().Count() == 2; }, 5));
    pop();
    EXPECT_EQ(MenuManager::Instance().Count(), 1);
    pop();
    EXPECT_EQ(MenuManager::Instance().Count(), 1);
    game.Wait("LandingPage", 0);
}

// The save button saves without a word; the PvP button's screen is not left under the cheat menu.
TEST(DebugPanel, SaveSaysNothingAndPvpLeavesTheCheatMenu)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Tap("Menu");
    game.Run(0.5f);
    game.Tap("Debug");
    game.Wait("CheatMenu");
    game.Tap("DebugPanel");
    game.Run(0.3f);
    game.Tap("SaveButton");
    game.Run(0.5f);
    const Handle<Label> banner = SceneObject::Find("Banner")->GetComponent<Label>();
    EXPECT_EQ(banner->Text(), "");
    EXPECT_EQ(banner->Alpha(), 0);

    game.Tap("PvpButton");
    game.Wait("UIPvpBaseMenu");
    game.WaitUntilGone("CheatMenu", 1);
}

// The gain-XP button names the next level's total, takes the player to one point short of it, and from there adds one.
TEST(DebugPanel, GainingXPStopsOnePointShortOfTheNextLevelAndThenReachesIt)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Tap("Menu");
    game.Run(0.5f);
    game.Tap("Debug");
    game.Wait("CheatMenu");
    game.Tap("DebugPanel");
    game.Run(0.3f);
    User& player = *Game::user();
    // With only 2 points missing, a jump to one short and a plain gain of one would end at the
    // same total, so more must be missing.
    ASSERT_GT(player.GetXPRequiredForNextLevel(), 2);
    // Fixed before the taps, as the points still required shrink with each gain. A player with 40
    // points who needs 60 more would go to 99 and then to 100.
    const int next = player.GetPlayerXPAmount() + player.GetXPRequiredForNextLevel();
    game.Expect(fmt::format("Add Player XP (current: {}/{})", player.GetPlayerXPAmount(), next));

    game.Tap("GainPlayerXP");
    game.Run(0.2f);
    EXPECT_EQ(player.GetPlayerXPAmount(), next - 1);
    game.Expect(fmt::format("Add Player XP (current: {}/{})", next - 1, next));
    game.Tap("GainPlayerXP");
    game.Run(0.2f);
    EXPECT_EQ(player.GetPlayerXPAmount(), next);
}

TEST(Pachinko, TwoFingersHoldTheHeroBetweenThem)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    GameStateManager::Instance().StartMachine<PachinkoStateMachine>(PachinkoContext(EPachinkoDifficulty::EASY));
    game.Wait("PachinkoHUDMenu");
    game.Run(1);
    const Vector2 size = Screen::Size();
    // The fingers stand at 0.3 and 0.7 of the width, so the point between them is at 0.5, the one
    // used for the expected position.
    const Vector2 left{size.x * 0.3f, size.y * 0.5f};
    const Vector2 right{size.x * 0.7f, size.y * 0.5f};
    // The first finger takes a hero; the second lets it fall and takes the next.
    Input::PostPress(left, 0);
    // The game gets time to handle the first finger before the second comes down; otherwise the
    // order of the two presses would not be tested.
    game.Run(0.05f);
    Input::PostPress(right, 1);
    game.Run(0.05f);

    // The level has its own camera, and the screen's middle must go through that one to be
    // comparable with the heroes' world positions.
    const auto camera = Game::pachinkoData()->currentLevelParent->GetComponentInChildren<Camera>();
    const float between = camera->ScreenToWorldPoint({size.x * 0.5f, size.y * 0.5f, 0}).x;
    const float drag = Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning.GLOBAL_PHYSICS_DRAG;
    int held = 0;
    for (const auto& hero : ActorManager::Instance().GetActorsByCategory(ActorCategory::Hero))
    {
        const Handle<Rigidbody> body = hero->GetComponent<Rigidbody>();
        // The balls fall against the same drag as they roll in battles.
        EXPECT_EQ(body->Drag(), drag);
        // A held hero has its gravity switched off, which tells it from those that fall or have
        // been let go.
        if (body->UseGravity())
            continue;
        ++held;
        EXPECT_NEAR(hero->GetTransform().Position().x, between, 0.01f);
    }
    // Two would mean that the first hero was not dropped when the second finger landed.
    EXPECT_EQ(held, 1);
    Input::PostRelease(left, 0);
    Input::PostRelease(right, 1);
    game.Run(0.1f);
}

TEST(Pachinko, ALevelIsPlayedToItsEndAndTheServerKeepsIt)
{
    driver::Driver game({.profile = "veteran"});
    // Used twice, so that the second session starts exactly as the first did.
    const auto begin = [&] {
        GameStateManager::Instance().StartMachine<PachinkoStateMachine>(PachinkoContext(EPachinkoDifficulty::EASY));
        game.Wait("PachinkoHUDMenu");
        game.Run(1);
    };
    game.Wait("LandingPage");
    begin();
    // Up to ten drops move from 0.3 to 0.93 of the width in steps of 0.07, each with four seconds
    // to fall. The loop ends as soon as a level counts as completed; if none does, the wait below
    // fails.
    for (int drop = 0; drop < 10 && Game::pachinkoData()->completedLevelCount == 0; ++drop)
    {
        game.TapAt({0.3f + 0.07f * float(drop), 0.5f});
        game.Run(4);
    }
    game.Wait("PachinkoLevelCompleteMenu");
    // Read before leaving, to be compared with what the second session starts with.
    const int heroesLeft = Game::pachinkoData()->remainingHeroCount();
    game.Run(0.5f);
    game.Audit();
    game.Tap("Exit");
    game.Wait("CampaignHexMapMenu");
    game.Run(1);

    begin();
    // The new session goes on from the finished level with the same heroes left, instead of
    // starting afresh.
    EXPECT_EQ(Game::pachinkoData()->completedLevelCount, 1);
    EXPECT_EQ(Game::pachinkoData()->remainingHeroCount(), heroesLeft);
}

TEST(Pachinko, AHeroThatNeverArrivedIsReportedOnce)
{
    PachinkoData session{.availableHeroes = {"viking", "astro"}};
    // Two heroes are taken but one score comes in. The upload still has an entry for each hero
    // taken, with 0 for the one that never arrived, and handing it over empties it, so the second
    // call returns nothing.
    session.GetNextHero();
    session.GetNextHero();
    session.ReportHeroScore(30);
    EXPECT_EQ(session.ConsumeScoresToUpload(), (std::vector{30, 0}));
    EXPECT_TRUE(session.ConsumeScoresToUpload().empty());
}

TEST(Feedback, AnUploadThatTheServerRefusesIsNotConfirmed)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    // The length of 9000 characters is what makes the server refuse the message.
    NetworkManager::feedbackService()->SubmitFeedback(std::string(9000, 'x'));
    game.Expect("was not sent");
}

// The confirmation takes the feedback popup's place, and gives it back when it closes by itself.
TEST(Feedback, TheConfirmationStandsAloneUntilItClosesItself)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    MenuManager::Instance().Push<FeedbackPopup>(false);
    game.Wait("FeedbackPopup");
    NetworkManager::feedbackService()->SubmitFeedback("Rounder heroes, please");
    game.Expect("Message 'Rounder heroes, please' was sent.");
    const auto feedbackShows = [] {
        const Handle<FeedbackPopup> popup = MenuManager::Instance().GetFirst<FeedbackPopup>();
        // The popup stays in the menu stack while it is hidden, so finding it is not enough; it
        // must also be active.
        return popup && popup->GetObject().ActiveInHierarchy();
    };
    // One second in, the confirmation still covers the popup. Five more take it past its five
    // seconds, so its text is gone and the popup is back.
    game.Run(1);
    EXPECT_FALSE(feedbackShows());
    game.Run(5);
    EXPECT_EQ(game.Tree().find("was sent"), std::string::npos);
    EXPECT_TRUE(feedbackShows());
}

// Five seconds from when it first showed, whether a menu covers it for part of them or for longer; the next
// confirmation has its own.
TEST(Feedback, TheConfirmationClosesFiveSecondsAfterItFirstShowed)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    const auto confirmationShows = [&] { return game.Tree().find("was sent") != std::string::npos; };
    // One cover ends before the five seconds are over and the other after them. For 2 s, the check
    // at 2 + 2 = 4 s still finds the confirmation and the one at 5.5 s does not. For 7 s, its time
    // is already up, so it must close within 0.6 s of being uncovered.
    for (const float covered : {2.0f, 7.0f})
    {
        const std::string feedback = fmt::format("Covered for {} s", covered);
        NetworkManager::feedbackService()->SubmitFeedback(feedback);
        game.Expect(feedback + "' was sent");
        MenuManager::Instance().Push<OptionsMenu>();
        game.Run(covered);
        MenuManager::Instance().Pop();
        if (covered < 5)
        {
            game.Run(4 - covered);
            EXPECT_TRUE(confirmationShows()) << feedback;
            game.Run(1.5f);
        }
        else
            game.Run(0.6f);
        // The stack is asked rather than the tree, so a confirmation that is merely hidden would
        // still fail.
        EXPECT_FALSE(MenuManager::Instance().IsMenuTypeInStack<FeedbackConfirmationPopup>()) << feedback;
    }

    NetworkManager::feedbackService()->SubmitFeedback("Uncovered");
    game.Expect("'Uncovered' was sent");
    game.Run(4);
    EXPECT_TRUE(confirmationShows());
    game.Run(1.5f);
    EXPECT_FALSE(confirmationShows());
}

TEST(Playback, ARecordingPressesTheSameButtonsAgain)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Run(1);
    auto& manager = Playback::PlaybackManager::Instance();
    manager.SetIsRecording(true);
    EXPECT_TRUE(SceneObject::Find("Playback/Lights/Recording"));
    game.Tap("Battle");
    game.Run(1.5f);
    game.Tap("Arena");
    game.Wait("UIPvpBaseMenu");
    manager.SetIsRecording(false);
    manager.SaveRecording();
    // Saving again must not add to the recording: the file has four events after both saves.
    manager.SaveRecording();
    const Playback::Recording saved(Files::ReadText(Platform::DataFolder() / "Recording.xml"));
    ASSERT_EQ(saved.events.size(), 4u);
    // The second event is the Arena press, and its delay is the 1.5 s run after the Battle press.
    // The tolerance leaves room for the time the taps take.
    EXPECT_NEAR(saved.events[1]->secondsSinceLastEvent, 1.5f, 0.2f);
    EXPECT_EQ(saved.events[3]->Kind(), std::string("ShutDownEngineEvent"));
    game.Run(1);
    // The arena menu has to be closed first, or the wait after the replay would be met by the one
    // already open.
    game.Back();
    game.WaitUntilGone("UIPvpBaseMenu");

    manager.PlaySavedRecording();
    game.Run(0.1f);
    EXPECT_TRUE(SceneObject::Find("Playback/Telegraph"));
    game.Wait("UIPvpBaseMenu");
}

// The map's arrow is there as soon as the map is pushed, but behind the load screen while the map has no landmass to
// turn yet. Pressed then, it broke the map's loading; it waits instead, as a finger would.
TEST(Playback, ARecordedPressWaitsUntilAFingerCouldMakeIt)
{
    driver::Driver game;
    game.Wait("LandingPage");
    game.Run(0.5f);
    // A delay of 0 makes the press due before the map is even pushed, so it has to outlast both
    // the missing button and the load screen.
    Playback::PlaybackManager::Instance().Play(R"(<Recording>
	<ButtonClickEvent secondsSinceLastEvent="0" buttonInHeirarchy="Interface/Menus/UIRoot/CampaignMap/Header/Next" />
</Recording>)");
    const auto& maps = BattleManager::Data()->World(EWorldType::Campaign).Maps();
    BattleManager::ShowCampaignMenu(maps.GetValueAtIndex(0)->Id());
    game.Wait("CampaignHexMapMenu");
    game.Run(1.5f);
    // The map opened at index 0, so one press of the arrow, neither lost nor repeated, leads to
    // index 1.
    EXPECT_EQ(MenuManager::Instance().GetFirst<CampaignHexMapMenu>()->currentMapID(), maps.GetValueAtIndex(1)->Id());
}

// The panel's PLAY pauses a recording and goes on with it; only with nothing left does it play the saved one.
TEST(Playback, PlayPausesARecordingAndGoesOnWithIt)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Run(1);
    auto& manager = Playback::PlaybackManager::Instance();
    manager.Play(R"(<Recording>
	<ButtonClickEvent secondsSinceLastEvent="1" buttonInHeirarchy="Interface/Menus/UIRoot/LandingPage/Buttons/Battle" />
</Recording>)");
    const auto panel = SceneObject::Create("Panel")->AddComponent(TypeRegistry::Get("UIDebugPlayback"));
    // The press is due after one second, so this call comes while the recording is still waiting
    // and pauses it.
    ASSERT_TRUE(CallMethod(*panel, "OnPLAY"));
    EXPECT_FALSE(manager.IsPlaying());
    // Two seconds are longer than the recorded delay; a recording that was still running would
    // have opened the battle buttons by now.
    game.Run(2);
    EXPECT_FALSE(SceneObject::Find("Interface/Menus/UIRoot/LandingPage/BattleSet"));
    // The same button now resumes, and the press that was held back is made after all.
    ASSERT_TRUE(CallMethod(*panel, "OnPLAY"));
    EXPECT_TRUE(manager.IsPlaying());
    game.Wait("BattleSet", 5);
}

TEST(Playback, TheCommandLinePlaysARecordingFromTheStart)
{
    // The test taps nothing itself: reaching the arena menu shows that the recording named after
    // PLAY did the work.
    driver::Driver game({.profile = "veteran", .playback = {"PLAY", "Dev/Recordings/ToTheArena"}});
    game.Wait("UIPvpBaseMenu");
    EXPECT_TRUE(SceneObject::Find("Playback/Lights/Playing"));
}

TEST(Playback, StartUpWordsAndRecordingsOfUnknownKinds)
{
    // Letter case does not matter and further words are ignored, but the word must match whole:
    // "playback" does not count as "play", and the program's name alone gives None.
    const std::vector<std::pair<std::vector<std::string>, PlaybackUtil::PlaybackStartupStatus>> cases{
        {{"glimmets", "PLAY"}, PlaybackUtil::PlaybackStartupStatus::Play},
        {{"glimmets", "record", "extra"}, PlaybackUtil::PlaybackStartupStatus::Record},
        {{"glimmets", "playback"}, PlaybackUtil::PlaybackStartupStatus::None},
        {{"glimmets"}, PlaybackUtil::PlaybackStartupStatus::None}};
    for (const auto& [words, status] : cases)
    {
        Platform::SetCommandLineArguments(words);
        EXPECT_EQ(PlaybackUtil::GetStartupStatus(), status) << words.back();
    }
    // The arguments are set for the whole process, so they are cleared before they can reach
    // another test.
    Platform::SetCommandLineArguments({});
    // One unknown kind refuses the whole recording as it is read, even though the event before it
    // is valid.
    EXPECT_THROW(Playback::Recording("<Recording><ButtonClickEvent secondsSinceLastEvent='0' buttonInHeirarchy='A'/>"
                                     "<SwipeEvent secondsSinceLastEvent='0'/></Recording>"),
                 NotSupportedError);
}

} // namespace
} // namespace glimmets
