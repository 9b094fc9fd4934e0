#include "engine/io/Bson.h"
#include "support/OnlineTest.h"

namespace glimmets
{
namespace
{

using server::Fault;

constexpr const char* SaveCall = "changeItemsAndSaveData";

class SaveTest : public OnlineTest
{
protected:
    void AnswerSaveWithError(int code)
    {
        AddFault({.match = SaveCall,
                  .response = {.body = Bson::Encode(Json::Object{{"error", "no"}, {"errorCode", code}})}});
    }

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

} // namespace
} // namespace glimmets
