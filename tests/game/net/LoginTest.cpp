/*
 * Logs a client in to a test server and checks what the login loads, how it takes lost replies and
 * refusals, and whether saves reach the store. Content, limits and login faults are set before
 * LogIn, so that the login meets them. Changes then go through Inventory or PlayerData and a save,
 * and AmountOnServer reads the result from the server's side instead of the client's. Failures
 * surface through Hub, whose OnRetry stands in for the player's tap.
 */
#include "device/SocialAccount.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "game/net/account/RaveManager.h"
#include "game/net/services/EventScheduleService.h"
#include "game/net/services/TimeService.h"
#include "game/net/version/GameVersion.h"
#include "game/publisher/sdk/EngineMessageHandler.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

using server::Fault;
using LoginTest = ClientTest;

// The record's stored form is its bare text, so whatever the store does to the text shows up in
// the comparison.
class NoteTestRecord : public ProfileData
{
public:
    void LoadFromString(const std::string& content) override { text = content; }
    std::string WriteToString() override { return text; }

    std::string text;
};
REGISTER_TYPE(NoteTestRecord, ProfileData);

TEST_F(LoginTest, ASaveIsFoundAfterARestartOfGameAndServer)
{
    ASSERT_TRUE(LogIn());
    Inventory().IncrementAmount("TEST.COIN", 25, "found");
    const auto note = PlayerData().GetOrCreateProfileData<NoteTestRecord>("a.b");
    note->text = "Grüße ☃";
    // The text is a plain field and assigning it notifies nobody, so the record has to be marked
    // for the save to pick it up.
    note->MarkAsChanged();
    ASSERT_TRUE(Save());

    StopServer();
    FrameLoop::Reset();
    Platform::SetDataFolder(TempFolder());
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Inventory().GetAmount("TEST.COIN"), 25);
    // A lost record would be created anew with empty text, so it is the text that proves the load.
    EXPECT_EQ(PlayerData().GetOrCreateProfileData<NoteTestRecord>("a.b")->text, "Grüße ☃");
}

// A window closed in the frame that made the changes: the save behind the one on its way still reaches the server.
TEST_F(LoginTest, SavesStillQueuedWhenTheGameQuitsAreSent)
{
    ASSERT_TRUE(LogIn());
    Inventory().IncrementAmount("TEST.COIN", 25, "found");
    NetworkManager::BackgroundSavePlayer();
    Inventory().IncrementAmount("TEST.GEM", 3, "found");
    NetworkManager::BackgroundSavePlayer();
    // With nothing under way any more, quitting would prove nothing about queued saves.
    ASSERT_TRUE(NetworkManager::IsBusy());
    // Taken while the player is still logged in, because the amounts are asked for after the
    // reset.
    const server::AccountId me = NetworkManager::DataServer()->UserId();

    FrameLoop::NotifyQuit();
    FrameLoop::Reset();
    EXPECT_EQ(AmountOnServer(me, "TEST.COIN"), 25);
    EXPECT_EQ(AmountOnServer(me, "TEST.GEM"), 3);
}

TEST_F(LoginTest, LoadsClockScheduleConfigurationsAndActionSets)
{
    WriteContent("config/RarityTiers.json", R"({"RarityTiers":["Common"]})");
    // The text begins with a number but is not one: as an integer it must give the default of -1,
    // not 12.
    WriteContent("config/Number.txt", "12abc");
    WriteContent("actionsets/a.json", R"({"HeroEvoUpgradeCost.Common.Fire.4":{"subtract":{"COIN":30}},"Other":{}})");
    WriteContent("schedule/a.json", R"({"fair":{"startUtc":"2031-04-05T06:00:00Z","durationHours":2}})");
    Server().GetClock().Set(server::ParseUtc("2031-04-05T07:00:00Z"));
    ASSERT_TRUE(LogIn());

    EXPECT_EQ(NetworkManager::ServerTime()->Now().ToString("yyyy-MM-dd HH:mm"), "2031-04-05 07:00");
    // The fair runs from 06:00 to 08:00 and the server's clock says 07:00, which leaves 60
    // minutes.
    EXPECT_NEAR(NetworkManager::EventSchedule()->GetStatus("fair").value().timeToStatusChange.TotalMinutes(), 60, 1);
    EXPECT_EQ(NetworkManager::DataServer()->Configs().GetStringConfigData("Number"), "12abc");
    EXPECT_EQ(NetworkManager::DataServer()->Configs().GetIntConfigData("Number", -1), -1);
    const auto& costs =
        NetworkManager::DataServer()->ActionSets().ActionSetDatas().at(ActionSetManager::EvolutionCosts);
    // The entry named Other must not be counted among the evolution costs.
    ASSERT_EQ(costs.size(), 1u);
    // An amount to subtract is held as a negative change, so 30 becomes -30.
    EXPECT_EQ(costs.at("HeroEvoUpgradeCost.Common.Fire.4").ItemChanges.at("COIN"), -30);
}

TEST_F(LoginTest, EveryStepSurvivesALostReply)
{
    for (const char* step :
         {"login/ambsession", "hello/session", "resumeSession", "loadConfig", "loadItems", "loadData"})
        AddFault({.kind = Fault::Kind::DropReply, .match = step});
    EXPECT_TRUE(LogIn());
    // One strike for each of the six steps shows that the login really went through them all.
    EXPECT_EQ(Server().GetFaults().Struck(), 6);
}

