// The order in which the server's thread takes up the work of addresses and accounts.
#include "server/http/ServingOrder.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using server::ServingOrder;

/// Puts work in line that notes its name as its turn comes, and runs the turns one after the other, each taking so
/// long, to give the order in which they came.
class Line
{
public:
    void Queue(const std::string& name, const std::string& address, ServingOrder::Account account = {})
    {
        order.Queue(address, account, [this, name] { served.push_back(name); });
    }

    /// Runs every turn that waits, each taking `took`; answers the names in their order.
    std::vector<std::string> Run(ServingOrder::Duration took = 10ms)
    {
        served.clear();
        while (order.Next(now))
        {
            now += took;
            order.Finish(now, took);
        }
        return served;
    }

    ServingOrder order;
    ServingOrder::Time now = ServingOrder::Time() + 1h;
    std::vector<std::string> served;
};

TEST(ServingOrderTest, AnAddressThatHasHadLittleOfTheThreadGoesBeforeTheBacklogOfOneThatHasHadMuch)
{
    Line line;
    for (const char* name : {"a1", "a2", "a3"})
        line.Queue(name, "crowd");
    EXPECT_EQ(line.Run(), (std::vector<std::string>{"a1", "a2", "a3"}));

    // The crowd asks again before a player elsewhere does, and still waits behind the player.
    for (const char* name : {"a4", "a5", "a6"})
        line.Queue(name, "crowd");
    line.Queue("player", "elsewhere");
    EXPECT_EQ(line.Run(), (std::vector<std::string>{"player", "a4", "a5", "a6"}));

    // Two that have had as much take turns, one each; of equals, the one that asked first goes first.
    Line fresh;
    for (const char* name : {"a1", "a2", "a3"})
        fresh.Queue(name, "one");
    for (const char* name : {"b1", "b2", "b3"})
        fresh.Queue(name, "other");
    EXPECT_EQ(fresh.Run(), (std::vector<std::string>{"a1", "b1", "a2", "b2", "a3", "b3"}));
}

TEST(ServingOrderTest, BehindOneAddressTheAccountsAndItsStrangersTakeTurnsAndAnAccountsWorkKeepsItsOrder)
{
    Line line;
    line.Queue("busy1", "school", 1);
    line.Run(100ms);
    for (const char* name : {"busy2", "busy3"})
        line.Queue(name, "school", 1);
    line.Queue("pupil", "school", 2);
    line.Queue("stranger", "school");
    EXPECT_EQ(line.Run(), (std::vector<std::string>{"pupil", "stranger", "busy2", "busy3"}));
}

TEST(ServingOrderTest, TimeSpentOnWhatWorkSentCountsForItsAddressAndAccount)
{
    // Both have had a turn as long; what one turn sent out (its room's copies) took as long again to write. Between
    // two addresses it counts for the sender's address, and behind one address for the account whose work it was.
    struct Case
    {
        const char* busyAddress;
        const char* otherAddress;
    };
    for (const Case& shape : {Case{"crowd", "elsewhere"}, Case{"school", "school"}})
    {
        SCOPED_TRACE(shape.otherAddress);
        Line line;
        line.Queue("busy", shape.busyAddress, 1);
        line.Queue("other", shape.otherAddress, 2);
        line.Run();
        line.order.Charge({shape.busyAddress, 1}, line.now, 10ms);
        line.Queue("busy again", shape.busyAddress, 1);
        line.Queue("other again", shape.otherAddress, 2);
        EXPECT_EQ(line.Run(), (std::vector<std::string>{"other again", "busy again"}));
    }
}

TEST(ServingOrderTest, WhatAnAddressHasHadFadesAndIsForgotten)
{
    Line line;
    line.Queue("crowd", "crowd");
    line.Run(1s);
    line.Queue("later", "crowd");
    line.Queue("player", "elsewhere");
    // A second on, the crowd's second of work counts for half, far more than the player's nothing.
    line.now += ServingOrder::HalfLife;
    EXPECT_EQ(line.Run(), (std::vector<std::string>{"player", "later"}));

    // After a minute it counts for nothing, so the crowd, which asked first, goes first.
    line.now += 60s;
    line.Queue("again", "crowd");
    line.Queue("again elsewhere", "elsewhere");
    EXPECT_EQ(line.Run(1us), (std::vector<std::string>{"again", "again elsewhere"}));
    line.now += 60s;
    line.Queue("one more", "third");
    line.Run(1ms);
    EXPECT_EQ(line.order.Remembered(), 1u);
}

TEST(ServingOrderTest, OneTurnAtATimeAndWorkTakenOutOfLineNeverComes)
{
    Line line;
    line.Queue("first", "a");
    line.Queue("second", "b");
    const uint64_t gone = line.order.Queue("c", {}, [] { FAIL() << "taken out of line"; });
    ASSERT_TRUE(line.order.Next(line.now));
    EXPECT_TRUE(line.order.IsBusy());
    EXPECT_FALSE(line.order.Next(line.now));
    line.order.Cancel(gone);
    line.order.Finish(line.now, 1ms);
    EXPECT_EQ(line.Run(), std::vector<std::string>{"second"});
    EXPECT_EQ(line.order.Waiting(), 0u);
}

} // namespace
