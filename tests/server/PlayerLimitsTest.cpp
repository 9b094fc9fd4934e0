// What one player may keep and save at once, what the store keeps in all, and how many accounts one address may make.
#include "engine/io/Bson.h"
#include "engine/io/Bytes.h"
#include "support/ServerTest.h"

namespace engine
{
namespace
{

using server::Minute;

class PlayerLimitsTest : public ServerTest
{
protected:
    /// Records "<prefix><n>" of that many bytes, in one save, from that address.
    Json SaveRecords(const Peer& peer, const std::string& prefix, int count, size_t bytes,
                     const std::string& address = "127.0.0.1")
    {
        Json::Array records;
        for (int record = 0; record < count; ++record)
            records.push_back(Json::Object{{"keyId", fmt::format("{}{}", prefix, record)},
                                           {"dataType", 1},
                                           {"data", ToBytes(std::string(bytes, 'x'))}});
        const Json request =
            BackendRequest(peer, "changeItemsAndSaveData",
                           {{"items", Json::Array()}, {"data", std::move(records)}, {"withLimits", true}});
        return Bson::Decode(SendFrom(address, "/v1/session", Bson::Encode(request)).body);
    }

    std::optional<std::string> RecordOnServer(const Peer& peer, const std::string& key)
    {
        std::optional<std::string> text;
        WithAccount(peer.account, [&](server::Account& account) { text = account.RecordText(key); });
        return text;
    }
};

TEST_F(PlayerLimitsTest, ASaveHoldsSoManyEntriesAndAnAccountSoManyBytes)
{
    options.storage = {.bytesPerAccount = 64 * 1024, .bytesPerNewAccount = 64 * 1024, .entriesPerSave = 50};
    const Peer alice = LogInAs("alice");
    EXPECT_EQ(SaveRecords(alice, "Many.", 51, 10)["errorCode"], 413);
    EXPECT_FALSE(RecordOnServer(alice, "Many.0"));
    EXPECT_TRUE(SaveRecords(alice, "Many.", 50, 10).Contains("reply"));

    // 50 records of 1000 bytes fit in 64 kB; 20 more do not, and none of them is kept.
    EXPECT_TRUE(SaveRecords(alice, "Large.", 50, 1000).Contains("reply"));
    const Json full = SaveRecords(alice, "More.", 20, 1000);
    EXPECT_EQ(full["errorCode"], 413);
    EXPECT_EQ(full["error"], "An account keeps at most 64 kB of saved data");
    EXPECT_FALSE(RecordOnServer(alice, "More.0"));

    // An account that is over a lowered limit may still save what does not make it larger.
    options.storage.bytesPerAccount = 32 * 1024;
    options.listen.port = Server().Port();
    StopServer();
    EXPECT_TRUE(SaveRecords(alice, "Large.", 10, 10).Contains("reply"));
    EXPECT_EQ(RecordOnServer(alice, "Large.0"), "xxxxxxxxxx");
    EXPECT_EQ(SaveRecords(alice, "More.", 1, 10)["errorCode"], 413);
}

TEST_F(PlayerLimitsTest, ANewAccountKeepsLittleMoreThanItWasGivenUntilItHasPlayed)
{
    // The prepared profile that it starts with is more than its room, and does not count against it.
    options.profile = "veteran";
    options.storage.bytesPerNewAccount = 8 * 1024;
    options.storage.battlesToHavePlayed = 2;
    const Peer alice = LogInAs("alice");
    int64_t given = 0;
    WithAccount(alice.account, [&](server::Account& account) { given = account.StoredBytes(); });
    EXPECT_GT(given, options.storage.bytesPerNewAccount);
    EXPECT_TRUE(SaveRecords(alice, "Small.", 7, 1000).Contains("reply"));
    const Json refused = SaveRecords(alice, "More.", 2, 1000);
    EXPECT_EQ(refused["errorCode"], 413);
    EXPECT_EQ(refused["error"],
              "A new account keeps at most 8 kB more saved data than it started with until it has finished 2 battles");
    EXPECT_FALSE(RecordOnServer(alice, "More.0"));

    // A battle counts only a minute after the account was made, or after the one counted before it.
    const auto later = [&] { Server().GetClock().Set(Server().GetClock().Now() + server::Minute); };
    Post(alice, "battle/finish");
    later();
    Post(alice, "battle/finish");
    Post(alice, "battle/finish");
    EXPECT_EQ(SaveRecords(alice, "More.", 2, 1000)["errorCode"], 413);
    later();
    Post(alice, "battle/finish");
    EXPECT_TRUE(SaveRecords(alice, "More.", 100, 1000).Contains("reply"));

    // Wiped, it is a new account again, with nothing given.
    Post(alice, "amb/delete");
    EXPECT_EQ(SaveRecords(alice, "Small.", 9, 1000)["errorCode"], 413);
    EXPECT_TRUE(SaveRecords(alice, "Small.", 7, 1000).Contains("reply"));
}

TEST_F(PlayerLimitsTest, TheStoreKeepsRoomFreeForSavesThatMakeNothingLarger)
{
    options.storage.bytesPerNewAccount = options.storage.bytesPerAccount;
    options.storage.bytesInAll = 4 << 20;
    options.storage.keptFreeBytes = 1 << 20;
    // What is left is not shared here, so that two accounts reach the room that it keeps free.
    options.storage.accountsSharingRoom = options.storage.addressesSharingRoom = 0;
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob");
    // Accounts grow until the store has only the room that it keeps free; the save that would take it changes nothing.
    Json refused;
    int saves = 0;
    do
        refused = SaveRecords(saves % 2 ? bob : alice, fmt::format("Save{}.", saves), 50, 1000);
    while (refused.Contains("reply") && ++saves < 60);
    EXPECT_EQ(refused["errorCode"], 507);
    EXPECT_EQ(refused["error"], "The server keeps no more saved data, as its store is full");
    EXPECT_FALSE(RecordOnServer(saves % 2 ? bob : alice, fmt::format("Save{}.0", saves)));
    EXPECT_GT(saves, 20);

    // No new account is made in it, while known ones log in and save what makes nothing larger, also after a restart.
    const auto logIn = [&](const std::string& socialId) {
        const Json body = Json::Object{{"raveUserID", socialId}, {"raveAccessToken", "secret.device"}};
        return Send("/java06/v1/login/ambsession", body.Dump());
    };
    const HttpResponse newcomer = logIn("carol");
    EXPECT_EQ(newcomer.status, 507);
    EXPECT_EQ(Json::Parse(newcomer.body)["errorCode"], "DiskFull");
    EXPECT_TRUE(SaveRecords(alice, "Save0.", 50, 999).Contains("reply"));
    options.listen.port = Server().Port();
    StopServer();
    const Peer again = LogInAs("alice");
    EXPECT_TRUE(SaveRecords(again, "Save2.", 50, 990).Contains("reply"));
    EXPECT_EQ(RecordOnServer(again, "Save2.1"), std::string(990, 'x'));
    // Twice what the last save that the store took added, more than the room that it can have left above what it keeps
    // free, however its pages fall.
    EXPECT_EQ(SaveRecords(again, "Late.", 100, 1000)["errorCode"], 507);
}

// As the store nears its bound, what it has left is shared: a crowd of accounts that have played, on a few addresses,
// saves until it is refused, and the accounts and addresses that hold the most are refused first, while a player who
// holds little still grows and a new one joins, also after a restart.
TEST_F(PlayerLimitsTest, AsTheStoreFillsThoseWhoHoldTheMostAreRefusedFirst)
{
    options.storage.bytesInAll = 12 << 20;
    options.storage.keptFreeBytes = 1 << 20;
    options.storage.battlesToHavePlayed = 1;
    options.storage.battleSpacing = 0;
    const auto logInFrom = [&](const std::string& address, const std::string& socialId) {
        const Json body = Json::Object{{"raveUserID", socialId}, {"raveAccessToken", "secret.device"}};
        return SendFrom(address, "/java06/v1/login/ambsession", body.Dump());
    };
    const Peer honest = LogInAs("honest");
    ASSERT_TRUE(SaveRecords(honest, "Honest.", 4, 1000, "127.0.0.9").Contains("reply"));
    struct Member
    {
        Peer peer;
        std::string address;
        Json refused;
    };
    std::vector<Member> crowd;
    for (int member = 0; member < 8; ++member)
    {
        crowd.push_back({LogInAs(fmt::format("crowd{}", member)), fmt::format("127.0.0.{}", 2 + member / 2)});
        Post(crowd.back().peer, "battle/finish");
    }
    for (int round = 0; round < 100; ++round)
        for (Member& member : crowd)
            if (member.refused.IsNull())
            {
                const Json reply = SaveRecords(member.peer, fmt::format("Crowd{}.", round), 20, 1000, member.address);
                if (!reply.Contains("reply"))
                    member.refused = reply;
            }
    for (const Member& member : crowd)
    {
        EXPECT_EQ(member.refused["errorCode"], 507) << member.peer.socialId;
        EXPECT_EQ(member.refused["error"], "The server keeps no more saved data for this player now, as its store is "
                                           "nearly full and what is left is kept for those who hold less");
    }

    // The crowd's addresses make no new account either; others do, and the player who holds little grows.
    const auto check = [&](int round, const std::string& newcomer) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Json::Parse(logInFrom("127.0.0.2", fmt::format("crowd{}", 10 + round)).body)["errorCode"],
                  "DiskFull");
        EXPECT_EQ(logInFrom("127.0.0.10", newcomer).status, 200);
        EXPECT_TRUE(SaveRecords(honest, fmt::format("More{}.", round), 4, 1000, "127.0.0.9").Contains("reply"));
        EXPECT_EQ(SaveRecords(crowd.front().peer, "Late.", 20, 1000, "127.0.0.2")["errorCode"], 507);
    };
    check(0, "newcomer");
    options.listen.port = Server().Port();
    StopServer();
    check(1, "later newcomer");
}

