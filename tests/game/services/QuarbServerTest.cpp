/*
 * Runs a QuarbServer session against a stub HTTP server and checks what it sends and what its
 * callbacks are told, then tests the JSON integer helpers and the callback queue on their own.
 * Replies are queued on the stub ahead of the requests that will take them, in order. Requests
 * travel in background work while their callbacks run inside Update, so the outcome of a request
 * appears once both steps of Pump are done. Note reduces the error given to each callback to a
 * short text in outcomes, which the tests compare in order of arrival.
 */
#include "game/services/QuarbServer.h"
#include "engine/core/Clock.h"
#include "engine/net/BackgroundWork.h"
#include "engine/net/NetworkError.h"
#include "game/services/CallbackQueue.h"
#include "game/services/JsonParseHelper.h"
#include "game/services/QuarbErrors.h"
#include "game/services/clients/QuarbGroupsClient.h"
#include "game/services/clients/QuarbLeaderboardClient.h"
#include "game/services/clients/QuarbMessageClient.h"
#include "support/EngineTest.h"
#include "support/StubHttpServer.h"

#include <gmock/gmock.h>

namespace glimmets::Quarb
{
namespace
{

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The sessionID is 2^33, so it must stay 64 bits wide to reappear whole in the sessionid header;
// its low 32 bits alone would read 0. The space in gameName comes back as %20 in the group paths.
constexpr const char* LoginReply = R"({
    "ambervaultAccountInfo": {"accountID": 4294967297, "sessionID": "s", "sessionKey": 2, "fbuid": null,
                              "gameCenterID": 7, "tkid": null, "deviceAccountID": null, "viveRU": "me"},
    "quarbAccountInfo": {"sessionID": 8589934592, "sessionKey": "key", "gameName": "a game",
                         "serviceMessage": {"url": null, "authorization": null},
                         "serviceGroups": {"url": null, "authorization": null},
                         "serviceFriends": {"url": null, "authorization": null}},
    "ambervaultHostInfo": {"hostStr": "h", "gameName": "g"}})";

std::string Explain(std::exception_ptr error)
{
    try
    {
        // rethrow_exception never returns; the comma and the empty text only give both branches of
        // the conditional the same type. The handlers go from the particular to the general, since
        // an Error handler placed first would also take whatever derives from it.
        return error ? (std::rethrow_exception(error), "") : "ok";
    }
    catch (const QuarbRequestException& refusal)
    {
        return refusal.ToString();
    }
    catch (const NetworkError&)
    {
        return "no reply";
    }
    catch (const Error&)
    {
        return "unreadable";
    }
}

class QuarbServerTest : public EngineTest
{
protected:
    void Pump()
    {
        // Update can only deliver what has already arrived, so the wait comes first. A failed
        // ASSERT leaves Pump alone, and the calling test goes on.
        ASSERT_TRUE(BackgroundWork::WaitUntilIdle());
        session->Update();
    }

    auto Note()
    {
        // The generic first parameter lets one lambda serve requests with different reply types.
        // It keeps a pointer to the fixture, so it must not be called after the fixture is gone.
        return [this](const auto&, std::exception_ptr error) { outcomes.push_back(Explain(error)); };
    }

    void LogIn(const std::string& reply = LoginReply)
    {
        stub.Reply(200, reply);
        session->LoginPlusAmbervault("me", "token", "app", Note());
        Pump();
    }

    // Declared before session, whose initializer calls stub.Url(); members are built in this order
    // and destroyed in reverse, so the stub also outlives the session.
    StubHttpServer stub;
    std::optional<QuarbServer> session{
        QuarbConfiguration{.serverUrl = stub.Url(),
                           .groups = QuarbGroupsConfiguration{stub.Url() + "/", "u", "p"},
                           .leaderboard = {{true}}}};
    std::vector<std::string> outcomes;
};