TEST_F(LoginTest, ARefusalFailsAtOnceAndRetryStartsOver)
{
    AddFault({.match = "hello/session"});
    EXPECT_FALSE(LogIn());
    EXPECT_FALSE(NetworkManager::DataServer());
    ASSERT_TRUE(Hub().IsUIShowing());
    Hub().OnRetry();
    EXPECT_TRUE(Await(NetworkManager::IsReady));
}

// The server's limits reach the player as the connection-error dialog, saying which limit it was.
TEST_F(LoginTest, ASaveOverTheServersLimitIsShownAndKeptBack)
{
    options.storage.entriesPerSave = 3;
    ASSERT_TRUE(LogIn());
    // Four entries against a limit of three: the save is refused as a whole, so even the first
    // coin stays at 0 on the server.
    for (int coin = 0; coin < 4; ++coin)
        Inventory().IncrementAmount(fmt::format("TEST.COIN{}", coin), 1, "found");
    NetworkManager::SavePlayer();
    EXPECT_TRUE(Await([] { return Hub().IsUIShowing(); }));
    EXPECT_THAT(Hub().FailureText(), testing::StartsWith("Your progress is too large for the server to keep."));
    EXPECT_EQ(AmountOnServer("TEST.COIN0"), 0);
}

TEST_F(LoginTest, ASaveThatTheFullDiskRefusesSaysSoAndRetryKeepsItOnceThereIsRoom)
{
    ASSERT_TRUE(LogIn());
    Inventory().IncrementAmount("TEST.COIN", 3, "found");
    // The disk fills up only after the login, so that the refusal falls on the save.
    Files::FailWritesUnder(options.dataFolder / "server.sqlite", std::make_error_code(std::errc::no_space_on_device));
    NetworkManager::SavePlayer();
    EXPECT_TRUE(Await([] { return Hub().IsUIShowing(); }));
    EXPECT_THAT(Hub().FailureText(), testing::StartsWith("The disk that keeps your progress is full"));
    EXPECT_EQ(AmountOnServer("TEST.COIN"), 0);

    Files::FailWritesUnder({}, {});
    Hub().OnRetry();
    EXPECT_TRUE(AwaitIdle());
    // The retry carries the change that was refused before, and it counts once: 3, not 0 or 6.
    EXPECT_EQ(AmountOnServer("TEST.COIN"), 3);
}

TEST_F(LoginTest, ANewAccountOverTheServersLimitIsShown)
{
    options.accountsPerAddress.burst = 0;
    EXPECT_FALSE(LogIn());
    EXPECT_TRUE(Hub().IsUIShowing());
    EXPECT_THAT(Hub().FailureText(), testing::StartsWith("Too many new players have started"));
    EXPECT_EQ(Hub().FailureHeading(), "Too Many New Players\nTry again in 3 minutes!");
}

TEST_F(LoginTest, AGuestsProgressFollowsThemToANewAccount)
{
    Spawn<EngineMessageHandler>();
    ASSERT_TRUE(LogIn());
    NetworkManager::Zozi()->ResolveAccount({});
    const std::string guest = NetworkManager::Zozi()->UserId();
    Inventory().IncrementAmount("TEST.COIN", 25, "found");
    ASSERT_TRUE(Save());

    device::SocialAccount::Instance().SignIn("Robin", "a password", {});
    // Signing in need not start its work at once. Waiting for idle alone could succeed before the
    // move to the new account has begun.
    ASSERT_TRUE(Await(NetworkManager::IsBusy));
    ASSERT_TRUE(AwaitIdle());
    Inventory().IncrementAmount("TEST.COIN", 1, "found in the same session");
    ASSERT_TRUE(Save());

    ASSERT_TRUE(LogIn());
    EXPECT_NE(NetworkManager::Zozi()->UserId(), guest);
    // The guest's 25 and the 1 found after signing in both belong to the new account.
    EXPECT_EQ(Inventory().GetAmount("TEST.COIN"), 26);
}

TEST(GameVersionTest, ParsesAndComparesByNumber)
{
    // Spaces around the numbers are ignored and a missing fourth part counts as 0; below, a fifth
    // part is dropped.
    EXPECT_EQ(GameVersion(" 2 . 0 .1").ToString(), "2.0.1.0");
    EXPECT_EQ(GameVersion("2.0.1.77.5").ToString(), "2.0.1.77");
    // The second part decides, 10 against 9. Compared as text, 1.10 would come before 1.9.
    EXPECT_GT(GameVersion("1.10.0").CompareTo(GameVersion("1.9.9.312")), 0);
    EXPECT_LT(GameVersion("1.4.2").CompareTo(GameVersion("1.4.2.312")), 0);
    // Refused in turn: too few parts, a part above 65535, a negative part, and parts that are not
    // numbers.
    for (const char* bad : {"2.0", "1.65536.0", "1.-1.0", "a.b.c"})
        EXPECT_THROW(GameVersion{bad}, Error) << bad;
}

} // namespace
} // namespace glimmets
