/*
 * Drives the client of the game's backend against a stub HTTP server, checking the exact requests
 * it sends and how it sorts the replies. Replies are queued on the stub as BSON, a call is made,
 * and the client is updated frame by frame until its callback has run. A central rule is which
 * outcomes settle a request and which leave it open to be sent again under the same id. The last
 * tests need no server: they check request ids, the decoding of stored values and the reading of
 * action sets.
 */
#include "engine/core/Clock.h"
#include "engine/io/Bson.h"
#include "engine/net/NetworkError.h"
#include "game/net/transactions/ErrorAs.h"
#include "game/publisher/ActionSetData.h"
#include "game/publisher/backend/AmbervaultRequestException.h"
#include "game/publisher/backend/AmbervaultServer.h"
#include "support/EngineTest.h"
#include "support/StubHttpServer.h"

namespace glimmets
{
namespace
{

class BackendClientTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The reply is queued before the call that needs it. The tests use client.Session()
        // without checking it, so a start that fails here must stop them, which a fatal failure in
        // SetUp does.
        Reply(Json::Object{{"sessionId", "s"},
                           {"sessionKey", 9},
                           {"playSessionNum", 1},
                           {"accountId", 42},
                           {"gametime", Json::Date{0}}});
        client.ResumeSession("id", "token", "app", "s", 9, {});
        ASSERT_TRUE(Pump([&] { return static_cast<bool>(client.Session()); }));
    }

    // Wraps a successful answer in the envelope's "reply" field. Refusals are queued on the stub
    // directly, since their error stands beside that field or the field is absent.
    void Reply(Json reply) { stub.Reply(200, Bson::Encode(Json::Object{{"reply", std::move(reply)}})); }

    bool Pump(const std::function<bool()>& condition)
    {
        // The comma runs Update before the condition is looked at, so whatever an update delivers
        // counts in the same pass.
        return RunUntil([&] { return client.Update(), condition(); }, 0.2f);
    }

    /// The error with which a call ends on that reply, and its id.
    std::pair<std::exception_ptr, int> ErrorFor(int status, const std::string& body)
    {
        stub.Reply(status, body);
        std::exception_ptr error;
        const int id = client.Session()->Ping([&](std::exception_ptr failure) { error = failure; });
        // A ping that succeeds calls back with null, so this would then wait to its limit and the
        // error returned would be null.
        Pump([&] { return error != nullptr; });
        return {error, id};
    }

    // Declared before the client, which needs its address on construction, and therefore destroyed
    // after it.
    StubHttpServer stub;
    AmbervaultServer client{stub.Url(), "glimmet", "device"};
};

