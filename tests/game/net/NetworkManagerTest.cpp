/*
 * Checks the queue of network transactions: its order, retries, time limits and failure dialog,
 * and then the services that send real requests through it. Scripted transactions stay unanswered
 * until the test calls Succeed, Break or Refuse, and a Step after that lets the queue move on. The
 * later tests talk to the test server and use faults to refuse or delay its replies. Clocks are
 * set and skipped by hand, so long waits and whole days pass quickly.
 */
#include "engine/core/Clock.h"
#include "game/net/services/BattleService.h"
#include "game/net/services/EventScheduleService.h"
#include "game/net/services/TimeService.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>
#include <thread>

namespace glimmets
{
namespace
{

using server::Fault;
using testing::ElementsAre;
using NetworkManagerTest = OnlineTest;

/// Sends nothing; the test answers it by hand.
class Scripted : public TransactionBase<int, Quarb::QuarbRequestException>
{
public:
    // The 5 is the first try's time limit in seconds and the 3 is the number of tries.
    explicit Scripted(FinishedDelegate onFinished = {}, RequestErrorDelegate onError = {})
        : TransactionBase("Test", 5, 3, std::move(onFinished), std::move(onError))
    {
    }

    using TransactionBase::Succeed;
    // An ordinary exception counts as a broken connection, which is tried again after a pause. The
    // request exception in Refuse is the server's own answer and fails the transaction without
    // another try.
    void Break() { HandleCommonException(std::make_exception_ptr(IoError("broken"))); }
    void Refuse() { HandleCommonException(std::make_exception_ptr(Quarb::QuarbRequestException("E1", "No"))); }

