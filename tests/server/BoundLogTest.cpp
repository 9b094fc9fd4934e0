// The lines that say that a bound has acted: what each names, how repeats are summed, and how little a crowd can
// make the log hold.
#include "server/core/BoundLog.h"
#include "server/http/ConnectionShares.h"
#include "support/ServerTest.h"

#include <fstream>

namespace engine
{
namespace
{

using server::BoundBite;
using server::Second;
using Outcome = BoundBite::Outcome;

// A file that is missing or cannot be opened gives no lines rather than an error, so a wrong path
// shows as a wrong count.
std::vector<std::string> LinesOf(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// A log on a clock that the test moves.
class BoundLogTest : public EngineTest
{
protected:
    server::BoundLog& Log(const server::BoundLogLimits& limits = {})
    {
        // Emplacing ends the log that an earlier call made. The clock reads the fixture's `now` at
        // the time of each call, so a test moves time by adding to it. Log must be called before
        // Note, which goes through the optional unchecked.
        log.emplace(File(), limits, [this] { return now; });
        return *log;
    }
    std::filesystem::path File() const { return TempFolder() / "bounds.log"; }
    void Note(std::string_view bound, const char* address, std::optional<int64_t> account = {},
              Outcome outcome = Outcome::Refused)
    {
        const server::AddressKey key(address);
        log->Note({.bound = bound, .outcome = outcome, .address = key, .account = account});
    }

    // In milliseconds: 1,700,000,000 s after 1970 is the 2023-11-14T22:13:20Z that the expected
    // lines begin with.
    server::Timestamp now = 1'700'000'000'000;
    std::optional<server::BoundLog> log;
};

TEST_F(BoundLogTest, TheFirstBiteOfAnIntervalIsWrittenAtOnceAndItsRepeatsAreSummedAsItEnds)
{
    Log({.interval = 10 * Second});
    Note("accountsPerAddress", "127.0.0.2");
    Note("chatLines", "2001:db8:1:2::7", 17, Outcome::Refused);
    Note("playerConnectionsPerAccount", "127.0.0.2", 18, Outcome::GaveWay);
    // The file is read before any Flush, so the three lines must have reached it by the time Note
    // returned. The IPv6 address is written as its /64 network, which makes ::7, ::8 and ::9 one
    // address in this test.
    EXPECT_EQ(LinesOf(File()),
              (std::vector<std::string>{
                  "2023-11-14T22:13:20Z bound=accountsPerAddress refused address=127.0.0.2",
                  "2023-11-14T22:13:20Z bound=chatLines refused address=2001:db8:1:2::/64 account=17",
                  "2023-11-14T22:13:20Z bound=playerConnectionsPerAccount gave-way address=127.0.0.2 account=18"}));

    // Repeats within the interval write nothing until it ends; then one line sums them, and the interval begins again.
    for (int64_t account = 20; account < 25; ++account)
    {
        now += Second;
        Note("chatLines", "2001:db8:1:2::8", account);
    }
    log->Flush();
    EXPECT_EQ(LinesOf(File()).size(), 3u);
    // This brings the clock to 22:13:30, exactly ten seconds after the first bite, and the
    // interval counts as over at that moment. Account 17, whose bite had its own line, is in
    // neither sum: both fives are accounts 20 to 24.
    now += 5 * Second;
    log->Flush();
    std::vector<std::string> lines = LinesOf(File());
    ASSERT_EQ(lines.size(), 4u) << "an interval without repeats ends without a line";
    EXPECT_EQ(lines[3], "2023-11-14T22:13:30Z bound=chatLines refused address=2001:db8:1:2::/64 repeated=5 in=10s "
                        "accounts=5");

    // An interval that has ended without repeats is forgotten, and the next bite is written at once again.
    now += 10 * Second;
    log->Flush();
    Note("chatLines", "2001:db8:1:2::9", 30);
    lines = LinesOf(File());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "2023-11-14T22:13:40Z bound=chatLines refused address=2001:db8:1:2::/64 account=30");
}

TEST_F(BoundLogTest, ACrowdOfAddressesGetsSoManyLinesAndTheFilesStayWithinTheirBytes)
{
    Log({.interval = 10 * Second, .bytes = 4000, .addresses = 3});
    for (int round = 0; round < 4; ++round)
        for (int address = 2; address < 12; ++address)
            Note("strangerConnections", fmt::format("127.0.0.{}", address).c_str());
    std::vector<std::string> lines = LinesOf(File());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "2023-11-14T22:13:20Z bound=strangerConnections refused address=others");
    now += 10 * Second;
    log->Flush();
    lines = LinesOf(File());
    // The four lines gain one sum each. The others are seven addresses in four rounds, 28 bites,
    // of which the first was written as it came, hence repeated=27.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], "2023-11-14T22:13:30Z bound=strangerConnections refused address=others repeated=27 in=10s");

