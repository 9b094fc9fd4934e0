// What the listener's HTTP and WebSocket connections share: the names of the network library's parts, what a
// connection may hold and for how long, and the writing of a whole reply.
#pragma once

#include "server/http/Listener.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace server
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using namespace asio::experimental::awaitable_operators;
using asio::ip::tcp;
using RawRequest = http::request<http::string_body>;

constexpr std::chrono::seconds IdleLimit{120};
constexpr std::chrono::seconds DrainLimit{2};
/// What is read away, at most, of what a client still sends after its request has been refused unread: enough that
/// a client that reads its answer only once it has sent a body a little past the bound still gets it.
constexpr size_t ReadAwayBytes = 256 << 10;
/// The receive buffer of a connection that is read away, which its peer cannot grow.
constexpr int ReadAwayRoom = 64 << 10;
constexpr size_t ReadChunkBytes = 16384;
/// What is read of a body at a time, each read parsed in a turn of its own: large enough that a save of megabytes takes
/// only a few dozen turns.
constexpr size_t BodyReadBytes = 64 << 10;
/// What a player's connection holds of its own, beside its buffers, request and reply: its stream, its place in the
/// line and the state of the work under way on it. An HTTP connection holds this beside its read buffer; a WebSocket
/// holds it all in one, its frame buffers included, while it waits for a message. Both count against the player's
/// shares, as players may hold as many connections as the descriptors allow and a crowd that only holds them open
/// would otherwise hold far more than it is counted for. Strangers' connections are few (`strangerConnections`), so
/// what theirs hold of their own is bounded with their number.
constexpr size_t ConnectionBytes = 8 << 10;
constexpr size_t SocketBytes = 20 << 10;
/// What a TLS stream holds of its own beside them while it waits, for as long as it lives: four buffers of a record
/// each (68 kB in all), two that the stream keeps between the socket and the TLS library and two that the library's
/// pair of ends keeps; the buffer in which the stream gathers the pieces of a write into one record, which keeps the
/// size of the largest that it has gathered, up to 16 kB; and the library's state of the connection, its keys,
/// ciphers and session, about 18 kB as the allocator hands it out, counted with a little room. The library's own
/// record buffers are given back while nothing is read or written (`SSL_MODE_RELEASE_BUFFERS`), so they are not
/// counted.
constexpr size_t TlsBytes = (68 + 16 + 20) << 10;

/// What a player's stream holds of its own beside the connection's state: only a TLS stream holds much
/// (`TlsStream`).
template <class Stream>
inline constexpr size_t StreamBytes = 0;
/// What the system may take in on a WebSocket ahead of the server. A socket whose frames come faster than their pace
/// is read no further until they are due, and then its peer may have no more than this waiting on the way.
constexpr int SocketReceiveBytes = 64 << 10;

inline awaitable<void> Wait(std::chrono::milliseconds time)
{
    asio::steady_timer timer(co_await asio::this_coro::executor, time);
    co_await timer.async_wait(use_awaitable);
}

template <class Stream, class Body>
awaitable<void> Write(Stream& stream, http::response<Body> raw, const std::string& contentType, bool keepAlive)
{
    raw.set(http::field::content_type, contentType);
    raw.keep_alive(keepAlive);
    raw.prepare_payload();
    beast::get_lowest_layer(stream).expires_after(IdleLimit);
    co_await http::async_write(stream, raw, use_awaitable);
}

/// A shared body is sent from where it is, and kept alive until it has left.
template <class Stream>
awaitable<void> Write(Stream& stream, HttpResponse response, bool keepAlive)
{
    const auto status = static_cast<http::status>(response.status);
    if (!response.sharedBody)
        co_return co_await Write(stream, http::response<http::string_body>(status, 11, std::move(response.body)),
                                 response.contentType, keepAlive);
    const boost::span<const char> shared(response.sharedBody->data(), response.sharedBody->size());
    co_await Write(stream, http::response<http::span_body<const char>>(status, 11, shared), response.contentType,
                   keepAlive);
}

/// Answers a request that cannot be read.
template <class Stream>
awaitable<void> RejectUnreadable(Stream& stream, beast::error_code cause)
{
    HttpResponse response{.status = 400, .body = R"({"errorCode":"BadRequest","errorMessage":"Malformed HTTP"})"};
    if (cause == http::error::body_limit)
        response = {.status = 413, .body = R"({"errorCode":"TooLarge","errorMessage":"The body is too large"})"};
    if (cause == asio::error::no_buffer_space)
        response = {.status = 503,
                    .body = R"({"errorCode":"Busy","errorMessage":"Too much is pending from this address"})"};
    co_await Write(stream, std::move(response), false);
}

/// Ends in the middle of a reply: on a connection that just closes, HTTP clients quietly repeat the request.
template <class Stream>
awaitable<void> BreakOff(Stream& stream)
{
    constexpr std::string_view unfinished = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n";
    co_await asio::async_write(stream, asio::buffer(unfinished), use_awaitable);
}

} // namespace server
