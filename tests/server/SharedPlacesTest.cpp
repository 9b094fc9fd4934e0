// What one account, one address and everyone together may put where all players see it (names, feedback), and what
// one request may make the server work through while everyone else waits.
#include "engine/io/Files.h"
#include "server/core/Throttle.h"
#include "support/ServerTest.h"

namespace engine
{
namespace
{

using server::Hour;
using server::Second;

class SharedPlacesTest : public ServerTest
{
protected:
    /// Two an hour for each account, three for each address, five in all.
    const server::SharedRate shared{.perAccount = {.burst = 2, .every = Hour},
                                    .perAddress = {.burst = 3, .every = Hour},
                                    .total = {.burst = 5, .every = Hour}};
};

TEST_F(SharedPlacesTest, DisplayNamesChangeAtARatePerAccountPerAddressAndInAll)
{
    options.displayNames = shared;
    const Peer amy = LogInAs("amy"), ben = LogInAs("ben"), cat = LogInAs("cat"), dan = LogInAs("dan");
    const auto rename = [&](const Peer& peer, const char* address, const std::string& name) {
        return SendFrom(address, "/java06/v1/playerprofile/setMyDisplayName", name, peer.headers).body;
    };
    EXPECT_EQ(rename(amy, "127.0.0.2", "Amy"), "Amy");
    // The name that holds already, and one that is not allowed, cost nothing.
    EXPECT_EQ(rename(amy, "127.0.0.2", "Amy"), "Amy");
    EXPECT_EQ(rename(amy, "127.0.0.2", "System"), "Amy");
    EXPECT_EQ(rename(amy, "127.0.0.2", "Amelia"), "Amelia");
    // Past the account's share the reply is the name that still holds, and so it is from any address.
    EXPECT_EQ(rename(amy, "127.0.0.9", "Amanda"), "Amelia");
    EXPECT_EQ(rename(ben, "127.0.0.2", "Ben"), "Ben");
    // 127.0.0.2 has used its three; the same account goes through from another address.
    EXPECT_EQ(rename(ben, "127.0.0.2", "Benny"), "Ben");
    EXPECT_EQ(rename(ben, "127.0.0.3", "Benny"), "Benny");
    EXPECT_EQ(rename(cat, "127.0.0.3", "Cat"), "Cat");
    // Five have been made in all.
    EXPECT_NE(rename(dan, "127.0.0.4", "Dan"), "Dan");

    // An hour makes room for one more in all.
    Server().GetClock().Set(Server().GetClock().Now() + Hour);
    EXPECT_EQ(rename(dan, "127.0.0.4", "Dan"), "Dan");
    EXPECT_EQ(rename(amy, "127.0.0.2", "Amanda"), "Amelia");
}

TEST_F(SharedPlacesTest, GuildsAreNamedAtARatePerAccountPerAddressAndInAll)
{
    options.guildNames = shared;
    const Peer amy = LogInAs("amy"), ben = LogInAs("ben"), cat = LogInAs("cat"), dan = LogInAs("dan");
    // Text comes back unquoted.
    const auto post = [&](const Peer& peer, const char* address, const char* endpoint, const Json& body) {
        return SendFrom(address, "/java06/v1/" + std::string(endpoint), body.Dump(), peer.headers).body;
    };
    const auto found = [&](const Peer& peer, const char* address, const std::string& name) {
        return post(peer, address, "guilds/create", Json::Object{{"name", name}, {"joinPolicy", "Open"}});
    };
    const auto errorOf = [](const std::string& reply) {
        return reply.starts_with("{") ? Json::Parse(reply).At("errorCode").AsString() : "";
    };
    const auto isGuild = [](const std::string& reply) { return Json::Parse(reply).IsInteger(); };

    const Json owls = Json::Parse(found(amy, "127.0.0.2", "Owls"));
    ASSERT_TRUE(owls.IsInteger());
    const auto renameOwls = [&](const char* address, const std::string& name) {
        return post(amy, address, "guilds/changeName", Json::Object{{"guildId", owls}, {"newName", name}});
    };
    // A refused name, the name it has, and changing the rest cost nothing.
    EXPECT_EQ(errorOf(found(ben, "127.0.0.2", "OWLS")), "NameTaken");
    EXPECT_EQ(renameOwls("127.0.0.2", "Owls"), "Owls");
    EXPECT_EQ(post(amy, "127.0.0.2", "guilds/changeDescription",
                   Json::Object{{"guildId", owls}, {"newDescription", "Up late"}}),
              "Up late");
    EXPECT_EQ(renameOwls("127.0.0.2", "Night Owls"), "Night Owls");
    const std::string refused = renameOwls("127.0.0.9", "Barn Owls");
    EXPECT_EQ(errorOf(refused), "TooManyNames");
    EXPECT_EQ(Post(amy, "guilds/getDetails", owls).At("name").AsString(), "Night Owls");

    const Json larks = Json::Parse(found(ben, "127.0.0.2", "Larks"));
    ASSERT_TRUE(larks.IsInteger());
    // The address has named three; a guild refused for it is not founded, and its name stays free.
    EXPECT_EQ(errorOf(found(cat, "127.0.0.2", "Wrens")), "TooManyNames");
    EXPECT_EQ(Post(cat, "guilds/getGuildIdForPlayer"), -1);
    ASSERT_TRUE(isGuild(found(cat, "127.0.0.3", "Wrens")));
    EXPECT_EQ(post(ben, "127.0.0.3", "guilds/changeName", Json::Object{{"guildId", larks}, {"newName", "Jays"}}),
              "Jays");
    // Five have been named in all.
    EXPECT_EQ(errorOf(found(dan, "127.0.0.4", "Rooks")), "TooManyNames");

    Server().GetClock().Set(Server().GetClock().Now() + Hour);
    EXPECT_TRUE(isGuild(found(dan, "127.0.0.4", "Rooks")));
    EXPECT_EQ(errorOf(renameOwls("127.0.0.2", "Barn Owls")), "TooManyNames");
}

// Each move of progress binds another id for good, as a new account does.
TEST_F(SharedPlacesTest, ProgressMovesToAnotherIdAtARatePerAccountPerAddressAndInAll)
{
    options.migrations = shared;
    const Peer amy = LogInAs("amy"), ben = LogInAs("ben"), cat = LogInAs("cat"), dan = LogInAs("dan");
    const Peer eve = LogInAs("eve");
    const auto move = [&](const Peer& peer, const char* address, const std::string& from, const std::string& to) {
        const Json body = Json::Object{{"AnonymousViveRu", from},
                                       {"AuthenticatedViveRu", to},
                                       {"AuthenticatedRaveToken", "secret-of-" + to + ".device"}};
        const Json reply =
            Json::Parse(SendFrom(address, "/java06/v1/auth/migrateAccount", body.Dump(), peer.headers).body);
        return reply.Contains("errorCode") ? reply.At("errorCode").AsString()
                                           : reply.At("ResultingAccountID").AsString();
    };
    const std::string amys = std::to_string(amy.account);
    EXPECT_EQ(move(amy, "127.0.0.2", "amy", "amy1"), amys);
    EXPECT_EQ(move(amy, "127.0.0.2", "amy1", "amy2"), amys);
    // A repeat of a move that is done costs nothing; another is past the account's share.
    EXPECT_EQ(move(amy, "127.0.0.2", "amy1", "amy2"), amys);
    EXPECT_EQ(move(amy, "127.0.0.9", "amy2", "amy3"), "TooManyMigrations");
    EXPECT_EQ(move(ben, "127.0.0.2", "ben", "ben1"), std::to_string(ben.account));
    EXPECT_EQ(move(cat, "127.0.0.2", "cat", "cat1"), "TooManyMigrations");
    EXPECT_EQ(move(cat, "127.0.0.3", "cat", "cat1"), std::to_string(cat.account));
    EXPECT_EQ(move(dan, "127.0.0.4", "dan", "dan1"), std::to_string(dan.account));
    EXPECT_EQ(move(eve, "127.0.0.5", "eve", "eve1"), "TooManyMigrations");
    // A refused move binds nothing: the id is still free for any secret.
    EXPECT_EQ(
        Json::Parse(Send("/java06/v1/social/verify", Json(Json::Object{{"id", "eve1"}, {"token", "other.x"}}).Dump())
                        .body)["valid"],
        true);

    Server().GetClock().Set(Server().GetClock().Now() + Hour);
    EXPECT_EQ(move(eve, "127.0.0.5", "eve", "eve1"), std::to_string(eve.account));
}

// A request that took its place at a rate but is then undone, as the store cannot keep its work, changes nothing and
// so counts for nothing: each rate here has room for one more, which the same request takes once the disk has room.
TEST_F(SharedPlacesTest, ARequestThatTheStoreCannotKeepCostsNothingOfItsRate)
{
    options.displayNames = options.migrations = {.perAccount = {.burst = 1, .every = Hour},
                                                 .perAddress = {.burst = 1, .every = Hour},
                                                 .total = {.burst = 1, .every = Hour}};
    // A guild is founded, then renamed; everyone's total keeps a share for other addresses.
    options.guildNames = {.perAccount = {.burst = 2, .every = Hour},
                          .perAddress = {.burst = 2, .every = Hour},
                          .total = {.burst = 10, .every = Hour}};
    options.accountsPerAddress = {.burst = 2, .every = Hour};
    const Peer amy = LogInAs("amy"), ben = LogInAs("ben");
    // What went wrong, or the reply: text comes back unquoted.
    const auto post = [&](const Peer& peer, const std::string& path, const Json& body) {
        const HttpResponse response =
            SendFrom("127.0.0.2", path, body.IsString() ? body.AsString() : body.Dump(), peer.headers);
        const Json reply = response.body.starts_with("{") ? Json::Parse(response.body) : Json();
        return reply.Contains("errorCode") ? reply.At("errorCode").AsString() : response.body;
    };
    const std::string login = "/java06/v1/login/ambsession", api = "/java06/v1/";
    const auto newAccount = [](const char* socialId) {
        return Json::Object{{"raveUserID", socialId}, {"raveAccessToken", "secret.device"}};
    };
    // The address makes one of its two.
    ASSERT_TRUE(Json::Parse(post({}, login, newAccount("dan"))).Contains("ambervaultAccountInfo"));
    const auto holds = [](const char* member) {
        return [=](const std::string& reply) { return reply.starts_with("{") && Json::Parse(reply).Contains(member); };
    };
    Json owls;
    struct Case
    {
        const char* kind;
        std::function<std::string()> request;
        std::function<bool(const std::string&)> done;
    };
    const Case cases[] = {
        {"a new account", [&] { return post({}, login, newAccount("cat")); }, holds("ambervaultAccountInfo")},
        {"a display name", [&] { return post(amy, api + "playerprofile/setMyDisplayName", "Amelia"); },
         [](const std::string& reply) { return reply == "Amelia"; }},
        {"a move of progress",
         [&] {
             return post(ben, api + "auth/migrateAccount",
                         Json::Object{{"AnonymousViveRu", "ben"},
                                      {"AuthenticatedViveRu", "ben1"},
                                      {"AuthenticatedRaveToken", "secret-of-ben1.device"}});
         },
         holds("ResultingAccountID")},
        {"a guild's founding",
         [&] { return post(amy, api + "guilds/create", Json::Object{{"name", "Owls"}, {"joinPolicy", "Open"}}); },
         [&](const std::string& reply) {
             owls = Json(std::atoi(reply.c_str()));
             return reply == owls.Dump();
         }},
        {"a guild's new name",
         [&] { return post(amy, api + "guilds/changeName", Json::Object{{"guildId", owls}, {"newName", "Larks"}}); },
         [](const std::string& reply) { return reply == "Larks"; }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.kind);
        Files::FailWritesUnder(TempFolder(), std::make_error_code(std::errc::no_space_on_device));
        EXPECT_EQ(test.request(), "DiskFull");
        Files::FailWritesUnder({}, {});
        const std::string reply = test.request();
        EXPECT_TRUE(test.done(reply)) << reply;
    }
}

TEST_F(SharedPlacesTest, FeedbackIsBoundedPerAddressAndInAll)
{
    options.feedback = {.messagesPerDay = 20,
                        .bytesPerDay = 64 * 1024,
                        .messagesPerAddress = 3,
                        .bytesPerAddress = 10'000,
                        .messagesInAll = 5,
                        .bytesInAll = 30'000};
    const Peer amy = LogInAs("amy"), ben = LogInAs("ben"), cat = LogInAs("cat");
    const auto send = [&](const Peer& peer, const char* address, size_t bytes) {
        const Json body = Json::Object{{"message", std::string(bytes, 'x')}};
        return Json::Parse(SendFrom(address, "/java06/v1/playerfeedback/upload", body.Dump(), peer.headers).body)
            .At("success")
            .AsBool();
    };
    // Three messages from one address, by any of its accounts.
    EXPECT_TRUE(send(amy, "127.0.0.2", 100));
    EXPECT_TRUE(send(ben, "127.0.0.2", 100));
    EXPECT_TRUE(send(cat, "127.0.0.2", 100));
    EXPECT_FALSE(send(amy, "127.0.0.2", 100));
    // Bytes count too: 8,000 fit on another address, 2,001 more do not.
    EXPECT_TRUE(send(amy, "127.0.0.3", 8000));
    EXPECT_FALSE(send(ben, "127.0.0.3", 2001));
    EXPECT_TRUE(send(ben, "127.0.0.3", 2000));
    // Five have been kept in all, so a fresh address is refused too.
    EXPECT_FALSE(send(cat, "127.0.0.4", 100));
    int64_t kept = 0;
    Server().Transact(
        [&](server::Context& context) { kept = context.db.Scalar("SELECT COUNT(*) FROM feedback").Int64(); });
    EXPECT_EQ(kept, 5);

    Server().GetClock().Set(Server().GetClock().Now() + server::Day);
    EXPECT_TRUE(send(amy, "127.0.0.2", 100));
    EXPECT_TRUE(send(cat, "127.0.0.4", 100));
}

// A key is let go once it is back to a whole burst, and not before, however often it acted.
TEST(ThrottleTest, KeysAreLetGoOnceTheyHaveMadeUpForWhatTheyDid)
{
    server::Throttle throttle({.burst = 2, .every = 10 * Second});
    EXPECT_TRUE(throttle.Take("once", 0));
    EXPECT_TRUE(throttle.Take("twice", 5 * Second));
    EXPECT_TRUE(throttle.Take("twice", 5 * Second));
    EXPECT_TRUE(throttle.Take("later", 9 * Second));
    EXPECT_EQ(throttle.Remembered(), 3u);
    EXPECT_TRUE(throttle.Take("new", 10 * Second));
    EXPECT_EQ(throttle.Remembered(), 3u);
    // "twice" made up for its first act at 15 s and for its second at 25 s.
    EXPECT_TRUE(throttle.Take("new", 19 * Second));
    EXPECT_EQ(throttle.Remembered(), 2u);
    EXPECT_TRUE(throttle.Take("twice", 19 * Second));
    EXPECT_FALSE(throttle.Take("twice", 19 * Second));
    EXPECT_TRUE(throttle.Take("other", 40 * Second));
    EXPECT_EQ(throttle.Remembered(), 1u);

    // An act given back is as if it had not been: a key with no other is let go at once, and one with another once it
    // has made up for that one.
    throttle.GiveBack("other", 40 * Second);
    EXPECT_EQ(throttle.Remembered(), 0u);
    EXPECT_TRUE(throttle.Take("undone", 50 * Second));
    EXPECT_TRUE(throttle.Take("undone", 50 * Second));
    throttle.GiveBack("undone", 50 * Second);
    EXPECT_TRUE(throttle.Take("undone", 50 * Second));
    EXPECT_FALSE(throttle.Take("undone", 50 * Second));
    throttle.GiveBack("undone", 50 * Second);
    EXPECT_TRUE(throttle.Take("another", 60 * Second));
    EXPECT_EQ(throttle.Remembered(), 1u);
}

// Four addresses that ask in turn until they are refused, each with accounts of its own.
TEST(SharedThrottleTest, ACrowdOfAddressesLeavesANewcomerItsShareAndTheRefillGoesToWhoeverHasTakenLeast)
{
    server::SharedThrottle names({.perAccount = {.burst = 100, .every = Hour},
                                  .perAddress = {.burst = 100, .every = Hour},
                                  .total = {.burst = 10, .every = Hour}},
                                 server::NetworkLimits());
    const std::vector<std::string> crowd{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    server::Timestamp now = Hour;
    std::map<std::string, int> taken;
    for (int round = 0; round < 10; ++round)
        for (size_t index = 0; index < crowd.size(); ++index)
            taken[crowd[index]] += names.Take(static_cast<int64_t>(index), server::AddressKey(crowd[index]), now);
    // Each took its share of ten among six (itself, three others and one kept for a newcomer), rounded up.
    EXPECT_EQ(taken, (std::map<std::string, int>{{crowd[0], 2}, {crowd[1], 2}, {crowd[2], 2}, {crowd[3], 2}}));
    EXPECT_TRUE(names.Take(10, server::AddressKey("127.0.0.9"), now));
    EXPECT_TRUE(names.Take(11, server::AddressKey("127.0.0.9"), now));
    EXPECT_FALSE(names.Take(12, server::AddressKey("127.0.0.9"), now));

    // The total is spent. One refused now shares it from then on: the one that an hour gives back is its, not the
    // crowd's, however often the crowd asks first.
    EXPECT_FALSE(names.Take(20, server::AddressKey("127.0.0.10"), now));
    now += Hour;
    for (size_t index = 0; index < crowd.size(); ++index)
        EXPECT_FALSE(names.Take(static_cast<int64_t>(index), server::AddressKey(crowd[index]), now)) << crowd[index];
    EXPECT_TRUE(names.Take(20, server::AddressKey("127.0.0.10"), now));
}

// Three addresses spend the total, the last under its share; it then asks again and again for what each hour gives
// back. The refills go first to those that ask now and then, a newcomer first, until it asks no more often than that.
TEST(SharedThrottleTest, OneThatKeepsAskingInVainWaitsForThoseThatAskNowAndThen)
{
    server::SharedThrottle moves({.perAccount = {.burst = 100, .every = Hour},
                                  .perAddress = {.burst = 100, .every = Hour},
                                  .total = {.burst = 6, .every = Hour}},
                                 server::NetworkLimits());
    server::Timestamp now = Hour;
    int64_t account = 0;
    const auto take = [&](const std::string& address) {
        return moves.Take(++account, server::AddressKey(address), now);
    };
    const auto takeAll = [&](const std::string& address) {
        int taken = 0;
        while (take(address))
            ++taken;
        return taken;
    };
    const std::string eager = "127.0.0.4", newcomer = "127.0.0.9";
    EXPECT_EQ(takeAll("127.0.0.2"), 3);
    EXPECT_EQ(takeAll("127.0.0.3"), 2);
    EXPECT_EQ(takeAll(eager), 1);

    // Under its share of six among four, and refused half an hour ago: the refill waits for a newcomer.
    now += Hour / 2;
    EXPECT_FALSE(take(eager));
    now += Hour / 2;
    EXPECT_FALSE(take(eager));
    EXPECT_TRUE(take(newcomer));
    // Now both have one, and the one that asked in vain since comes second.
    now += Hour / 2;
    EXPECT_FALSE(take(eager));
    now += Hour / 2;
    EXPECT_FALSE(take(eager));
    EXPECT_TRUE(take(newcomer));
    EXPECT_FALSE(take(newcomer));
    // Asking no more often than the total gives one back, it is served as any other.
    now += 2 * Hour;
    EXPECT_TRUE(take(eager));
}

// A take that is given back, as its request was undone, leaves the takers as if it had never come: one that was
// waiting for its first take still shares the total, so whoever has taken leaves it the same room as before.
TEST(TakersTest, ATakeGivenBackLeavesItsTakerWaitingAsBefore)
{
    constexpr int64_t total = 6;
    const auto allows = [](server::Takers& takers, const std::string& taker, int64_t used) {
        return takers.ShareAllows(taker, total, used, 1, &server::Takers::Taken::times, Hour);
    };
    server::Takers undone(Hour), neverCame(Hour);
    for (server::Takers* takers : {&undone, &neverCame})
    {
        ASSERT_TRUE(allows(*takers, "amy", 0));
        takers->Add("amy", Hour);
        // The total is spent, so "ben" waits for its first.
        ASSERT_FALSE(allows(*takers, "ben", total));
    }
    ASSERT_TRUE(allows(undone, "ben", 1));
    undone.Add("ben", Hour);
    undone.Remove("ben", Hour);

    // Of six, one is taken and three more are used elsewhere: "amy" must leave "ben" room to come up to its level.
    for (const auto& [taker, used] : std::vector<std::pair<std::string, int64_t>>{{"amy", 4}, {"amy", 2}, {"cat", 4}})
        EXPECT_EQ(allows(undone, taker, used), allows(neverCame, taker, used)) << taker << " " << used;
    EXPECT_FALSE(allows(undone, "amy", 4));
}

// The day's feedback from everyone is shared among the addresses that send it, and survives a restart.
TEST_F(SharedPlacesTest, ACrowdOfAddressesLeavesANewcomerItsShareOfTheDaysFeedback)
{
    options.feedback = {.messagesPerDay = 20,
                        .bytesPerDay = 64 * 1024,
                        .messagesPerAddress = 4,
                        .bytesPerAddress = 64 * 1024,
                        .messagesInAll = 10,
                        .bytesInAll = 1024 * 1024};
    std::vector<Peer> crowd;
    for (const char* name : {"amy", "ben", "cat", "dan"})
        crowd.push_back(LogInAs(name));
    const Peer eve = LogInAs("eve"), fay = LogInAs("fay");
    const auto send = [&](const Peer& peer, const std::string& address) {
        const Json body = Json::Object{{"message", "The third boss is too hard"}};
        return Json::Parse(SendFrom(address, "/java06/v1/playerfeedback/upload", body.Dump(), peer.headers).body)
            .At("success")
            .AsBool();
    };
    int kept = 0;
    for (int round = 0; round < 4; ++round)
        for (size_t index = 0; index < crowd.size(); ++index)
            kept += send(crowd[index], fmt::format("127.0.0.{}", index + 2));
    EXPECT_EQ(kept, 8);
    EXPECT_TRUE(send(eve, "127.0.0.9"));
    EXPECT_TRUE(send(eve, "127.0.0.9"));
    EXPECT_FALSE(send(eve, "127.0.0.9"));

    // The ten of the day are read back from the store, so nobody may send more after a restart.
    StopServer();
    EXPECT_FALSE(send(fay, "127.0.0.10"));
}

// The game asks for every tile of the liberation map at once; a list that names tiles again is refused unread.
TEST_F(ServerTest, ALiberationRequestNamesNoMoreTilesThanTheMapHas)
{
    const Peer amy = LogInAs("amy");
    Json positions = Post(amy, "liberationMap/getEventData").At("AllTilesHexPositions");
    ASSERT_GT(positions.Size(), 1u);
    for (const char* endpoint : {"liberationMap/getTileDetails", "liberationMap/getTileStateSummaries"})
    {
        const Json whole = Post(amy, endpoint, Json::Object{{"HexPositions", positions}});
        EXPECT_FALSE(whole.Contains("errorCode")) << endpoint;
        Json more = positions;
        more.Append(positions.At(0));
        EXPECT_EQ(Post(amy, endpoint, Json::Object{{"HexPositions", more}})["errorCode"], "TooManyTiles") << endpoint;
    }
}

// A list that names the same gear or action set again gets one answer for each, whatever it repeats.
TEST_F(ServerTest, ListsOfGearAndActionSetsAreAnsweredOnceForEachName)
{
    const Peer amy = LogInAs("amy");
    const Json gear = Json::Array{"GEAR.TwigSword_1", "GEAR.Gone_1", "GEAR.TwigSword_1", "GEAR.Gone_1"};
    const Json metadata = Post(amy, "gear/retrieveGearMetaData", Json::Object{{"virtualItemNameList", gear}});
    ASSERT_EQ(metadata.At("gearMetaDataList").Size(), 2u);
    EXPECT_EQ(metadata.At("gearMetaDataList").At(0).At("level"), 1);
    EXPECT_EQ(metadata.At("gearMetaDataList").At(1).At("virtualItemName"), "GEAR.Gone_1");

    const Json sets = Json::Array{"GEAR.Sell.TwigSword_1", "GEAR.Sell.TwigSword_1", "NoSuchSet"};
    const Json info = CallBackend(BackendRequest(amy, "getActionSetInfo", {{"actionSets", sets}}));
    EXPECT_EQ(info["reply"]["actionSets"].Size(), 1u);
}

// The game asks only for the gear that its player holds, so a list may name no more ids than there is gear; a longer
// one is refused before any of it is looked at, and so is a body larger than the longest such list could be.
TEST_F(ServerTest, AListOfGearNamesNoMoreIdsThanThereIsGear)
{
    const Peer amy = LogInAs("amy");
    const Json definitions = Post(amy, "amb/viDefList");
    Json gear = Json::Array();
    for (const Json& item : definitions.At("virtualItemDefs").AsArray())
        if (item.At("itemName").AsString().starts_with("GEAR."))
            gear.Append(item.At("itemName"));
    ASSERT_GT(gear.Size(), 1u);
    const auto askForGear = [&](const Json& list) {
        return Post(amy, "gear/retrieveGearMetaData", Json::Object{{"virtualItemNameList", list}});
    };
    EXPECT_EQ(askForGear(gear).At("gearMetaDataList").Size(), gear.Size());
    Json more = gear;
    more.Append(gear.At(0));
    EXPECT_EQ(askForGear(more)["errorCode"], "TooManyGear");
    const std::string padded =
        R"({"virtualItemNameList": [")" + gear.At(0).AsString() + "\"" + std::string(100'000, ' ') + "]}";
    EXPECT_EQ(Json::Parse(Send("/java06/v1/gear/retrieveGearMetaData", padded, amy.headers).body)["errorCode"],
              "TooManyGear");
}

// The products that a list names are answered in the order of content, once each, whatever it repeats.
TEST_F(ServerTest, TheProductsThatAListNamesAreAnsweredOnceEach)
{
    const Peer amy = LogInAs("amy");
    const auto every = CallBackend(BackendRequest(amy, "getProducts"))["reply"]["products"];
    ASSERT_GT(every.Size(), 1u);
    const Json last = every.At(every.Size() - 1).At("tksku");
    const Json skus = Json::Array{last, "NoSuchProduct", every.At(0).At("tksku"), last, 7};
    const auto named = CallBackend(BackendRequest(amy, "getProducts", {{"tkskus", skus}}))["reply"]["products"];
    ASSERT_EQ(named.Size(), 2u);
    EXPECT_EQ(named.At(0).At("tksku"), every.At(0).At("tksku"));
    EXPECT_EQ(named.At(1).At("tksku"), last);
}

} // namespace
} // namespace engine
