#include "driver/Driver.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/devtools/panels/Playback.h"
#include "game/net/boot/Game.h"
#include "game/pachinko/PachinkoStateMachine.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

TEST(Pachinko, ALevelIsPlayedToItsEndAndTheServerKeepsIt)
{
    driver::Driver game({.profile = "veteran"});
    const auto begin = [&] {
        GameStateManager::Instance().StartMachine<PachinkoStateMachine>(PachinkoContext(EPachinkoDifficulty::EASY));
        game.Wait("PachinkoHUDMenu");
        game.Run(1);
    };
    game.Wait("LandingPage");
    begin();
    for (int drop = 0; drop < 10 && Game::pachinkoData()->completedLevelCount == 0; ++drop)
    {
        game.TapAt({0.3f + 0.07f * float(drop), 0.5f});
        game.Run(4);
    }
    game.Wait("PachinkoLevelCompleteMenu");
    const int heroesLeft = Game::pachinkoData()->remainingHeroCount();
    game.Run(0.5f);
    game.Audit();
    game.Tap("Exit");
    game.Wait("CampaignHexMapMenu");
    game.Run(1);

    begin();
    EXPECT_EQ(Game::pachinkoData()->completedLevelCount, 1);
    EXPECT_EQ(Game::pachinkoData()->remainingHeroCount(), heroesLeft);
}

TEST(Pachinko, AHeroThatNeverArrivedIsReportedOnce)
{
    PachinkoData session{.availableHeroes = {"viking", "astro"}};
    session.GetNextHero();
    session.GetNextHero();
    session.ReportHeroScore(30);
    EXPECT_EQ(session.ConsumeScoresToUpload(), (std::vector{30, 0}));
    EXPECT_TRUE(session.ConsumeScoresToUpload().empty());
}

TEST(Playback, ARecordingPressesTheSameButtonsAgain)
{
    driver::Driver game({.profile = "veteran"});
    game.Wait("LandingPage");
    game.Run(1);
    auto& manager = Playback::PlaybackManager::Instance();
    manager.isRecording = true;
    game.Tap("Battle");
    game.Run(0.6f);
    game.Tap("Arena");
    game.Wait("UIPvpBaseMenu");
    manager.isRecording = false;
    manager.SaveRecording();
    game.Run(1);
    game.Back();
    game.WaitUntilGone("UIPvpBaseMenu");

    manager.PlaySavedRecording();
    game.Wait("UIPvpBaseMenu");
}

} // namespace
} // namespace glimmets