// Replies kept for repeats are held too: a crowd that has played grows no record but saves the same items again and
// again over new sessions, so that each save's reply, which names every item, is kept. As the store nears its bound
// they are let go from whoever holds the most, so a player who holds little still grows and a new one joins, also after
// a restart, while the crowd's latest save still gets its first reply.
TEST_F(PlayerLimitsTest, AsTheStoreFillsTheRepliesKeptForRepeatsAreLetGoFromThoseWhoHoldTheMost)
{
    options.storage.bytesInAll = 12 << 20;
    options.storage.keptFreeBytes = 1 << 20;
    options.storage.battlesToHavePlayed = 1;
    options.storage.battleSpacing = 0;
    const Peer honest = LogInAs("honest");
    ASSERT_TRUE(SaveRecords(honest, "Honest.", 4, 1000, "127.0.0.9").Contains("reply"));
    // Each save adds one to 2,000 items: about 150 kB of reply, so that an account's 2 MB of replies would take
    // fifteen of them, and eight accounts more than the store has.
    Json::Array items;
    for (int item = 0; item < 2000; ++item)
        items.push_back(Json::Object{
            {"itemId", fmt::format("GEAR.Crowd_{:04}", item)}, {"amount", 1}, {"cause", "test"}, {"transaction", 0}});
    const Json::Object save{{"items", items}, {"data", Json::Array()}, {"withLimits", true}};
    struct Member
    {
        std::string socialId;
        std::string address;
        Json request;
        Json reply;
    };
    std::vector<Member> crowd;
    for (int member = 0; member < 8; ++member)
    {
        crowd.push_back({fmt::format("crowd{}", member), fmt::format("127.0.0.{}", 2 + member / 2)});
        Post(LogInAs(crowd.back().socialId), "battle/finish");
    }
    const auto saveAgain = [&](int rounds) {
        for (int round = 0; round < rounds; ++round)
            for (Member& member : crowd)
            {
                const Peer peer = LogInAs(member.socialId);
                for (int repeat = 0; repeat < 2; ++repeat)
                {
                    member.request = BackendRequest(peer, "changeItemsAndSaveData", save);
                    member.reply =
                        Bson::Decode(SendFrom(member.address, "/v1/session", Bson::Encode(member.request)).body);
                }
            }
    };
    const auto check = [&](int round, const std::string& newcomer) {
        SCOPED_TRACE(round);
        for (const Member& member : crowd)
        {
            EXPECT_TRUE(member.reply.Contains("reply")) << member.socialId;
            EXPECT_EQ(CallBackend(member.request), member.reply) << member.socialId;
        }
        EXPECT_TRUE(SaveRecords(honest, fmt::format("More{}.", round), 4, 1000, "127.0.0.9").Contains("reply"));
        const Json body = Json::Object{{"raveUserID", newcomer}, {"raveAccessToken", "secret.device"}};
        EXPECT_EQ(SendFrom("127.0.0.10", "/java06/v1/login/ambsession", body.Dump()).status, 200);
    };
    saveAgain(8);
    check(0, "newcomer");
    options.listen.port = Server().Port();
    StopServer();
    saveAgain(2);
    check(1, "later newcomer");
}

