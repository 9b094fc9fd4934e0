#include "engine/io/Bson.h"
#include "engine/platform/Platform.h"
#include "support/OnlineTest.h"
#include "support/ServerHold.h"

namespace glimmets
{
namespace
{

using server::Fault;

constexpr const char* SaveCall = "changeItemsAndSaveData";

class SaveTest : public OnlineTest
{
protected:
    static Fault SaveRefusal(int code)
    {
        return {.match = SaveCall,
                .response = {.body = Bson::Encode(Json::Object{{"error", "no"}, {"errorCode", code}})}};
    }

    void AnswerSaveWithError(int code) { AddFault(SaveRefusal(code)); }

    void AwaitFaults(int count)
    {
        ASSERT_TRUE(Await([&] { return Server().GetFaults().Struck() == count; }));
    }
};

TEST_F(SaveTest, FiveHundredSavesOverALossyNetworkLeaveExactlyTheRightAmounts)
{
    AddFault({.kind = Fault::Kind::DropRequest, .times = Fault::Always, .probability = 0.1});
    AddFault({.kind = Fault::Kind::DropReply, .times = Fault::Always, .probability = 0.112});
    Time::SetTimeScale(100);
    int saved = 0;
    for (int i = 1; i <= 500; ++i)
    {
        Inventory().IncrementAmount("COIN", i, "earned");
        Inventory().DecrementAmount("COIN", 1, "spent");
        NetworkManager::SavePlayer([&](bool success) { saved += success; });
        while (!AwaitIdle())
            Hub().OnRetry();
    }
    EXPECT_GT(Server().GetFaults().Struck(), 90);
    EXPECT_EQ(saved, 500);
    EXPECT_EQ(AmountOnServer("COIN"), 500 * 501 / 2 - 500);
}

TEST_F(SaveTest, ASlowSaveIsSentAgainOnceThenFailsAndRetryStillAppliesItOnce)
{
    AddFault({.kind = Fault::Kind::Delay, .match = SaveCall, .times = 2});
    Inventory().IncrementAmount("COIN", 5, "earned");
    NetworkManager::SavePlayer();
    AwaitFaults(1);
    Time::SkipRealtime(10.1);
    AwaitFaults(2);

    Time::SkipRealtime(15);
    EXPECT_FALSE(Await([] { return Hub().IsUIShowing(); }, 0.1f));
    Time::SkipRealtime(5);
    Step();
    ASSERT_TRUE(Hub().IsUIShowing());
    EXPECT_FALSE(Hub().OffersCancel());

    Hub().OnRetry();
    EXPECT_TRUE(AwaitIdle());
    EXPECT_EQ(AmountOnServer("COIN"), 5);
}

// The server is still on a save when the game's deadline sends it again. The repeat carries the same request id, so
// however the server answers it, by taking it in its turn or by saying that the request is still being worked on, the
// save's changes are applied once.
TEST_F(SaveTest, ASaveSentAgainWhileTheServerIsStillOnItIsAppliedOnce)
{
    const struct
    {
        const char* repeatMeets;
        bool isPending;
    } rows[] = {{"its turn", false}, {"still being worked on", true}};
    int expected = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.repeatMeets);
        const int struck = Server().GetFaults().Struck();
        // Marks the first request's arrival, and nothing more.
        AddFault({.kind = Fault::Kind::Delay, .match = SaveCall, .delay = std::chrono::milliseconds(0)});
        Inventory().IncrementAmount("COIN", 5, "");
        bool saved = false;
        {
            const ServerHold busy(Server());
            NetworkManager::SavePlayer([&](bool success) { saved = success; });
            AwaitFaults(struck + 1);
            if (row.isPending)
                AnswerSaveWithError(4601);
            Time::SkipRealtime(10.1);
            Step();
        }
        if (row.isPending)
        {
            AwaitFaults(struck + 2);
            EXPECT_FALSE(Await([] { return Hub().IsUIShowing(); }, 0.5f)) << "being worked on is not a failure";
            Time::SkipRealtime(20.1);
            ASSERT_TRUE(Await([] { return Hub().IsUIShowing(); }));
            Hub().OnRetry();
        }
        ASSERT_TRUE(AwaitIdle());
        EXPECT_TRUE(saved);
        EXPECT_EQ(AmountOnServer("COIN"), expected += 5);
    }
}