    // However long a crowd keeps on, the file and the older one beside it hold no more than their bytes.
    for (int interval = 0; interval < 100; ++interval)
    {
        now += 10 * Second;
        // A new bound name each time makes every bite a first one, written at once. At about 70
        // bytes a line, a hundred of them come to some 7 kB, well past the 4000 bytes.
        Note(fmt::format("bound{}", interval), "127.0.0.2", interval);
    }
    std::filesystem::path older = File();
    older += ".1";
    // Asserted, as file_size throws for a file that is not there.
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(File()) + std::filesystem::file_size(older), 4000u);
    EXPECT_EQ(LinesOf(File()).back(), "2023-11-14T22:30:10Z bound=bound99 refused address=127.0.0.2 account=99");
}

/// A refusal that a bound makes names the bound, the address and the account, and nothing that the client sent.
class BoundLinesTest : public ServerTest
{
protected:
    std::string Logged() { return fmt::format("{}", fmt::join(LinesOf(TempFolder() / "bounds.log"), "\n")); }
};

TEST_F(BoundLinesTest, ARefusalNamesItsBoundTheAddressAndTheAccountAndNoSecret)
{
    // A burst of one lets one through and refuses the next: Amy takes the address's one new
    // account, so Ben's login is refused, and so is the second of Amy's two queries.
    options.accountsPerAddress = {.burst = 1, .every = 10 * server::Minute};
    options.queriesPerAccount = {.burst = 1, .every = 10 * server::Minute};
    const Json login = Json::Object{{"raveUserID", "ben"}, {"raveAccessToken", "hushhush.device"}};
    const Peer amy = LogInAs("amy");
    const HttpResponse refused = SendFrom("127.0.0.1", "/java06/v1/login/ambsession", login.Dump());
    ASSERT_EQ(Json::Parse(refused.body)["errorCode"], "TooManyAccounts");
    for (int query = 0; query < 2; ++query)
        Post(amy, "guilds/getJoinable", Json::Object{{"offset", 0}, {"count", 10}});

    const std::string logged = Logged();
    EXPECT_NE(logged.find("bound=accountsPerAddress refused address=127.0.0.1"), std::string::npos) << logged;
    EXPECT_NE(logged.find(fmt::format("bound=queriesPerAccount refused address=127.0.0.1 account={}", amy.account)),
              std::string::npos)
        << logged;
    for (const std::string& secret : {std::string("hushhush"), amy.token, std::string("ben")})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

TEST(ConnectionSharesBitesTest, EachGiveWayAndRefusalIsToldWithItsBoundAndWhoseConnectionItWas)
{
    // Declared before `shares`, whose callback writes into it, so that it outlives them. The
    // callback passes time 0, hence the 1970 stamps.
    std::vector<std::string> told;
    server::ConnectionShares shares({.connections = 2,
                                     .bytes = 1 << 20,
                                     .bytesPerAddress = 1000,
                                     .connectionsPerAddress = 1,
                                     .playerConnectionsPerAccount = 1,
                                     .playerBytesPerAccount = 1 << 20,
                                     .playerBytesPerAddress = 1 << 20,
                                     .allConnections = 64},
                                    [&](const BoundBite& bite) { told.push_back(server::BoundLog::Line(0, bite)); });
    std::vector<server::ConnectionShares::Visitor> visitors;
    const auto arrive = [&](const char* address) {
        std::optional<server::ConnectionShares::Visitor> visitor = shares.Arrive(server::AddressKey(address));
        if (visitor)
            visitors.push_back(std::move(*visitor));
        // Moving the visitor out leaves the optional engaged, so this still tells whether the
        // arrival was let in.
        return visitor.has_value();
    };
    ASSERT_TRUE(arrive("127.0.0.2"));
    EXPECT_FALSE(visitors.back().Hold(1001));
    ASSERT_TRUE(visitors.back().LogIn(7));
    visitors.back().SetActivity(server::ConnectionShares::Activity::Idle);
    ASSERT_TRUE(arrive("127.0.0.3"));
    ASSERT_TRUE(visitors.back().LogIn(7));
    ASSERT_TRUE(arrive("127.0.0.4"));
    ASSERT_TRUE(arrive("127.0.0.5"));
    ASSERT_TRUE(arrive("127.0.0.6"));
    EXPECT_EQ(told, (std::vector<std::string>{
                        "1970-01-01T00:00:00Z bound=strangerBytesPerAddress refused address=127.0.0.2",
                        "1970-01-01T00:00:00Z bound=playerConnectionsPerAccount gave-way address=127.0.0.2 account=7",
                        "1970-01-01T00:00:00Z bound=strangerConnections gave-way address=127.0.0.4",
                    }));
}

} // namespace
} // namespace engine
