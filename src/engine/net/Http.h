// The asynchronous HTTP client. Headers keep their order, paths go out as written, certificates are validated, and
// every request completes exactly once, also when aborted, and never inside the call that sends it. A request goes
// out at once, on a new connection when no open one is free: none waits unsent behind others to the same host.
#pragma once

#include "engine/net/NetworkError.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine
{

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::optional<std::string> body;
    // Above 0, asks for the bytes from this offset on. A server that honours it answers 206.
    std::int64_t rangeStart = 0;
    // Limits the wait for the reply's head only; the body may take as long as it needs.
    std::optional<std::chrono::milliseconds> replyTimeout;
};

struct HttpResponse
{
    // 0 when no reply came.
    int status = 0;
    // -1 when the server did not say.
    std::int64_t contentLength = -1;
    // Empty when the body was streamed.
    std::string body;
    // Set when no complete reply came. An error status is a reply like any other.
    std::optional<NetworkError> error;
};

// All three are optional and run on the network thread, one at a time. One of the first two that throws fails the
// request with its message.
struct HttpHandlers
{
    std::function<void(const HttpResponse&)> onComplete;
    // The status and content length are known; called once, before any data.
    std::function<void(const HttpResponse&)> onHead;
    // Takes the body piece by piece in place of HttpResponse::body.
    std::function<void(std::string_view)> onData;
};

// A request that was sent. Dropping it does not abort the request. It can be polled in place of giving handlers.
class HttpCall
{
public:
    // From any thread. Does nothing once the request is complete.
    void Abort();
    bool IsDone() const { return done; }
    // Throws InvalidOperationError until IsDone.
    const HttpResponse& Response() const;

private:
    friend class HttpTransfer;

    std::atomic<bool> aborted = false;
    std::atomic<bool> done = false;
    HttpResponse response;
};

namespace Http
{

// The most that a reply collected in memory may hold.
constexpr std::size_t MaxBodySize = 64 * 1024 * 1024;

std::shared_ptr<HttpCall> Send(HttpRequest request, HttpHandlers handlers = {});

// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

// A PEM file to trust in place of the system's authorities, for a private server. Also holds for WebSockets.
void SetTrustedAuthority(std::filesystem::path file);
std::filesystem::path TrustedAuthority();

} // namespace Http
} // namespace engine