TEST_F(SaveTest, PendingWaitsCompleteSucceedsAndAnyOtherRefusalFails)
{
    AnswerSaveWithError(4601);
    Inventory().IncrementAmount("COIN", 1, "");
    const double start = Time::Realtime();
    EXPECT_TRUE(Save());
    EXPECT_GT(Time::Realtime() - start, 10);
    EXPECT_EQ(AmountOnServer("COIN"), 1);

    AnswerSaveWithError(4602);
    Inventory().IncrementAmount("COIN", 10, "");
    EXPECT_TRUE(Save());
    EXPECT_EQ(AmountOnServer("COIN"), 1) << "it must not be sent again";

    AnswerSaveWithError(17);
    Inventory().IncrementAmount("COIN", 100, "");
    EXPECT_FALSE(Save());
    EXPECT_TRUE(Hub().IsFailurePending());
}

TEST_F(SaveTest, TheChangesOfADroppedSaveGoWithTheNext)
{
    Inventory().IncrementAmount("COIN", 5, "");
    NetworkManager::SavePlayer();
    Inventory().IncrementAmount("COIN", 2, "");
    NetworkManager::BackgroundSavePlayer([](bool) { ADD_FAILURE() << "a dropped save has no callback"; });
    ASSERT_TRUE(AwaitIdle());
    EXPECT_EQ(AmountOnServer("COIN"), 5);
    EXPECT_TRUE(Save());
    EXPECT_EQ(AmountOnServer("COIN"), 7);

    StopServer();
    EXPECT_TRUE(Save()) << "with nothing to save, nothing is sent";
}

// Whatever stops a save in the background, it keeps what it took and holds the queue; the saves made since wait behind
// it, and once the next save that wants the player's answer brings up the dialog, Retry sends them all, each once.
TEST_F(SaveTest, AFailedSaveKeepsItsChangesForTheRetryAndTheSavesBehindIt)
{
    const struct
    {
        const char* failure;
        std::vector<Fault> faults;
        /// Real time that passes at each fault struck, for a save that is never answered.
        std::vector<double> waits;
    } rows[] = {
        {"a refusal", {SaveRefusal(17)}, {}},
        {"a dropped connection", {{.kind = Fault::Kind::DropRequest, .match = SaveCall, .times = 2}}, {}},
        {"no answer", {{.kind = Fault::Kind::Delay, .match = SaveCall, .times = 2}}, {10.1, 20.1}},
    };
    int expected = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.failure);
        const int struck = Server().GetFaults().Struck();
        for (const Fault& fault : row.faults)
            AddFault(fault);
        Inventory().IncrementAmount("COIN", 5, "");
        NetworkManager::BackgroundSavePlayer();
        for (size_t i = 0; i < row.waits.size(); ++i)
        {
            AwaitFaults(struck + static_cast<int>(i) + 1);
            Time::SkipRealtime(row.waits[i]);
        }
        ASSERT_FALSE(AwaitIdle());
        ASSERT_TRUE(Hub().IsFailurePending());

        Inventory().IncrementAmount("COIN", 2, "");
        NetworkManager::BackgroundSavePlayer();
        Inventory().IncrementAmount("COIN", 1, "");
        bool saved = false;
        NetworkManager::SavePlayer([&](bool success) { saved = success; });
        ASSERT_TRUE(Await([] { return Hub().IsUIShowing(); }));
        Hub().OnRetry();
        ASSERT_TRUE(AwaitIdle());
        EXPECT_TRUE(saved);
        EXPECT_EQ(AmountOnServer("COIN"), expected += 8);
    }
}

// The window closes while a failed request holds the queue. It is sent once more before the game ends, and so are the
// saves queued behind it and a save that was turned away meanwhile.
TEST_F(SaveTest, ChangesHeldByAFailureStillReachTheServerWhenTheGameQuits)
{
    const struct
    {
        const char* held;
        bool withDialog;
    } rows[] = {{"in silence", false}, {"behind the dialog", true}};
    int expected = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.held);
        if (!NetworkManager::IsReady())
        {
            Platform::SetDataFolder(TempFolder());
            ASSERT_TRUE(LogIn());
        }
        AnswerSaveWithError(17);
        Inventory().IncrementAmount("COIN", 5, "");
        row.withDialog ? NetworkManager::SavePlayer() : NetworkManager::BackgroundSavePlayer();
        ASSERT_FALSE(AwaitIdle());
        ASSERT_EQ(Hub().IsUIShowing(), row.withDialog);
        Inventory().IncrementAmount("COIN", 2, "");
        NetworkManager::BackgroundSavePlayer();
        const server::AccountId me = NetworkManager::DataServer()->UserId();

        FrameLoop::NotifyQuit();
        FrameLoop::Reset();
        EXPECT_EQ(AmountOnServer(me, "COIN"), expected += 7);
    }
}

} // namespace
} // namespace glimmets