TEST_F(BackendClientTest, RequestsCarryTheEnvelopeAndOnlyTheKeysGiven)
{
    EXPECT_EQ(stub.LastTarget(), "POST /v1/nonsession/secure");
    // Comparing the whole text fixes the order of the keys as well, and makes a surplus key fail.
    EXPECT_EQ(Bson::Decode(stub.LastBody()).Dump(),
              R"({"api":"resumeSession","viveRu":"id","raveToken":"token","raveAppID":"app",)"
              R"("sessionID":"s","sessionKey":9,"gameName":"glimmet","deviceId":"device"})");
    EXPECT_EQ(client.Session()->userId, 42);
    // A client that already has a session refuses to start another.
    EXPECT_THROW(client.ResumeSession("id", "token", "app", "s", 9, {}), InvalidOperationError);

    Reply(Json::Object{{"items", Json::Array{}}});
    bool done = false;
    // The absent save data must leave its key out of the request altogether, not send it as null.
    // The id returned is the one the body carries as reqID.
    const int id = client.Session()->ChangeItemsAndSaveData(
        {{{"A", 2, "why", VirtualItemTransactionType::Subtraction}}}, std::nullopt, true, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(Bson::Decode(stub.LastBody()).Dump(),
              R"({"api":"changeItemsAndSaveData","sessionId":"s","sessionKey":9,"reqID":)" + std::to_string(id) +
                  R"(,"items":[{"itemId":"A","amount":2,"cause":"why","transaction":1}],"withLimits":true})");
    // Once answered, a request is no longer kept, so there is nothing left to send again.
    EXPECT_THROW(client.ResendRequest(id), InvalidOperationError);
}

TEST_F(BackendClientTest, RefusalsSettleARequestAndTransportFailuresDoNot)
{
    // Three shapes of refusal: an error beside a reply, which wins over that reply; an error
    // inside the reply, which gets code 0 for lack of its own; and an envelope with neither.
    const std::pair<Json, const char*> refusals[] = {
        {Json::Object{{"error", "No"},
                      {"errorCode", 7},
                      {"reply", Json::Object{}},
                      {"errorDetails", Json::Object{{"a", "x"}, {"b", 2}}}},
         "(7): No; Details: - a= x\n- b= 2\n"},
        {Json::Object{{"reply", Json::Object{{"error", "Inner"}}}}, "(0): Inner; Details: (None)"},
        {Json::Object{}, "(0): Request response does not contain a reply; Details: (None)"},
    };
    for (const auto& [envelope, text] : refusals)
    {
        const auto [error, id] = ErrorFor(200, Bson::Encode(envelope));
        EXPECT_EQ(ErrorAs<AmbervaultRequestException>(error).value().ToString(),
                  std::string("Ambervault.AmbervaultRequestException") + text);
        // The server has given its decision, so the request must not go out again.
        EXPECT_FALSE(client.CanResendRequest(id));
    }
    // An unreadable body counts as a transport failure even with status 200. It does not tell
    // whether the server acted, so the error has no backend code and the request stays open for
    // another attempt.
    for (const int status : {500, 200})
    {
        const auto [error, id] = ErrorFor(status, "not BSON");
        EXPECT_TRUE(error && !AmbervaultRequestException::CodeOf(error));
        EXPECT_TRUE(client.CanResendRequest(id));
    }
}

TEST_F(BackendClientTest, AnUnreadableRecordIsLoggedAndReachesNoHandler)
{
    ExpectError("Ambervault Server callback");
    // The item has an id but no amount, so decoding fails. The request is still settled by it, and
    // as the handler must not run, the test watches CanResendRequest to learn that the reply was
    // processed.
    Reply(Json::Object{{"items", Json::Array{Json::Object{{"itemId", "A"}}}}});
    const int id = client.Session()->LoadItemAll([] { ADD_FAILURE(); });
    EXPECT_TRUE(Pump([&] { return !client.CanResendRequest(id); }));
}

TEST_F(BackendClientTest, ASecondAttemptRepeatsTheRequestUnderItsIdAndTheFirstHearsItWasAborted)
{
    std::vector<std::exception_ptr> outcomes;
    // No reply is queued, so this ping hangs on the stub. It is the second request there, after
    // the one from SetUp.
    const int id = client.Session()->Ping([&](std::exception_ptr error) { outcomes.push_back(error); });
    // No frame may run meanwhile: a frame waits for the requests in flight.
    for (int wait = 0; stub.Requests().size() < 2 && wait < 500; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(stub.Requests().size(), 2u) << "the ping waits for a reply";
    Reply(Json::Object{{"gametime", Json::Date{0}}});
    client.ResendRequest(id);
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 2; }));

    const auto aborted = [](std::exception_ptr error) {
        const auto failure = ErrorAs<NetworkError>(error);
        return failure && failure->GetKind() == NetworkError::Kind::Aborted;
    };
    // Either callback may come first, so the outcomes are counted and not compared by position.
    EXPECT_EQ(std::ranges::count_if(outcomes, aborted), 1);
    EXPECT_EQ(std::ranges::count(outcomes, nullptr), 1);
    const std::vector<std::string> requests = stub.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The repeat has to match byte for byte, id included, so that it can be recognised as the same
    // request.
    EXPECT_EQ(requests[1], requests[2]);
    EXPECT_FALSE(client.CanResendRequest(id));
    // Sending again used up no id: the next new request gets the one right after.
    EXPECT_EQ(client.Session()->CreateSessionRequest("ping").At("reqID").AsInt(), id + 1);
}

TEST_F(BackendClientTest, AStartIsRefusedWhileOneIsUnderWayButNotAfterItFailed)
{
    // A client of its own, because the fixture's already has a session. Pump updates the fixture's
    // client, so the waits below update this one themselves.
    AmbervaultServer other{stub.Url(), "glimmet", "device"};
    std::vector<std::exception_ptr> outcomes;
    const auto resume = [&] {
        other.ResumeSession("id", "token", "app", "s", 9,
                            [&](Handle<AmbervaultSession>, std::exception_ptr error) { outcomes.push_back(error); });
    };
    stub.Reply(200, Bson::Encode(Json::Object{{"error", "No"}, {"errorCode", 5}}));
    resume();
    // The refused call throws and sends nothing, leaving the single queued reply to the first one.
    EXPECT_THROW(resume(), InvalidOperationError);
    ASSERT_TRUE(RunUntil([&] { return other.Update(), !outcomes.empty(); }, 0.2f));
    EXPECT_EQ(AmbervaultRequestException::CodeOf(outcomes[0]), 5);
    EXPECT_FALSE(other.Session());

    Reply(Json::Object{{"sessionId", "s"}, {"sessionKey", 9}, {"playSessionNum", 1}, {"gametime", Json::Date{0}}});
    resume();
    ASSERT_TRUE(RunUntil([&] { return other.Update(), outcomes.size() == 2; }, 0.2f));
    EXPECT_FALSE(outcomes[1]);
    EXPECT_EQ(other.Session()->userId, 0) << "a session without an account id";
}

