/*
 * Drives the HTTP client against a local stub server and checks what goes over the wire, which
 * callbacks run and how failures are reported. Send returns at once with a call whose work goes on
 * in the background; Await waits for that work and then takes the response. A status such as 404
 * is an ordinary response, while failures of the transfer itself arrive in the response's error.
 */
#include "engine/net/Http.h"
#include "engine/net/BackgroundWork.h"
#include "engine/net/Smtp.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/StubHttpServer.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{

using testing::HasSubstr;

class HttpTest : public EngineTest
{
protected:
    // Waits until no background work is left at all, not just this call, so a test that has
    // several calls under way waits for them together. The response is read only after that.
    static HttpResponse Await(const std::shared_ptr<HttpCall>& call)
    {
        EXPECT_TRUE(BackgroundWork::WaitUntilIdle());
        return call->Response();
    }

    StubHttpServer server;
};

TEST_F(HttpTest, SendsThePathAndHeadersAsWrittenAndPassesOnAnErrorStatus)
{
    server.Reply(404, "nope");
    // The double slash must not be collapsed, and the headers must keep the order given, Z before
    // A, instead of being sorted.
    const HttpResponse response = Await(Http::Send(
        {.url = server.Url() + "/v1//a", .method = "POST", .headers = {{"Z", "1"}, {"A", "2"}}, .body = "body"}));

    EXPECT_EQ(server.LastTarget(), "POST /v1//a");
    EXPECT_THAT(server.Requests().at(0), HasSubstr("Z: 1\r\nA: 2\r\n"));
    EXPECT_EQ(server.LastBody(), "body");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "nope");
    EXPECT_FALSE(response.error);
}

TEST_F(HttpTest, StreamsARangeAfterItsHead)
{
    server.Reply(206, "tail");
    std::string seen;
    const HttpResponse response = Await(Http::Send(
        {.url = server.Url(), .rangeStart = 10},
        {.onHead = [&](const HttpResponse& head) { seen += fmt::format("{}/{} ", head.status, head.contentLength); },
         .onData = [&](std::string_view piece) { seen += piece; }}));

    EXPECT_THAT(server.Requests().at(0), HasSubstr("Range: bytes=10-"));
    // The head arrives before the first data, with the length already known. Data handed to onData
    // is not collected as well, so the body below is empty.
    EXPECT_EQ(seen, "206/4 tail");
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpTest, AnAbortedRequestCompletesOnce)
{
    // Atomic, because the completion callback may run on another thread than the test.
    std::atomic<int> completions = 0;
    const auto call = Http::Send({.url = server.Url()}, {.onComplete = [&](const HttpResponse&) { ++completions; }});
    // The server has been given no reply, so the call is still under way when it is aborted.
    EXPECT_FALSE(BackgroundWork::IsIdle());
    call->Abort();
    EXPECT_EQ(Await(call).error.value().GetKind(), NetworkError::Kind::Aborted);
    // Aborting a finished call changes nothing; in particular it does not run onComplete a second
    // time.
    call->Abort();
    EXPECT_EQ(completions, 1);
}

TEST_F(HttpTest, ReportsEveryWayOfFailing)
{
    const auto silent = Http::Send({.url = server.Url(), .replyTimeout = std::chrono::milliseconds(20)});
    EXPECT_EQ(Await(silent).error.value().GetKind(), NetworkError::Kind::TimedOut);

    // Ten bytes are announced and three sent, so the end of the connection must count as a failure
    // and not as a short body.
    server.ReplyRaw("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\ncut");
    EXPECT_TRUE(Await(Http::Send({.url = server.Url()})).error);
    // In turn: a port where nothing listens, a scheme other than HTTP, and a header value whose
    // line break would start another header.
    EXPECT_TRUE(Await(Http::Send({.url = "http://127.0.0.1:1"})).error);
    EXPECT_TRUE(Await(Http::Send({.url = "file:///etc/passwd"})).error);
    EXPECT_TRUE(Await(Http::Send({.url = server.Url(), .headers = {{"A", "1\r\nB: 2"}}})).error);

    server.Reply(200, "data");
    // An exception thrown by a callback does not escape to the test; it ends the call, and its
    // text becomes the call's error.
    const auto refused =
        Http::Send({.url = server.Url()}, {.onData = [](std::string_view) { throw IoError("disk full"); }});
    EXPECT_STREQ(Await(refused).error.value().what(), "disk full");
}

// Twenty bundle downloads run side by side, and the time-out of each counts from its sending.
TEST_F(HttpTest, EveryRequestToOneHostGoesOutAtOnce)
{
    std::vector<std::shared_ptr<HttpCall>> calls;
    for (int i = 0; i < 20; ++i)
        calls.push_back(Http::Send({.url = fmt::format("{}/{}", server.Url(), i)}));
    // Nothing has been answered yet, so a client that limits its connections to one host would
    // stay below twenty here and the wait would run out.
    EXPECT_TRUE(Eventually([&] { return server.Requests().size() == calls.size(); })) << server.Requests().size();
    server.AnswerWaiting(200, "late");
    for (const auto& call : calls)
        EXPECT_EQ(Await(call).body, "late");
}

TEST(SmtpTest, RefusesBadAddressesAndReportsAnUnreachableServer)
{
    // Nothing listens on this port, so getting ArgumentError instead of NetworkError shows that
    // addresses are checked before connecting.
    EXPECT_THROW(Smtp::Send("127.0.0.1", 1, {.from = "a@b", .to = {"c@d\r\nBcc: e@f"}}), ArgumentError);
    EXPECT_THROW(Smtp::Send("127.0.0.1", 1, {.from = "a@b", .to = {"c@d"}}), NetworkError);
}

} // namespace
} // namespace engine