TEST_F(QuarbServerTest, RequestsCarryTheSessionOnceLoggedIn)
{
    session->HttpClient().AddHeader("Version", "1");
    // An empty value does not replace the earlier one: the request below still carries "Version:
    // 1".
    session->HttpClient().AddHeader("Version", "");
    LogIn();
    EXPECT_EQ(stub.LastTarget(), "POST /v1/login/ambsession");
    EXPECT_EQ(stub.LastBody(),
              fmt::format(R"({{"raveUserID":"me","raveAccessToken":"token","raveAppID":"app","clientSessionID":{}}})",
                          session->ClientSessionId()));

    stub.Reply(200, "1");
    session->HttpClient().SendRequestGet("/battle/getVersion", Note());
    Pump();
    // The double slash is expected, because the path is appended with its own leading slash.
    EXPECT_EQ(stub.LastTarget(), "GET /v1//battle/getVersion");
    EXPECT_THAT(stub.Requests().back(), HasSubstr("Version: 1\r\nsessionid: 8589934592\r\nsessionkey: key\r\n"));
    EXPECT_THAT(outcomes, ElementsAre("ok", "ok"));
}

TEST_F(QuarbServerTest, EveryErrorStatusGivesAnError)
{
    // errorMessage wins over error, a numeric code becomes text, and details keep the order in
    // which they were sent, b before a. An object or array that says nothing falls back on the
    // HTTP status as its code. A detail that is not a string makes the whole reply unreadable.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"errorCode":"E1","error":"x","errorMessage":"Bad","details":{"b":"1","a":"2"}})",
         "Quarb.QuarbRequestException(E1): Bad, Details: b=1 a=2"},
        {R"({"errorCode":42,"details":null})", "Quarb.QuarbRequestException(42): "},
        {R"({"error":"Bad"})", "Quarb.QuarbRequestException(): Bad"},
        {"[]", "Quarb.QuarbRequestException(500): The server refused the request"},
        {"{}", "Quarb.QuarbRequestException(500): The server refused the request"},
        {R"({"errorCode":1,"details":{"a":1}})", "unreadable"},
        {"<html>", "unreadable"},
        {"7", "unreadable"},
    };
    for (const auto& [body, expected] : cases)
    {
        OptionalText text;
        std::string outcome;
        stub.Reply(500, body);
        // The raw text is handed over along with the error, even when it could not be parsed. The
        // lambda refers to locals of this iteration, so Pump has to finish before the iteration
        // ends.
        session->HttpClient().SendRequestGet("", [&](const OptionalText& reply, std::exception_ptr error) {
            text = reply;
            outcome = Explain(error);
        });
        Pump();
        EXPECT_EQ(text, body);
        EXPECT_EQ(outcome, expected);
    }
}

TEST_F(QuarbServerTest, AnUnreadableLoginStaysPendingUntilCancelled)
{
    LogIn(R"({"ambervaultAccountInfo": {}})");
    EXPECT_TRUE(outcomes.empty());
    // The unanswered login still counts as pending, so a second one is refused by a throw from the
    // call itself and not through the callback.
    EXPECT_THROW(session->LoginPlusAmbervault("me", "token", "app", Note()), QuarbClientException);
    // No Update runs between this and the next login, so the cancelled one is never reported and
    // outcomes holds a single "ok".
    session->CancelPendingLoginRequest();
    LogIn();
    EXPECT_THAT(outcomes, ElementsAre("ok"));
}

TEST_F(QuarbServerTest, ACancelledLoginIsAnsweredOnlyIfNoneHasReplacedIt)
{
    const auto startAndCancel = [&] {
        session->LoginPlusAmbervault("me", "token", "app", Note());
        session->CancelPendingLoginRequest();
        // Waits without calling Update, which leaves the cancellation undelivered; the two halves
        // of the test differ in what happens before that delivery.
        ASSERT_TRUE(BackgroundWork::WaitUntilIdle());
    };
    startAndCancel();
    session->Update();
    EXPECT_THAT(outcomes, ElementsAre("no reply"));

    startAndCancel();
    session->LoginPlusAmbervault("me", "token", "app", Note());
    session->Update();
    EXPECT_TRUE(session->IsStartingSession());
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(QuarbServerTest, LeaderboardsKeepOnlySuccessfulReads)
{
    std::vector<std::string> users{"c", "a", "b"};
    const auto read = [&] {
        session->Leaderboard()->GetLeaderboardBatch("top", 0, 5, users, SortOrder::DESCENDING, Note());
    };
    stub.Reply(500, "?");
    stub.Reply(200, R"({"scores":[{"user":"a","score":3}]})");
    read();
    Pump();
    read();
    Pump();
    // No Pump follows: the callback is called during the read itself, from the kept result. The
    // failed first read was not kept, which is why two requests reached the stub and not one.
    read();
    EXPECT_THAT(outcomes, ElementsAre("unreadable", "ok", "ok"));
    EXPECT_EQ(stub.Requests().size(), 2u);
    EXPECT_EQ(stub.LastBody(),
              R"({"leaderboard":"top","start":0,"limit":5,"sortOrder":1,"timestamp":0,"users":["a","b","c"]})");
}

TEST_F(QuarbServerTest, GroupPathsAreEscapedAndMembersSplitAtTheFirstColon)
{
    // The group paths contain the game name from the login reply, so the login has to come first.
    LogIn();
    std::vector<Member> members;
    stub.Reply(200, R"([{"identifier":"abc:VIVERU:x"},{"identifier":"abc"}])");
    session->Groups()->GetGroupMemberList("a/b", "g",
                                          [&](const auto& list, std::exception_ptr) { members = list.value(); });
    Pump();

    EXPECT_EQ(stub.LastTarget(), "GET /games/a%20game/categories/a%2Fb/groups/g/members?offset=0&limit=100");
    EXPECT_THAT(stub.Requests().back(), HasSubstr("Authorization: Basic dTpw"));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].ExternalType(), "VIVERU:x");
    EXPECT_EQ(members[1].ExternalType(), std::nullopt);
}