using BackendSessionTest = EngineTest;

TEST_F(BackendSessionTest, RequestIdsCountUpFromTheClockAndPassOverZero)
{
    constexpr int64_t Limit = std::numeric_limits<int>::max();
    constexpr int64_t TicksPerId = 100'000;
    Clock::Set(DateTime::FromUnixMilliseconds(1'700'000'000'000));
    const int64_t units = Clock::Now().Ticks() / TicksPerId;
    // Moves the clock on by whole units until the count of units leaves the remainder Limit - 1.
    // With a limit of 10 and 47 units the remainder is 7, so 2 more units give 9. The first id is
    // then the highest there is, the next would be 0 and is passed over, and counting goes on with
    // 1 and 2.
    Clock::Skip(TimeSpan((Limit - 1 - units % Limit) * TicksPerId));

    AmbervaultServer client{"http://127.0.0.1:9", "glimmet", "device"};
    // Built straight from a start reply, since the ids can be read from requests that are created
    // without being sent.
    AmbervaultSession session(
        client,
        Json::Object{{"sessionId", "s"}, {"sessionKey", 9}, {"playSessionNum", 1}, {"gametime", Json::Date{0}}});
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(session.CreateSessionRequest("ping").At("reqID").AsInt());
    // An id of 0 would read as "nothing was sent".
    EXPECT_EQ(ids, (std::vector<int>{std::numeric_limits<int>::max() - 1, 1, 2}));
}

TEST(BackendRecordsTest, GameDataValuesDecodeByTheirType)
{
    const auto read = [](int type, Bytes bytes) {
        return GameDataBase::FromBSONResponse(
            Json::Object{{"keyId", "k"}, {"dataType", type}, {"data", bytes}, {"updatedAt", Json::Date{0}}});
    };
    // Numbers are little-endian: FE FF is 0xFFFE, or -2 as a signed 16-bit value, and 00 01 00 00
    // is 256. Type 8 takes two bytes and prints as a character. Encoding must give back the same
    // bytes in each case.
    const std::tuple<int, Bytes, const char*> cases[] = {
        {3, {'{', '}'}, "[GameDataString name=k] = {}"},
        {6, {1, 2, 3}, "[GameDataBinary name=k] = [Binary length=3]"},
        {7, {1}, "[GameDataBoolean name=k] = True"},
        {8, {0x41, 0}, "[GameDataInt8 name=k] = A"},
        {9, {0xFE, 0xFF}, "[GameDataInt16 name=k] = -2"},
        {10, {0, 1, 0, 0}, "[GameDataInt32 name=k] = 256"},
        {12, {0, 0, 0xC0, 0x3F}, "[GameDataFloat name=k] = 1.5"},
    };
    for (const auto& [type, bytes, text] : cases)
    {
        EXPECT_EQ(read(type, bytes)->ToString(), text);
        EXPECT_EQ(read(type, bytes)->BinaryEncode(), bytes);
    }
    EXPECT_THROW(read(11, Bytes(8)), FormatError);
    EXPECT_THROW(read(13, Bytes(7)), FormatError);
}

TEST(BackendRecordsTest, AnActionSetsFirstActionOnAnItemCounts)
{
    const auto action = [](const char* operation, const char* item, const char* amount) {
        return Ambervault::Action{.operation = operation, .operand1 = item, .operand2 = amount};
    };
    // The first action on A takes 500, and the later 100 is ignored, not added up to -400. The
    // lower-case "subtract" is not recognised as a subtraction, so B changes by +2.
    const ActionSetData data(ActionSet{
        .name = "GEAR.Upgrade.3",
        .actions = {action("SUBTRACT", "A", "500"), action("ADD", "A", "100"), action("subtract", "B", "2")}});
    // The name is split at its dots: the first part is the prefix and the rest, in order, are the
    // identifiers.
    EXPECT_EQ(data.Prefix, "GEAR");
    EXPECT_EQ(data.Identifiers, (std::vector<std::string>{"Upgrade", "3"}));
    EXPECT_EQ(data.ItemChanges.at("A"), -500);
    EXPECT_EQ(data.ItemChanges.at("B"), 2);
}

} // namespace
} // namespace glimmets