    // One entry for each try, so the size counts the tries and the differences give the waits
    // between them.
    std::vector<double> sentAt;

private:
    int Request() override
    {
        sentAt.push_back(Time::Realtime());
        return RequestUnderWay;
    }
};

// The queue and the test share the transaction, so the test can still answer or inspect it after
// it has been queued.
std::shared_ptr<Scripted> Add(TransactionFlags flags = {}, Scripted::FinishedDelegate onFinished = {},
                              Scripted::RequestErrorDelegate onError = {})
{
    const auto transaction = std::make_shared<Scripted>(std::move(onFinished), std::move(onError));
    NetworkManager::AddTransaction(transaction, flags);
    return transaction;
}

TEST_F(NetworkManagerTest, EachTryWaitsLongerAndTheLastOneFails)
{
    const auto silent = Add();
    // The limits grow by 5 seconds a try: 5 + 10 + 15 = 30, and one second more for the last
    // failure to show.
    ASSERT_TRUE(Await([&] { return silent->IsFinished(); }, 31));
    ASSERT_EQ(silent->sentAt.size(), 3u);
    EXPECT_NEAR(silent->sentAt[1] - silent->sentAt[0], 5, 0.05);
    EXPECT_NEAR(silent->sentAt[2] - silent->sentAt[1], 10, 0.05);
    EXPECT_NEAR(Time::Realtime() - silent->sentAt[2], 15, 0.05);
    EXPECT_EQ(silent->Status(), TransactionStatus::Failed);
}

// Also while the game is paused, which stops the game's clock but not the world's.
TEST_F(NetworkManagerTest, AFailureIsTriedAgainOnceAfterTwoRealSecondsUnlessAnAnswerCame)
{
    Time::SetTimeScale(0);
    const auto transaction = Add();
    transaction->Break();
    // The second failure in a row must not schedule a second retry: after 2.1 seconds there are
    // two sendings, not three.
    transaction->Break();
    RunFor(1.9f);
    EXPECT_EQ(transaction->sentAt.size(), 1u);
    RunFor(0.2f);
    EXPECT_EQ(transaction->sentAt.size(), 2u);

    transaction->Break();
    // An answer that comes during the pause calls off the retry, so the count stays at 2.
    transaction->Succeed(1);
    RunFor(3);
    EXPECT_EQ(transaction->sentAt.size(), 2u);
}

TEST_F(NetworkManagerTest, RunsOneAtATimeAndDropsWhatFollowsAUiTransaction)
{
    ExpectError("careless");
    std::vector<std::string> calls;
    // An exception thrown by a callback is reported, but must not keep the queue from going on to
    // the next transaction.
    const auto first = Add({}, [] { throw Error("careless"); });
    const auto second = Add(
        {.triggersUI = true, .showConnectionWait = true}, [&] { calls.push_back("finished"); },
        [&](const Quarb::QuarbRequestException& error) { calls.push_back(*error.errorCode); });
    const auto dropped = Add();
    // Input is blocked as soon as the second transaction is queued, although it has not been sent
    // yet.
    EXPECT_TRUE(Hub().IsBlockingInput());
    EXPECT_TRUE(second->sentAt.empty());

    first->Succeed(1);
    Step();
    second->Refuse();
    Step();
    EXPECT_THAT(calls, ElementsAre("E1"));
    // What was queued behind the failed UI transaction is discarded without ever being sent.
    EXPECT_TRUE(dropped->sentAt.empty());
    EXPECT_FALSE(NetworkManager::IsBusy() || Hub().IsBlockingInput());
}

TEST_F(NetworkManagerTest, ABackgroundFailureFreesInputAndWaitsForTheNextUiTransaction)
{
    std::shared_ptr<Scripted> background;
    Add({.triggersUI = true, .showConnectionWait = true}, [&] { background = Add(); })->Succeed(1);
    Step();
    background->Refuse();
    Step();
    EXPECT_TRUE(Hub().IsFailurePending());
    EXPECT_FALSE(Hub().IsBlockingInput() || Hub().IsUIShowing());

    std::optional<int> payload;
    const auto cancellable = Add({.triggersUI = true, .canCancelOnFail = true}, [&](int value) { payload = value; });
    EXPECT_TRUE(Hub().IsUIShowing());
    // The dialog speaks for the background failure, which cannot be cancelled, even though the
    // transaction that brought it up can.
    EXPECT_FALSE(Hub().OffersCancel());
    Hub().OnRetry();
    background->Succeed(1);
    Step();

    cancellable->Refuse();
    Step();
    ASSERT_TRUE(Hub().IsUIShowing() && Hub().OffersCancel());
    Hub().OnCancel();
    // Cancelling still calls the finished callback, with 0 as the payload, so the caller is not
    // left waiting.
    EXPECT_EQ(payload, 0);
    EXPECT_FALSE(NetworkManager::IsBusy());
}

TEST_F(NetworkManagerTest, ADiscardableFailureHoldsNothing)
{
    AddFault({.match = "time/get/utc", .times = 2});
    NetworkManager::ServerTime()->Refresh();
    EXPECT_TRUE(AwaitIdle());

    Server().GetClock().Set(server::ParseUtc("2040-01-01T12:00:00Z"));
    NetworkManager::ServerTime()->Refresh();
    EXPECT_TRUE(AwaitIdle());
    EXPECT_EQ(NetworkManager::ServerTime()->Now().Year(), 2040);
}

TEST_F(NetworkManagerTest, TheLateReplyOfAnEarlierTryIsIgnored)
{
    AddFault({.kind = Fault::Kind::Delay, .match = "getVersion", .delay = std::chrono::milliseconds(20)});
    GetDataVersionTransaction transaction(NetworkManager::GameServer());
    transaction.Begin();
    // The first request must have met the delay before the next fault is added, or it could take
    // the bad reply meant for the second try.
    while (Server().GetFaults().Struck() == 0)
        std::this_thread::yield();
    AddFault({.match = "getVersion", .response = {.body = "not a number"}});
    Time::SkipRealtime(11);
    ASSERT_TRUE(Await([&] { return transaction.Update(); }));
    const int payload = transaction.Payload();
    const TransactionStatus status = transaction.Status();
    // The condition never holds, so this simply runs for 0.1 seconds, long enough for the reply
    // delayed by 20 ms to arrive.
    RunUntil([] { return false; }, 0.1f);
    EXPECT_EQ(transaction.Payload(), payload);
    EXPECT_EQ(transaction.Status(), status);
}

TEST_F(ClientTest, FailedTilesWaitQuietlyForRetryAndThenArrive)
{
    WriteContent("battle/Campaign/tiles/a.json", "A");
    ASSERT_TRUE(LogIn());
    // One strike for each of the two tiles.
    AddFault({.match = "getTile", .times = 2});
    BattleService& service = *NetworkManager::GetBattleService();
    std::vector<std::string> tiles;
    for (const char* id : {"a", "missing"})
        service.GetTileDto(EWorldType::Campaign, id, 1,
                           [&](const std::optional<std::string>& text) { tiles.push_back(text.value_or("none")); });

    // Refused, both fail at once: nothing is in flight any more, and nobody has been called back.
    EXPECT_TRUE(RunUntil([&] { return !service.IsActive(); }, 1));
    // Longer than the two seconds after which a broken connection is tried again, so a retry
    // nobody asked for would show.
    RunFor(3);
    EXPECT_THAT(tiles, ElementsAre());
    service.OnRetryFailedTransactions();
    EXPECT_TRUE(service.IsActive());
    EXPECT_TRUE(RunUntil([&] { return !service.IsActive(); }));
    EXPECT_THAT(tiles, testing::UnorderedElementsAre("A", "none"));
}

TEST_F(ClientTest, TheScheduleFollowsTheServersClock)
{
    CreateHub();
    // The device's clock is years off on purpose: the schedule must go by the server's time. The
    // unreadable time below must leave the earlier one in force.
    Clock::Set(DateTime(1999, 1, 1));
    NetworkManager::ServerTime()->SynchTo("2018-03-01T09:00:00Z");
    NetworkManager::ServerTime()->SynchTo("nonsense");
    EventScheduleService& schedule = *NetworkManager::EventSchedule();
    // After the start come the length in hours, the hours between starts, and the number of
    // repeats. Two repeats make three runs, -1 never ends, and an interval of 0 means a single run
    // whatever the count.
    schedule.Load({{"thrice", "2018-03-01T10:00:00Z", 2, 24, 2},
                   {"ever", "2018-03-01T10:00:00Z", 2, 24, -1},
                   {"once", "2018-03-01T10:00:00Z", 2, 0, 5}});
    const auto status = [&](const char* name) {
        const auto now = schedule.GetStatus(name);
        return now ? fmt::format("{} {:.0f}", now->isActive ? "on" : "off", now->timeToStatusChange.TotalHours())
                   : "over";
    };

    // The hours add up: the steps fall 0, 1, 3, 50 and 51 hours after 09:00. At 50 it is 11:00 on
    // the third day, one hour before the last run of "thrice" ends.
    const std::tuple<int, const char*, const char*, const char*> steps[] = {
        {0, "off 1", "off 1", "off 1"}, {1, "on 2", "on 2", "on 2"},   {2, "off 22", "off 22", "over"},
        {47, "on 1", "on 1", "over"},   {1, "over", "off 22", "over"},
    };
    for (const auto& [hours, thrice, ever, once] : steps)
    {
        Clock::Skip(TimeSpan::FromHours(hours));
        Step(3);
        EXPECT_EQ(status("thrice"), thrice);
        EXPECT_EQ(status("ever"), ever);
        EXPECT_EQ(status("once"), once);
    }
}

} // namespace
} // namespace glimmets
