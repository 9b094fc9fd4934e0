// The listener at work: it accepts connections, reads their HTTP requests and hands them to the application in
// their turns, and upgrades WebSockets. Accepting lives in Accepting.cpp, HTTP in HttpConnection.cpp.
#pragma once

#include "server/http/ConnectionShares.h"
#include "server/http/Listener.h"
#include "server/http/TurnedStream.h"

#include <thread>

namespace server
{

class Listener::Impl
{
public:
    Impl(const ListenOptions& options, Application& application);

    void Start();

    void Stop();

    std::string_view Scheme() const { return tls ? "https" : "http"; }
    const tcp::endpoint& Endpoint() const { return endpoint; }

private:
    /// The allocator keeps what this thread frees for its next needs, so what a crowd of unread sockets or replies
    /// held would stay with the process long after they have gone. Once connections have let go of a few megabytes,
    /// what lies free is given back to the system.
    awaitable<void> GiveBack();
    awaitable<void> Tick();

    awaitable<void> Accept();

    /// Every connection begins as a stranger's.
    awaitable<void> Open(beast::tcp_stream stream, ConnectionShares::Visitor visitor, AddressKey address);

    /// The handshake is done in the address's turns, as a request is (`TurnedStream`).
    awaitable<void> ServeTls(beast::tcp_stream plain, ConnectionShares::Visitor visitor, AddressKey address);

    /// What an HTTP connection holds of its own beside its request and reply: its read buffer, and for a player its
    /// state (`ConnectionBytes`) and its stream's (`TlsBytes` over TLS).
    template <class Stream>
    static size_t OwnOf(const ConnectionShares::Visitor& visitor, const beast::flat_buffer& buffer)
    {
        return buffer.capacity() + (visitor.IsStranger() ? 0 : ConnectionBytes + StreamBytes<Stream>);
    }

    std::chrono::milliseconds IdleLimitOf(const ConnectionShares::Visitor& visitor) const
    {
        return visitor.IsStranger() ? options.strangerTimeLimit : IdleLimit;
    }

    /// How far a request has come: when it began, and the bytes that have come of it.
    struct Arrival
    {
        std::chrono::steady_clock::time_point began;
        size_t bytes = 0;
    };

    /// The moment by which more of the request must have come, at most `limit`: each byte earns it a little more time
    /// past its grace, so that a request slower than the slowest rate runs out of it.
    std::chrono::steady_clock::time_point DeadlineOf(const Arrival& arrival,
                                                     std::chrono::steady_clock::time_point limit) const
    {
        if (options.slowestRequestRate == 0)
            return limit;
        const auto earned = std::chrono::milliseconds(arrival.bytes * 1000 / options.slowestRequestRate);
        return std::min(limit, arrival.began + options.requestGrace + earned);
    }

    /// Reads a request's head, which must come within the head limit and no slower than the slowest rate.
    template <class Stream>
    awaitable<beast::error_code> ReadHead(Stream& stream, beast::flat_buffer& buffer,
                                          http::request_parser<http::string_body>& parser, Arrival& arrival);

    /// What a stranger's body will take counts from its head, as that much is set aside at once. What comes is parsed
    /// in the connection's turns, a read at a time, and a body in chunks is refused once what has come of it passes
    /// its route's bound by more than `MaxFramingBytes`: a chunk's extension, which is thrown away, or one that never
    /// ends, would otherwise have the server read without end before the chunks' sizes reach the bound.
    template <class Stream>
    awaitable<beast::error_code> ReadBody(Stream& stream, beast::flat_buffer& buffer,
                                          http::request_parser<http::string_body>& parser,
                                          ConnectionShares::Visitor& visitor, Arrival& arrival,
                                          const AddressKey& address, ServingOrder::Account account);

    /// After a refused request, what the client still sends is read away for a moment, or its system would answer
    /// the server's closing with a reset, and the client might never see the answer. But only a little, at most
    /// `ReadAwayBytes` for `DrainLimit`, each piece in the connection's turn: a client that goes on sending a body of
    /// gigabytes, or a player that sends a refused body back to back, would otherwise hold the thread. Past that, the
    /// connection is held unread until the client ends it or the time is up. It is read below TLS, as it is thrown
    /// away and the connection then closed.
    template <class Stream>
    awaitable<void> ReadAway(Stream& stream, const AddressKey& address, ServingOrder::Account account);

    /// The setting of the bound that a request which timed out while it arrived was late for.
    std::string_view LateBound(const Arrival& arrival, const http::request_parser<http::string_body>& parser,
                               const ConnectionShares::Visitor& visitor) const;

    /// Each route takes bodies up to its own bound, which the head names, so that a body that no player sends it
    /// costs nothing to refuse.
    beast::error_code LimitBody(http::request_parser<http::string_body>& parser) const;
    size_t MostBodyBytesOf(const http::request_parser<http::string_body>& parser) const;

    template <class Stream>
    awaitable<void> Serve(Stream stream, ConnectionShares::Visitor visitor, AddressKey address);

    template <class Stream>
    awaitable<void> ServeSocket(Stream stream, const RawRequest& raw, const HttpRequest& request,
                                ConnectionShares::Visitor& visitor, const AddressKey& address,
                                ServingOrder::Account account);

    using Upgraded = std::variant<std::unique_ptr<SocketHandler>, HttpResponse>;

    awaitable<Upgraded> Upgrade(const HttpRequest& request, std::shared_ptr<Socket> socket, const AddressKey& address,
                                ServingOrder::Account account);

    const ListenOptions options;
    Application& application;
    /// What is read away is thrown away, so every connection on the thread reads it into the same place.
    std::vector<char> drained = std::vector<char>(ReadChunkBytes);
    ConnectionShares shares;
    std::optional<asio::ssl::context> tls;
    /// Before the context, whose connections give their turns back as it ends them.
    WorkScheduler scheduler{context, options.handshakeShare, options.handshakeBurst};
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    tcp::endpoint endpoint;
    std::thread thread;
};

} // namespace server
