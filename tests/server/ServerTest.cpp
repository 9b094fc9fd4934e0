/*
 * Sends the server the requests a game makes, well formed, repeated, broken or forged, and checks
 * both the answers and what is left in the accounts. There are two ways in: BSON envelopes that
 * carry a session and a request id, and JSON endpoints that take their credentials in headers.
 * Most cases follow one pattern, in which options and content are set first, a player logs in, and
 * amounts are read back from the server afterwards. The last fixture runs the server as a separate
 * process, so that it can be killed in the middle of a save.
 */
#include "support/ServerTest.h"

#include "engine/io/Bson.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"

#include <csignal>
#include <gmock/gmock.h>
#include <thread>

namespace engine
{
namespace
{

using testing::HasSubstr;

// A kind of 0 adds the amount and 1 takes it away; 2 is accepted as well, while 3 and 7 serve
// below as kinds that are refused.
Json Change(const std::string& item, int amount, int kind = 0)
{
    return Json::Object{{"itemId", item}, {"amount", amount}, {"cause", "test"}, {"transaction", kind}};
}

// The limits decide what an overdraft does: with them an amount stops at zero, without them the
// whole save is refused.
Json::Object Save(Json::Array changes, Json::Array records = {}, bool withLimits = true)
{
    return {{"items", std::move(changes)}, {"data", std::move(records)}, {"withLimits", withLimits}};
}

// The text goes as bytes, not as a string; a record whose data is a string is refused.
Json TextRecord(const std::string& key, std::string_view text)
{
    return Json::Object{{"keyId", key}, {"dataType", 1}, {"data", ToBytes(text)}};
}

// Returns up to 4096 bytes of what the command prints, and its errors too if the command redirects
// them. Closing the pipe waits for the command to end, so files it writes are complete on return.
std::string OutputOf(const std::string& command)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(4096, '\0');
    output.resize(fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

TEST_F(ServerTest, ARepeatedSaveIsAppliedOnceHoweverLateItComes)
{
    const Peer alice = LogInAs("alice");
    // The request id is part of this value, so sending the same value again is a repeat, while
    // building a new request is not.
    const Json request = BackendRequest(alice, "changeItemsAndSaveData", Save({Change("COIN", 5)}));
    const Json first = CallBackend(request);
    EXPECT_EQ(CallBackend(request), first);

    // Forty further saves push the first out of the 32 that a session keeps, so its reply is gone
    // when it is repeated.
    for (int i = 0; i < 40; ++i)
        CallBackend(BackendRequest(alice, "changeItemsAndSaveData", Save({Change("GEM", 1)})));
    // The next call starts a server anew on the same folder, so the refusal rests on what was
    // stored and not on memory.
    StopServer();
    // 4602 answers a request that is known to be done but whose reply is no longer kept.
    EXPECT_EQ(CallBackend(request)["errorCode"], 4602);
    EXPECT_EQ(AmountOnServer(alice.account, "COIN"), 5);
}

// A session keeps its last 32 changing requests with their replies, within its account's share of bytes; those
// before them are only known to be done.
TEST_F(ServerTest, TheRecordOfRequestsHoldsWhatARepeatNeedsAndNoMore)
{
    // Small enough for large replies to reach it, yet roomy enough for 32 replies that name a
    // single item.
    options.storage.replyBytesPerAccount = 8 * 1024;
    const auto rowsKept = [&] {
        int64_t rows = 0;
        Server().Transact([&](server::Context& context) {
            rows = context.db.Scalar("SELECT COUNT(*) FROM backend_requests").Int64();
        });
        return rows;
    };
    const Peer alice = LogInAs("alice");
    const Json first = BackendRequest(alice, "changeItemsAndSaveData", Save({Change("COIN", 5)}));
    CallBackend(first);
    for (int i = 0; i < 100; ++i)
        CallBackend(BackendRequest(alice, "changeItemsAndSaveData", Save({Change("GEM", 1)})));
    const Json recent = BackendRequest(alice, "changeItemsAndSaveData", Save({Change("GEM", 1)}));
    const Json recentReply = CallBackend(recent);
    // Alice has made 102 requests by now, and the 32 newest are left.
    EXPECT_EQ(rowsKept(), 32);
    EXPECT_EQ(CallBackend(first)["errorCode"], 4602);
    EXPECT_EQ(CallBackend(recent), recentReply);
    EXPECT_EQ(AmountOnServer(alice.account, "COIN"), 5);
    // 100 saves in the loop and the recent one; its repeat added nothing.
    EXPECT_EQ(AmountOnServer(alice.account, "GEM"), 101);

    // Each of these replies names 100 items, over half of the session's share.
    const Peer carol = LogInAs("carol");
    // With replies this large the bytes run out long before the count of 32 does.
    Json::Array manyItems;
    for (int item = 0; item < 100; ++item)
        manyItems.push_back(Change(fmt::format("GEAR.Item_{}", item), 1));
    std::vector<Json> largeSaves;
    for (int i = 0; i < 3; ++i)
    {
        largeSaves.push_back(BackendRequest(carol, "changeItemsAndSaveData", Save(manyItems)));
        CallBackend(largeSaves.back());
    }
    // This is already a repeat, the save itself having been sent in the loop, and the check
    // further down repeats it once more.
    const Json lastReply = CallBackend(largeSaves[2]);
    EXPECT_EQ(CallBackend(largeSaves[1])["errorCode"], 4602);
    EXPECT_EQ(CallBackend(largeSaves[2]), lastReply);
    // Each of the three saves added one, including those whose replies were dropped.
    EXPECT_EQ(AmountOnServer(carol.account, "GEAR.Item_99"), 3);
    // Alice's 32 and Carol's latest: one account's large replies take no room from another.
    EXPECT_EQ(rowsKept(), 32 + 1);

    // An older store kept an id without its reply for every earlier request; it lets them go as it opens, and they
    // stay done.
    const Peer bob = LogInAs("bob");
    std::vector<Json> saves;
    for (int i = 0; i < 3; ++i)
    {
        saves.push_back(BackendRequest(bob, "changeItemsAndSaveData", Save({Change("COIN", 1)})));
        CallBackend(saves.back());
    }
    // Puts Bob's first two requests into the older shape, an id with no reply.
    Server().Transact([&](server::Context& context) {
        context.db.Execute("UPDATE backend_requests SET reply = NULL WHERE request_id IN (?, ?)",
                           saves[0]["reqID"].AsInt(), saves[1]["reqID"].AsInt());
    });
    StopServer();
    // Counting opens the store again, which is when the two rows without a reply go. Bob's third
    // keeps its row.
    EXPECT_EQ(rowsKept(), 32 + 1 + 1);
    EXPECT_EQ(CallBackend(saves[0])["errorCode"], 4602);
    EXPECT_EQ(CallBackend(saves[1])["errorCode"], 4602);
    EXPECT_TRUE(CallBackend(saves[2]).Contains("reply"));
    EXPECT_EQ(AmountOnServer(bob.account, "COIN"), 3);
}

// What all of an account's sessions keep is bounded together: the replies that are not their session's latest go
// first, then the latest of the sessions that have saved nothing for the longest, and a session's replies go with it.
TEST_F(ServerTest, AnAccountsSessionsKeepSoManyBytesOfRepliesTogether)
{
    // Each reply names 30 items, over a quarter of the share: three fit in it.
    options.storage.replyBytesPerAccount = 7 * 1024;
    // The counter gives every save item names of its own, such as GEAR.Item_0_0 and GEAR.Item_1_0,
    // so each reply lists just its own 30 and all are about the same size.
    auto save = [&, next = 0](const Peer& peer) mutable {
        Json::Array items;
        for (int item = 0; item < 30; ++item)
            items.push_back(Change(fmt::format("GEAR.Item_{}_{}", next, item), 1));
        ++next;
        const Json request = BackendRequest(peer, "changeItemsAndSaveData", Save(std::move(items)));
        return std::pair(request, CallBackend(request));
    };
    // Asks by sending the request again. Such a repeat does not count as a save: the first session
    // is asked about twice below and is still the one that has saved nothing for the longest.
    const auto isKept = [&](const std::pair<Json, Json>& sent) { return CallBackend(sent.first) == sent.second; };
    const auto isDone = [&](const std::pair<Json, Json>& sent) { return CallBackend(sent.first)["errorCode"] == 4602; };
    const auto bytesKept = [&] {
        int64_t bytes = 0;
        Server().Transact([&](server::Context& context) {
            // The cast matters, since LENGTH counts characters in a text and bytes in a blob, and
            // the limit is in bytes.
            bytes = context.db.Scalar("SELECT SUM(LENGTH(CAST(reply AS BLOB))) FROM backend_requests").Int64();
        });
        return bytes;
    };

    const Peer first = LogInAs("alice"), second = LogInAs("alice"), third = LogInAs("alice");
    const auto firstsOlder = save(first), firstsLatest = save(first), secondsLatest = save(second);
    // The fourth reply, where three fit. The first session's older one is the one reply that is
    // not its session's latest, apart from the one just made, and goes.
    const auto thirdsOlder = save(third);
    EXPECT_TRUE(isDone(firstsOlder));
    EXPECT_TRUE(isKept(firstsLatest));
    // Now the third session's older reply is no longer its latest and goes, although the first
    // session's latest was made before it.
    const auto thirdsLatest = save(third);
    EXPECT_TRUE(isDone(thirdsOlder));
    EXPECT_TRUE(isKept(firstsLatest));

    // With only the sessions' latest left, the session that has saved nothing for the longest loses its own.
    const Peer fourth = LogInAs("alice");
    // Four sessions with one reply each, and room for three.
    const auto fourthsLatest = save(fourth);
    EXPECT_TRUE(isDone(firstsLatest));
    for (const auto* kept : {&secondsLatest, &thirdsLatest, &fourthsLatest})
        EXPECT_TRUE(isKept(*kept));
    EXPECT_LE(bytesKept(), 7 * 1024);
    // Losing the reply does not undo the save.
    EXPECT_EQ(AmountOnServer(first.account, "GEAR.Item_0_0"), 1);

    // Another account has a share of its own.
    const Peer bob = LogInAs("bob");
    const auto bobsLatest = save(bob);
    EXPECT_TRUE(isKept(bobsLatest));
    EXPECT_TRUE(isKept(secondsLatest));

    // A session that has lapsed, as sixteen newer ones have begun, takes its replies along.
    for (int login = 0; login < 16; ++login)
        LogInAs("alice");
    int64_t rows = 0;
    Server().Transact(
        [&](server::Context& context) { rows = context.db.Scalar("SELECT COUNT(*) FROM backend_requests").Int64(); });
    // Bob's row alone is left, as the new logins have ended all four sessions that saved for
    // Alice.
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(isKept(bobsLatest));
}

TEST_F(ServerTest, ANewAccountsSessionsKeepRepliesWithinItsSmallRoomUntilItHasPlayed)
{
    // Each reply names the same 30 items, about 2 kB; the first save adds them, the others make nothing larger.
    options.storage.bytesPerNewAccount = 7 * 1024;
    options.storage.battlesToHavePlayed = 1;
    // The same names every time, so later saves raise amounts without adding items, and what grows
    // is the replies.
    Json::Array items;
    for (int item = 0; item < 30; ++item)
        items.push_back(Change(fmt::format("GEAR.Item_{}", item), 1));
    // Ten replies of about 2 kB come to some 20 kB, well over the small room and also over the 14
    // kB that the second check asks for. The sum runs over all accounts, of which this test has
    // one.
    const auto bytesKeptAfterSaves = [&](const Peer& peer) {
        for (int save = 0; save < 10; ++save)
            EXPECT_TRUE(CallBackend(BackendRequest(peer, "changeItemsAndSaveData", Save(items))).Contains("reply"));
        int64_t bytes = 0;
        Server().Transact([&](server::Context& context) {
            bytes = context.db.Scalar("SELECT SUM(LENGTH(CAST(reply AS BLOB))) FROM backend_requests").Int64();
        });
        return bytes;
    };
    const Peer alice = LogInAs("alice");
    EXPECT_LE(bytesKeptAfterSaves(alice), 7 * 1024);

    // The clock moves on by the spacing between battles, so that the one finished next can count.
    Server().GetClock().Set(Server().GetClock().Now() + options.storage.battleSpacing);
    Post(alice, "battle/finish");
    EXPECT_GT(bytesKeptAfterSaves(alice), 14 * 1024);
}

TEST_F(ServerTest, EachSessionsRepeatIsAnsweredOnceWhateverTheAccountsOtherDevicesSend)
{
    const Peer phone = LogInAs("alice", "phone");
    const Peer tablet = LogInAs("alice", "tablet");
    ASSERT_EQ(phone.account, tablet.account);
    // The peer is taken by value, so the number goes into the headers of a copy and the next call
    // starts without it.
    const auto addSword = [&](Peer peer, int number) {
        peer.headers.emplace_back("requestnumber", std::to_string(number));
        return Post(peer, "gear/addgeartoken", Json::Object{{"virtualItemName", "GEAR.TwigSword_1"}});
    };

    // Both devices use number 1, and both swords are added: numbers are told apart by session, not
    // by account.
    const Json first = addSword(phone, 1);
    addSword(tablet, 1);
    EXPECT_EQ(addSword(phone, 1), first);
    addSword(tablet, 2);
    EXPECT_EQ(addSword(phone, 1), first);
    // The phone's 1 and the tablet's 1 and 2 count once each; the phone's two repeats add nothing.
    EXPECT_EQ(AmountOnServer(phone.account, "GEAR.TwigSword_1"), 3);

    // A higher number from the same session makes the lower one stale, so it gets an error in
    // place of its old reply, and still no sword.
    addSword(phone, 2);
    EXPECT_EQ(addSword(phone, 1)["errorCode"], "StaleRequest");
    EXPECT_EQ(addSword(tablet, 1)["errorCode"], "StaleRequest");
    EXPECT_EQ(AmountOnServer(phone.account, "GEAR.TwigSword_1"), 4);
}

// A full disk refuses the commit; the player is told so, not that the network failed, and nothing is half kept.
TEST_F(ServerTest, AFullDiskIsAnsweredAsSuchAndTheSameRequestGoesThroughOnceThereIsRoom)
{
    const Peer alice = LogInAs("alice");
    // Encoded once, so that the attempt after the disk has room again is the very same request, id
    // included.
    const std::string save = Bson::Encode(BackendRequest(alice, "changeItemsAndSaveData", Save({Change("COIN", 5)})));
    const std::string login = R"({"raveUserID":"bob","raveAccessToken":"secret.device"})";
    Files::FailWritesUnder(TempFolder(), std::make_error_code(std::errc::no_space_on_device));
    // The save arrives as BSON and the login as JSON, but this failure is answered the same way to
    // both, with status 507 and a body of JSON.
    for (const auto& [path, body] : {std::pair{"/v1/session", save}, {"/java06/v1/login/ambsession", login}})
    {
        const HttpResponse response = Send(path, body);
        EXPECT_EQ(response.status, 507) << path;
        EXPECT_EQ(Json::Parse(response.body)["errorCode"], "DiskFull") << path;
    }
    // Lets writes through again.
    Files::FailWritesUnder({}, {});

    EXPECT_EQ(AmountOnServer(alice.account, "COIN"), 0);
    // The refused attempt must not have been recorded as done, or this one would be answered with
    // 4602 and the coins would be lost.
    EXPECT_TRUE(Bson::Decode(Send("/v1/session", save).body).Contains("reply"));
    EXPECT_EQ(AmountOnServer(alice.account, "COIN"), 5);
    EXPECT_EQ(Send("/java06/v1/login/ambsession", login).status, 200);
}

TEST_F(ServerTest, ChangesApplyInOrderAndStayWithinLimits)
{
    const Peer alice = LogInAs("alice");
    constexpr int Most = std::numeric_limits<int>::max();
    // A is down to zero after the 9 are taken and ends at 2, where a sum over all changes would
    // have come out below zero. B is given the largest int twice and stays there instead of
    // overflowing.
    CallBackend(BackendRequest(
        alice, "changeItemsAndSaveData",
        Save({Change("A", 3, 2), Change("A", 9, 1), Change("A", 2), Change("B", Most), Change("B", Most)})));
    EXPECT_EQ(AmountOnServer(alice.account, "A"), 2);
    EXPECT_EQ(AmountOnServer(alice.account, "B"), Most);
}

TEST_F(ServerTest, ASaveThatNamesOneThingOftenKeepsAndAnswersWhatItsChangesComeToInOrder)
{
    const Peer alice = LogInAs("alice");
    // A refusal has no reply and gives an empty list, which the table below uses to mark the save
    // that must fail.
    const auto amounts = [](const Json& envelope) {
        std::vector<std::pair<std::string, int>> listed;
        if (!envelope.Contains("reply"))
            return listed;
        for (const Json& item : envelope["reply"]["items"].AsArray())
            listed.emplace_back(item["itemId"].AsString(), item["amount"].AsInt());
        return listed;
    };
    using Listed = std::vector<std::pair<std::string, int>>;
    // The rows build on each other, since the account keeps its amounts from one to the next: A
    // goes 7, 8, 0 and stays 0 after the refusal, B goes 1 and then 2. The answer lists each item
    // once, in the order in which the save first names it.
    const struct
    {
        Json::Array changes;
        bool withLimits;
        Listed answered;
    } saves[] = {
        // Within limits an overdraft stops at zero, and what comes after it counts from there.
        {{Change("A", 3), Change("B", 1), Change("A", 9, 1), Change("A", 2, 2), Change("A", 5)},
         true,
         {{"A", 7}, {"B", 1}}},
        {{Change("B", 4, 1), Change("A", 1), Change("B", 2)}, true, {{"B", 2}, {"A", 8}}},
        // Without, each cost is held against what the changes before it left, and one too many refuses the save.
        {{Change("A", 2), Change("A", 4, 1), Change("A", 6, 1)}, false, {{"A", 0}}},
        {{Change("A", 3), Change("A", 2, 1), Change("A", 2, 1)}, false, {}},
    };
    for (const auto& save : saves)
    {
        const Json envelope =
            CallBackend(BackendRequest(alice, "changeItemsAndSaveData", Save(save.changes, {}, save.withLimits)));
        EXPECT_EQ(amounts(envelope), save.answered);
        // Either there are items or there is an error, never both.
        EXPECT_EQ(envelope.Contains("error"), save.answered.empty());
    }
    // The refused save would have gone 3, 1, -1; not even its first change is kept.
    EXPECT_EQ(AmountOnServer(alice.account, "A"), 0);
    EXPECT_EQ(AmountOnServer(alice.account, "B"), 2);

    // A record written several times keeps the last text.
    CallBackend(
        BackendRequest(alice, "changeItemsAndSaveData",
                       Save({}, {TextRecord("R.1", "one"), TextRecord("R.2", "two"), TextRecord("R.1", "three")})));
    std::optional<std::string> first, second;
    WithAccount(alice.account, [&](server::Account& account) {
        first = account.RecordText("R.1");
        second = account.RecordText("R.2");
    });
    EXPECT_EQ(first, "three");
    EXPECT_EQ(second, "two");

    // What a save writes follows what it changes, not how often it names it.
    const auto rowsWritten = [&](int times) {
        Json::Array changes(times, Change("A", 1));
        Json::Array records(times, TextRecord("R.1", "again"));
        int64_t before = 0, after = 0;
        Server().Transact([&](server::Context& context) { before = context.db.TotalChanges(); });
        CallBackend(BackendRequest(alice, "changeItemsAndSaveData", Save(changes, records)));
        Server().Transact([&](server::Context& context) { after = context.db.TotalChanges(); });
        return after - before;
    };
    EXPECT_EQ(rowsWritten(2'500), rowsWritten(1));
    // 2,500 from the large save and 1 from the small one, on top of the 0 left by the table.
    EXPECT_EQ(AmountOnServer(alice.account, "A"), 2'501);
}

TEST_F(ServerTest, ASaveReadsItsEntriesAsTheyComeWhateverShapeEachHas)
{
    // The game's entries are read in place; any other shape of entry is read, or refused, as a decoded one is.
    const Peer alice = LogInAs("alice");
    const auto save = [&](Json::Array changes, Json::Array records = {}) {
        return CallBackend(
            BackendRequest(alice, "changeItemsAndSaveData", Save(std::move(changes), std::move(records))));
    };
    // The usual fields in another order, with numbers of 64 bits.
    const Json reordered = Json::Object{{"transaction", std::int64_t{0}}, {"amount", std::int64_t{4}}, {"itemId", "A"}};
    // A fractional type is accepted as long as its value is whole, so 2.0 counts as 2.
    const Json whole = Json::Object{{"itemId", "A"}, {"amount", 2.0}, {"cause", "test"}, {"transaction", 0}};
    // Of two amounts the first counts, so this adds 1 and not 9, and the unknown field is passed
    // over.
    const Json doubled = Json::Object{{"itemId", "A"}, {"amount", 1}, {"amount", 9}, {"transaction", 0}, {"x", 1}};
    const Json envelope = save({Change("A", 3), whole, reordered, doubled, Change("A", 1, 1)});
    ASSERT_TRUE(envelope.Contains("reply")) << envelope.Dump();
    EXPECT_EQ(envelope["reply"]["items"].At(size_t(0))["amount"].AsInt(), 3 + 2 + 4 + 1 - 1);

    Json noAmount = Change("A", 1);
    noAmount.Remove("amount");
    // In turn: a negative amount, none at all, a fraction, one too large for an int, an empty
    // name, an unknown kind, and an entry that is no object.
    const Json broken[] = {Change("A", -1),
                           noAmount,
                           Json::Object{{"itemId", "A"}, {"amount", 2.5}, {"transaction", 0}},
                           Json::Object{{"itemId", "A"}, {"amount", std::int64_t{1} << 40}, {"transaction", 0}},
                           Json::Object{{"itemId", ""}, {"amount", 1}, {"transaction", 0}},
                           Change("A", 1, 7),
                           3};
    for (const Json& entry : broken)
    {
        // The good change comes first, so a server that applied entries while reading them would
        // leave 5 more behind; the amount of 9 checked after the loop rules that out.
        const Json refused = save({Change("A", 5), entry});
        EXPECT_EQ(refused["errorCode"].AsInt(), 400) << entry.Dump() << " " << refused.Dump();
    }
    EXPECT_EQ(AmountOnServer(alice.account, "A"), 9);

    // An unknown field and a 64-bit type are both accepted in records, as they are in items.
    Json extra = TextRecord("R.1", "three");
    extra["x"] = 1;
    Json wide = TextRecord("R.2", "two");
    wide["dataType"] = std::int64_t{1};
    ASSERT_TRUE(save({}, {TextRecord("R.1", "one"), wide, extra}).Contains("reply"));
    const Json badRecords[] = {Json::Object{{"keyId", "R.1"}, {"dataType", 1}, {"data", "text, not bytes"}},
                               Json::Object{{"keyId", "R.1"}, {"data", ToBytes("no type")}}};
    // A good record goes ahead of the bad one, and "lost" must not replace the "two" that R.2
    // holds.
    for (const Json& record : badRecords)
        EXPECT_EQ(save({}, {TextRecord("R.2", "lost"), record})["errorCode"].AsInt(), 400) << record.Dump();
    std::optional<std::string> first, second;
    WithAccount(alice.account, [&](server::Account& account) {
        first = account.RecordText("R.1");
        second = account.RecordText("R.2");
    });
    EXPECT_EQ(first, "three");
    EXPECT_EQ(second, "two");
}

TEST_F(ServerTest, BadBackendRequestsGetAnErrorAndChangeNothing)
{
    const Peer alice = LogInAs("alice");
    const Peer bob = LogInAs("bob");
    // Takes a request that would succeed and replaces one field, so each case has a single reason
    // to fail.
    const auto spoiled = [&](const char* key, Json value) {
        Json request = BackendRequest(alice, "changeItemsAndSaveData", Save({Change("COIN", 5)}));
        request[key] = std::move(value);
        return Bson::Encode(request);
    };
    // Sets a field to the value it already has, which gives the sound request that is cut short or
    // overfilled below.
    const std::string good = spoiled("withLimits", true);
    // The credentials are wrong in one part each: Bob's key with Alice's session, then Bob's
    // session with Alice's key. The last three bodies are BSON cut off, nothing at all, and JSON
    // where BSON belongs.
    for (const std::string& body :
         {spoiled("sessionKey", bob.backendKey), spoiled("sessionId", bob.backendId), spoiled("sessionId", 7),
          spoiled("api", "dropTables"), spoiled("reqID", "one"),
          spoiled("items", Json::Array{Change("COIN", 5), Change("COIN", -1)}),
          spoiled("items", Json::Array{Change("COIN", 5), Change("COIN", 1, 3)}),
          spoiled("items", Json::Array{Change("COIN", 5), Change("", 1)}), spoiled("data", Json::Array{Json(1)}),
          good.substr(0, good.size() - 3), std::string(), std::string("{}")})
    {
        const HttpResponse response = Send("/v1/session", body);
        // This endpoint reports a refusal inside the envelope, with a numeric code, and leaves the
        // HTTP status at 200.
        EXPECT_EQ(response.status, 200);
        EXPECT_TRUE(Bson::Decode(response.body)["errorCode"].IsInteger());
    }
    // The body opens with the sound request, but its size is refused before that can count.
    EXPECT_EQ(Send("/v1/session", good + std::string(server::Listener::MaxBodyBytes, '\0')).status, 413);
    // Neither account may gain: the cases mix Bob's credentials with Alice's.
    EXPECT_EQ(AmountOnServer(alice.account, "COIN") + AmountOnServer(bob.account, "COIN"), 0);
}

TEST_F(ServerTest, BadGameServerRequestsGetAnErrorAndChangeNothing)
{
    // Nesting far deeper than the parser follows, in a body that is read.
    options.bodyBytes = 128 << 10;
    const Peer alice = LogInAs("alice");
    const Peer mallory = LogInAs("mallory", "another device");
    WithAccount(alice.account, [](server::Account& account) { account.Add("COIN", 5); });
    // Asks for the progress of the first player to replace that of the second, on the strength of
    // the token given.
    const auto migration = [](const Peer& from, const Peer& to, const std::string& token) {
        return Json(Json::Object{{"AnonymousViveRu", from.socialId},
                                 {"AuthenticatedViveRu", to.socialId},
                                 {"AuthenticatedRaveToken", token}})
            .Dump();
    };
    // 401 stands for credentials that are missing or do not match, 400 for a body that cannot be
    // read, 403 for a player who is known but may not do this, and 404 for an endpoint that is not
    // there.
    const struct
    {
        const char* endpoint;
        std::string body;
        HttpHeaders headers;
        int status;
    } cases[] = {
        {"amb/delete", "{}", {}, 401},
        {"amb/delete", "{}", {alice.headers[0], mallory.headers[1]}, 401},
        {"login/ambsession", R"({"raveUserID":"alice","raveAccessToken":"guess.device"})", {}, 401},
        {"login/ambsession", R"({"raveUserID":7})", {}, 400},
        {"hello/session", "{", alice.headers, 400},
        {"hello/session", std::string(100'000, '['), alice.headers, 400},
        {"auth/getProfileData", R"({"viveRU":"alice"})", mallory.headers, 403},
        {"auth/migrateAccount", migration(alice, mallory, mallory.token), mallory.headers, 403},
        {"auth/migrateAccount", migration(mallory, alice, mallory.token), mallory.headers, 401},
        {"no/such/endpoint", "{}", alice.headers, 404},
        {"guildEvents/debug/unlockAllTiles", "", alice.headers, 404},
    };
    for (const auto& each : cases)
    {
        const HttpResponse response = Send(std::string("/java06/v1/") + each.endpoint, each.body, each.headers);
        EXPECT_EQ(response.status, each.status) << each.endpoint << " " << response.body;
        EXPECT_TRUE(Json::Parse(response.body)["errorMessage"].IsString());
    }
    // Logging in again finds the same account, so neither the deletions nor the migrations took
    // hold.
    EXPECT_EQ(LogInAs("alice").account, alice.account);
    EXPECT_EQ(AmountOnServer(alice.account, "COIN"), 5);
}

TEST_F(ServerTest, MigrationReplacesProgressKeepsSessionsAndMayBeRepeated)
{
    const Peer guest = LogInAs("guest");
    const Peer member = LogInAs("member");
    CallBackend(BackendRequest(guest, "changeItemsAndSaveData", Save({Change("PLAYER.XP", 70)})));
    CallBackend(BackendRequest(member, "changeItemsAndSaveData", Save({Change("OLD", 1)})));

    const Json request = Json::Object{
        {"AnonymousViveRu", "guest"}, {"AuthenticatedViveRu", "member"}, {"AuthenticatedRaveToken", member.token}};
    // The second round must give the same answer as the first, for a client that never saw its
    // reply. The account that remains is the guest's.
    for (int repeat = 0; repeat < 2; ++repeat)
        EXPECT_EQ(Post(guest, "auth/migrateAccount", request)["ResultingAccountID"], std::to_string(guest.account));

    // The guest, the member's session from before the migration and a new login all read the same
    // account. One item is left, so the member's OLD was replaced and not merged in.
    for (const Peer& peer : {guest, member, LogInAs("member")})
    {
        const Json items = CallBackend(BackendRequest(peer, "loadItems"))["reply"]["items"];
        ASSERT_EQ(items.Size(), 1u);
        EXPECT_EQ(items.At(0)["amount"], 70);
    }
    EXPECT_EQ(Post(member, "auth/getProfileData", Json::Object{{"viveRU", "member"}})["profileSummary"]["xp"], 70);
    EXPECT_EQ(Post(member, "amb/delete")["success"], true);
    // The profile is gone after the deletion, and the session still gets an answer that says so.
    EXPECT_FALSE(Post(member, "auth/getProfileData", Json::Object{{"viveRU", "member"}}).Contains("profileSummary"));
}

TEST_F(ServerTest, ActionSetsAndPurchasesAreAllOrNothingAndOnce)
{
    // Content is written before the login brings the server up.
    WriteContent("actionsets/a.json", R"({"Trade":{"subtract":{"GEM":2,"KEY":1},"add":{"COIN":100}}})");
    WriteContent("products/a.json", R"({"pack":{"productId":"gems","add":{"GEM":3}}})");
    const Peer alice = LogInAs("alice");
    // The signature covers this exact text, so the receipt is kept as a string and sent as it is
    // rather than built again from its fields.
    const std::string receipt = R"({"orderId":"1","productId":"gems"})";
    const auto purchase = [&](const std::string& key) {
        const Json data = Json::Object{{"purchaseData", receipt}, {"signature", Digest::HmacSha256(key, receipt)}};
        return CallBackend(BackendRequest(alice, "applyPurchase", {{"market", "google"}, {"data", data}}));
    };
    const auto execute = [&](const char* name) {
        return CallBackend(BackendRequest(alice, "execActionSet", {{"action", name}}));
    };

    EXPECT_TRUE(purchase("forged").Contains("error"));
    // The name belongs to a product, not to an action set, so it cannot be had without a purchase.
    EXPECT_TRUE(execute("pack").Contains("error"));
    EXPECT_EQ(purchase(options.receiptKey)["reply"]["items"].At(0)["amount"], 3);
    // The receipt is valid but its order has been used, which has a code of its own.
    EXPECT_EQ(purchase(options.receiptKey)["errorCode"], 4353);
    // Alice has the 2 gems but no key. The gems must still be 3 afterwards, though they are the
    // first cost listed.
    EXPECT_TRUE(execute("Trade").Contains("error"));
    EXPECT_EQ(AmountOnServer(alice.account, "GEM"), 3);

    WithAccount(alice.account, [](server::Account& account) { account.Add("KEY", 1); });
    // The reply names all three items touched: 3 - 2 leaves 1 gem, the key is spent, and 100 coins
    // are added.
    EXPECT_EQ(execute("Trade")["reply"]["items"].Size(), 3u);
    EXPECT_EQ(AmountOnServer(alice.account, "GEM"), 1);
    EXPECT_EQ(AmountOnServer(alice.account, "COIN"), 100);
}

TEST_F(ServerTest, BattleDataNeverLeavesItsFolder)
{
    WriteContent("battle/Guilds/tiles/1.2.json", "{}");
    // Three steps up from battle/Guilds/tiles is the root of the content, so the id below would
    // name exactly this file, which exists. A refusal therefore comes from the path and not from a
    // missing file.
    WriteContent("private.json", "{}");
    const Peer alice = LogInAs("alice");
    const auto tile = [&](const char* id) {
        return Post(alice, "/battle/getTile", Json::Object{{"worldType", 1}, {"id", id}});
    };
    EXPECT_EQ(tile("1.2")["result"], "{}");
    EXPECT_EQ(tile("../../../private")["isSuccess"], false);
}

TEST_F(ServerTest, NewAccountsStartAsThePreparedProfile)
{
    WriteContent("profiles/base.json", R"({"items":{"COIN":1,"GEM":2},"records":{"A.B":{"x":1}}})");
    WriteContent("profiles/rich.json", R"({"extends":"base","items":{"COIN":900}})");
    // A profile that does not exist stops the server from starting, instead of giving players
    // empty accounts. Since nothing was started, the next use tries again with the changed
    // options.
    options.profile = "nobody";
    EXPECT_THROW(Server(), ArgumentError);

    options.profile = "rich";
    WithAccount(LogInAs("alice").account, [](server::Account& account) {
        // The profile's own 900 replaces the 1 of the profile it extends, while the gems and the
        // record come through from there.
        EXPECT_EQ(account.Amount("COIN"), 900);
        EXPECT_EQ(account.Amount("GEM"), 2);
        EXPECT_EQ(account.RecordText("A.B"), R"({"x":1})");
    });
}

TEST_F(ServerTest, ASecondServerOnTheFolderIsRefused)
{
    // The first server has to be up before the second is tried on the same options, and so on the
    // same folder.
    Server();
    EXPECT_THAT([&] { server::Server second(options); }, testing::ThrowsMessage<IoError>(HasSubstr("already running")));
}

TEST_F(ServerTest, SpeaksTlsWhenGivenACertificate)
{
    options.listen.certificate = TempFolder() / "certificate.pem";
    options.listen.privateKey = TempFolder() / "key.pem";
    // Makes a certificate that signs itself. It names the address, not just a host, because the
    // client connects by address and checks that against the certificate.
    OutputOf(fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
                         "-out '{}' -keyout '{}' 2>&1",
                         options.listen.certificate.string(), options.listen.privateKey.string()));
    // Until the certificate is trusted the connection must fail, which shows that the client
    // really checks it.
    EXPECT_TRUE(Send("/java06/v1/server/status", "{}").error);
    Http::SetTrustedAuthority(options.listen.certificate);
    EXPECT_EQ(Post({}, "server/status")["maintenanceMode"], false);
    // The setting is not tied to this fixture, so left in place it would carry over into later
    // tests of the same run.
    Http::SetTrustedAuthority({});
}

TEST_F(ServerTest, AnIndependentDecoderReadsTheBson)
{
    // A fixed clock, so that the date the decoder prints for the record is known beforehand.
    Server().GetClock().Set(server::ParseUtc("2031-04-05T06:07:08Z"));
    const Peer alice = LogInAs("alice");
    const std::string save = Bson::Encode(
        BackendRequest(alice, "changeItemsAndSaveData", Save({Change("COIN", 5)}, {TextRecord("A.B", "héllo")})));
    Send("/v1/session", save);
    const auto file = TempFolder() / "documents.bson";
    // The request and the reply stand back to back in one file. Each BSON document begins with its
    // own length, so the decoder can tell where the second starts.
    Files::Append(file, save + Send("/v1/session", Bson::Encode(BackendRequest(alice, "loadData"))).body);

    EXPECT_EQ(
        OutputOf(
            "/usr/bin/python3 -X utf8 -c \"import bson, sys; save, load = bson.decode_all(sys.stdin.buffer.read());"
            "r = load['reply']['data'][0]; print(*save, save['items'][0]['amount'], r['data'].decode(),"
            "r['updatedAt'].date())\" 2>&1 < " +
            file.string()),
        "api sessionId sessionKey reqID items data withLimits 5 héllo 2031-04-05\n");
}

/// The server as a process of its own, so that it can be killed.
class ServerProcessTest : public ServerTest
{
protected:
    ~ServerProcessTest() override { Kill(); }

    // Sends the requests of the inherited helpers to the process in place of the server inside the
    // test.
    std::string Url() override { return url; }

    void Launch()
    {
        const auto program = Platform::ProgramFolder() / "glimmets-server";
        // The shell prints its own process id and then becomes the server through exec, so the id
        // read here is the server's and a signal to it does not stop at a shell. Port 0 lets the
        // system choose a free one.
        output = popen(fmt::format("echo $$; exec '{}' --data '{}' --listen 127.0.0.1:0 --profile ''", program.string(),
                                   TempFolder().string())
                           .c_str(),
                       "r");
        std::array<char, 100> address{};
        // Reading blocks until the server has said where it listens, so requests can follow at
        // once. The width of 99 leaves room for the closing zero.
        ASSERT_EQ(fscanf(output, "%d Listening on %99s", &process, address.data()), 2);
        url = address.data();
    }

    // May be called repeatedly, as both the killer thread and the destructor do: each exchange
    // clears what it takes. Closing the pipe waits for the process to be gone, so the folder is
    // free for the next launch.
    void Kill()
    {
        if (process > 0)
            kill(std::exchange(process, 0), SIGKILL);
        if (output)
            pclose(std::exchange(output, nullptr));
    }

    FILE* output = nullptr;
    int process = 0;
    std::string url;
};

TEST_F(ServerProcessTest, EveryAnsweredSaveSurvivesAKill)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    // She logs in once. The session is used through all the restarts, so it has to survive them as
    // well.
    const Peer alice = LogInAs("alice");
    int sent = 0;
    for (int round = 0; round < 50; ++round)
    {
        std::thread killer([&] {
            // The delay grows from 1 ms to 11.3 ms over the rounds, so that the kill lands at
            // different points of a save.
            std::this_thread::sleep_for(std::chrono::microseconds(1000 + 211 * round));
            Kill();
        });
        Json request;
        do
        {
            // The record holds the number of the save and each save adds one coin, so the two must
            // agree whenever both are kept.
            const Json record = TextRecord("Count.Instance", std::to_string(++sent));
            request = BackendRequest(alice, "changeItemsAndSaveData", Save({Change("COIN", 1)}, {record}));
        } while (!Send("/v1/session", Bson::Encode(request)).error);
        // Joined before the next launch, which writes the same process id and pipe that the killer
        // clears.
        killer.join();

        // The unanswered save is there whole or not at all, and its repeat settles it.
        ASSERT_NO_FATAL_FAILURE(Launch());
        const Json items = CallBackend(BackendRequest(alice, "loadItems"))["reply"]["items"];
        const Json records = CallBackend(BackendRequest(alice, "loadData"))["reply"]["data"];
        const int stored = items.Size() > 0 ? items.At(0)["amount"].AsInt() : 0;
        // Every save but the last was answered, so at most that one may be missing.
        ASSERT_GE(stored, sent - 1);
        // Coins and record belong to one save; a difference between them would mean that half of
        // it was kept.
        ASSERT_EQ(records.Size() > 0 ? AsText(records.At(0)["data"].AsBinary()) : "0", std::to_string(stored));
        // The repeat comes to the same amount either way: a save that was kept returns its stored
        // reply, and one that was lost is applied now. Each round thus starts with exactly as many
        // coins as saves sent.
        ASSERT_EQ(CallBackend(request)["reply"]["items"].At(0)["amount"], sent);
    }
}

} // namespace
} // namespace engine