TEST_F(QuarbServerTest, WithAMessageServiceTheLoginWaitsForTheRegistration)
{
    Clock::Set(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc));
    session.emplace(QuarbConfiguration{.serverUrl = stub.Url(), .messageServiceUrl = "http://unused"});
    stub.Reply(200, LoginReply);
    // This text is queued behind LoginReply and so answers the registration, which the first Pump
    // only sets going. The second Pump delivers its answer and with it the login's outcome; the
    // text is not JSON, yet the login succeeds.
    LogIn("whatever the registration answers");
    EXPECT_TRUE(outcomes.empty());
    Pump();
    EXPECT_EQ(stub.LastTarget(), "POST /v1/messages/user");
    EXPECT_THAT(outcomes, ElementsAre("ok"));

    stub.Reply(200, "");
    session->MessageClient()->sendPush("hi", Recipients({"12"}), Note());
    Pump();
    EXPECT_EQ(stub.LastBody(), R"({"startTime":"2024-03-05T14:07:09Z","expireTime":"2024-03-06T14:07:09Z",)"
                               R"("content":"hi","recipients":["12:VIVERU"]})");
    EXPECT_THROW(session->MessageClient()->markAsRead({}, Note()), QuarbClientException);
}

TEST(JsonParseHelperTest, IntegersNarrowToTheirLowBitsAndNothingElsePasses)
{
    using namespace JsonParseHelper;
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1.
    EXPECT_EQ(JsonDataGetAsInt32(Json::Parse("4294967297")), 1);
    EXPECT_EQ(JsonDataGetAsInt32(Json::Parse("-7")), -7);
    EXPECT_EQ(JsonDataToLong(Json::Parse("8589934592")), 8589934592);
    for (const char* text : {R"("7")", "1.5", "true", "null"})
        EXPECT_THROW(JsonDataGetAsInt32(Json::Parse(text)), InvalidCastError) << text;
    EXPECT_EQ(JsonDataGetStringSafe(Json::Parse("7")), std::nullopt);
    EXPECT_EQ(JsonDataGetStringSafe(Json::Parse(R"("x")")), "x");
}

TEST(CallbackQueueTest, IsBoundedAndSurvivesAThrowingCallback)
{
    CallbackQueue queue;
    std::size_t runs = 0;
    // Takes the first place, queues another callback while the queue is being processed, and then
    // throws. The callbacks behind it must still run.
    queue.Queue([&] {
        queue.Queue([&] { runs = 0; });
        throw Error("dropped");
    });
    for (std::size_t i = 1; i < CallbackQueue::pendingMaxSize; ++i)
        queue.Queue([&] { ++runs; });
    EXPECT_THROW(queue.Queue([] {}), InvalidOperationError);

    // The callback queued during this pass waits for the next one. Had it run now, after the
    // others, it would have reset runs to 0.
    queue.Process();
    EXPECT_EQ(runs, CallbackQueue::pendingMaxSize - 1);
    queue.Process();
    EXPECT_EQ(runs, 0u);
}

} // namespace
} // namespace glimmets::Quarb