TEST_F(PlayerLimitsTest, AnAccountSendsSoMuchFeedbackInADay)
{
    options.feedback = {.messagesPerDay = 3, .bytesPerDay = 10'000};
    const auto send = [&](const Peer& peer, size_t bytes) {
        return Post(peer, "playerfeedback/upload", Json::Object{{"message", std::string(bytes, 'x')}})["success"]
            .AsBool();
    };
    const Peer alice = LogInAs("alice");
    for (int message = 0; message < 3; ++message)
        EXPECT_EQ(send(alice, 100), true) << message;
    EXPECT_EQ(send(alice, 100), false);

    const Peer bob = LogInAs("bob");
    EXPECT_EQ(send(bob, 8000), true);
    EXPECT_EQ(send(bob, 2001), false);
    EXPECT_EQ(send(bob, 2000), true);

    Server().GetClock().Set(Server().GetClock().Now() + server::Day);
    EXPECT_EQ(send(alice, 100), true);
    EXPECT_EQ(send(bob, 8000), true);
    int64_t kept = 0;
    Server().Transact(
        [&](server::Context& context) { kept = context.db.Scalar("SELECT COUNT(*) FROM feedback").Int64(); });
    EXPECT_EQ(kept, 3 + 1 + 2 + 1);
}

TEST_F(PlayerLimitsTest, OneAddressMakesSoManyAccountsInATime)
{
    options.accountsPerAddress = {.burst = 3, .every = 10 * Minute};
    const auto logInFrom = [&](const char* address, const std::string& socialId) {
        const Json body = Json::Object{{"raveUserID", socialId}, {"raveAccessToken", "secret.device"}};
        return SendFrom(address, "/java06/v1/login/ambsession", body.Dump());
    };
    for (const char* socialId : {"amy", "ben", "cat"})
        EXPECT_EQ(logInFrom("127.0.0.2", socialId).status, 200) << socialId;
    const HttpResponse refused = logInFrom("127.0.0.2", "dan");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(Json::Parse(refused.body)["errorCode"], "TooManyAccounts");
    // Its accounts still log in, and other addresses still make theirs.
    EXPECT_EQ(logInFrom("127.0.0.2", "amy").status, 200);
    EXPECT_EQ(logInFrom("127.0.0.3", "dan").status, 200);

    Server().GetClock().Set(Server().GetClock().Now() + options.accountsPerAddress.every);
    EXPECT_EQ(logInFrom("127.0.0.2", "eve").status, 200);
    EXPECT_EQ(logInFrom("127.0.0.2", "fay").status, 429);
}

} // namespace
} // namespace engine
