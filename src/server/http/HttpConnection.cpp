#include "server/http/ListenerImpl.h"
#include "server/http/WebSocket.h"

namespace server
{
namespace
{

/// `address` is the connection's peer's, read once as it was accepted.
HttpRequest ToRequest(RawRequest& raw, std::string_view scheme, const AddressKey& address)
{
    HttpRequest request{.method = raw.method_string(), .body = std::move(raw.body())};
    request.SetTarget(raw.target());
    for (const auto& field : raw)
    {
        std::string name = field.name_string();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[name] = field.value();
    }
    request.origin = fmt::format("{}://{}", scheme, request.Header("host"));
    request.address = address;
    return request;
}

} // namespace

template <class Stream>
awaitable<beast::error_code> Listener::Impl::ReadHead(Stream& stream, beast::flat_buffer& buffer,
                                                      http::request_parser<http::string_body>& parser, Arrival& arrival)
{
    auto& connection = beast::get_lowest_layer(stream);
    const auto limit = arrival.began + options.headLimit;
    while (true)
    {
        beast::error_code error;
        if (buffer.size() > 0)
        {
            buffer.consume(parser.put(buffer.data(), error));
            if (error != http::error::need_more)
                co_return error;
            error = {};
        }
        connection.expires_at(DeadlineOf(arrival, limit));
        const size_t got =
            co_await stream.async_read_some(buffer.prepare(ReadChunkBytes), asio::redirect_error(use_awaitable, error));
        buffer.commit(got);
        arrival.bytes += got;
        if (error == asio::error::eof)
            co_return parser.got_some() ? http::error::partial_message : http::error::end_of_stream;
        if (error)
            co_return error;
    }
}

template <class Stream>
awaitable<beast::error_code> Listener::Impl::ReadBody(Stream& stream, beast::flat_buffer& buffer,
                                                      http::request_parser<http::string_body>& parser,
                                                      ConnectionShares::Visitor& visitor, Arrival& arrival,
                                                      const AddressKey& address, ServingOrder::Account account)
{
    auto& connection = beast::get_lowest_layer(stream);
    const auto limit = std::chrono::steady_clock::now() + IdleLimitOf(visitor);
    // What has come of the body on the wire, its chunks' sizes, extensions and line ends too.
    size_t came = buffer.size();
    const size_t most = MostBodyBytesOf(parser) + MaxFramingBytes;
    parser.eager(true);
    beast::error_code error;
    while (true)
    {
        // What the parser is about to set aside counts before it does: a body's first bytes make it reserve all that
        // its head declares, and what comes in chunks grows it by what waits in the buffer. Counted only afterwards,
        // a body refused for want of room would still hold its reservation, uncounted, while its answer leaves and
        // what follows is read away, and a crowd refused at once would hold far past all players' total.
        if (buffer.size() > 0)
        {
            const size_t parsed =
                std::max(size_t(parser.content_length().value_or(0)), parser.get().body().size() + buffer.size());
            if (!visitor.Hold(parsed + OwnOf<Stream>(visitor, buffer)))
                co_return asio::error::no_buffer_space;
            co_await scheduler.Run(address, account, [&] { buffer.consume(parser.put(buffer.data(), error)); });
        }
        if (error == http::error::need_more)
            error = {};
        if (error || parser.is_done())
            co_return error;
        if (came > most)
            co_return http::error::body_limit;
        // A body that keeps coming is read `BodyReadBytes` at a time; a peer that pauses in it is waited for in no
        // more than a head's buffer, as a crowd that holds many unfinished bodies would otherwise have the server keep
        // the larger buffer for each of them. What the read may fill counts before it is waited for.
        beast::error_code unknown;
        const bool coming = connection.socket().available(unknown) > 0;
        if (!coming && buffer.size() == 0 && buffer.capacity() > ReadChunkBytes)
            buffer.shrink_to_fit();
        const auto room = buffer.prepare(coming ? BodyReadBytes : ReadChunkBytes);
        const size_t body = std::max(size_t(parser.content_length().value_or(0)), parser.get().body().size());
        if (!visitor.Hold(body + OwnOf<Stream>(visitor, buffer)))
            co_return asio::error::no_buffer_space;
        connection.expires_at(DeadlineOf(arrival, limit));
        const size_t got = co_await stream.async_read_some(room, asio::redirect_error(use_awaitable, error));
        buffer.commit(got);
        arrival.bytes += got;
        came += got;
        if (error == asio::error::eof)
            co_return http::error::partial_message;
        if (error)
            co_return error;
    }
}

template <class Stream>
awaitable<void> Listener::Impl::ReadAway(Stream& stream, const AddressKey& address, ServingOrder::Account account)
{
    auto& socket = beast::get_lowest_layer(stream).socket();
    asio::steady_timer limit(context, DrainLimit);
    beast::error_code error;
    socket.non_blocking(true, error);
    // Nor does the system take in much more than is read: what waits there is thrown away with the connection.
    socket.set_option(tcp::socket::receive_buffer_size(ReadAwayRoom), error);
    // The answer is followed by the connection's end, which a client that is still sending sees as soon as it reads.
    socket.shutdown(tcp::socket::shutdown_send, error);
    error = {};
    size_t left = ReadAwayBytes;
    while (left > 0 && !error)
    {
        beast::error_code waitError, timeError;
        const auto ready =
            co_await (socket.async_wait(tcp::socket::wait_read, asio::redirect_error(use_awaitable, waitError)) ||
                      limit.async_wait(asio::redirect_error(use_awaitable, timeError)));
        if (ready.index() != 0 || waitError)
            co_return;
        size_t got = 0;
        co_await scheduler.Run(address, account, [&] {
            got = socket.read_some(asio::buffer(drained.data(), std::min(left, drained.size())), error);
        });
        if (error == asio::error::would_block)
            error = {};
        left -= got;
    }
    // Closed with what it still sends unread, the connection would be reset at once, and a client that has not yet
    // read its answer, as its turn to run has not come, would see only the reset. So it is held, read no further,
    // until the client ends it or the time is up; what it sends meanwhile only fills the little receive buffer.
    if (left == 0 && !error)
    {
        beast::error_code waitError, timeError;
        co_await (socket.async_wait(tcp::socket::wait_error, asio::redirect_error(use_awaitable, waitError)) ||
                  limit.async_wait(asio::redirect_error(use_awaitable, timeError)));
    }
}

std::string_view Listener::Impl::LateBound(const Arrival& arrival,
                                           const http::request_parser<http::string_body>& parser,
                                           const ConnectionShares::Visitor& visitor) const
{
    if (DeadlineOf(arrival, std::chrono::steady_clock::time_point::max()) <= std::chrono::steady_clock::now())
        return "slowestRequestRate";
    if (!parser.is_header_done())
        return "headLimit";
    return visitor.IsStranger() ? "strangerTimeLimit" : "idleLimit";
}

size_t Listener::Impl::MostBodyBytesOf(const http::request_parser<http::string_body>& parser) const
{
    HttpRequest head;
    head.SetTarget(parser.get().target());
    return std::min(MaxBodyBytes, application.MostBodyBytes(head.path));
}

beast::error_code Listener::Impl::LimitBody(http::request_parser<http::string_body>& parser) const
{
    const size_t most = MostBodyBytesOf(parser);
    if (parser.content_length().value_or(0) > most)
        return http::error::body_limit;
    parser.body_limit(most);
    return {};
}

template <class Stream>
awaitable<void> Listener::Impl::Serve(Stream stream, ConnectionShares::Visitor visitor, AddressKey address)
{
    // Whose requests wait for their turns: the address's, and the account's once one is served on it.
    ServingOrder::Account account;
    auto& connection = beast::get_lowest_layer(stream);
    visitor.SetClose([&connection] { connection.close(); });
    beast::flat_buffer buffer;
    for (bool keepAlive = true, isFirst = true; keepAlive; isFirst = false)
    {
        http::request_parser<http::string_body> parser;
        parser.body_limit(MaxBodyBytes);
        beast::error_code error;
        // A client may idle between its requests, but a request must come in good time once it has begun, and
        // on a new connection at once: a connection that is only held open takes a slot that others need. A
        // stranger's may idle only briefly.
        if (!isFirst && buffer.size() == 0)
        {
            visitor.SetActivity(ConnectionShares::Activity::Idle);
            connection.expires_after(IdleLimitOf(visitor));
            const size_t got = co_await stream.async_read_some(buffer.prepare(ReadChunkBytes),
                                                               asio::redirect_error(use_awaitable, error));
            buffer.commit(got);
            if (error)
                co_return;
        }
        visitor.SetActivity(ConnectionShares::Activity::Reading);
        Arrival arrival{.began = std::chrono::steady_clock::now(), .bytes = buffer.size()};
        error = co_await ReadHead(stream, buffer, parser, arrival);
        if (!error)
            error = LimitBody(parser);
        if (!error)
            error = co_await ReadBody(stream, buffer, parser, visitor, arrival, address, account);
        if (error == beast::error::timeout)
        {
            visitor.Bit(LateBound(arrival, parser, visitor), BoundBite::Outcome::Cut);
            co_return;
        }
        if (error == http::error::body_limit)
            visitor.Bit("bodyBytes", BoundBite::Outcome::Refused);
        if (error && parser.got_some())
        {
            co_await RejectUnreadable(stream, error);
            co_await ReadAway(stream, address, account);
        }
        if (error)
            co_return;

        Answer answer;
        // Whether the player fitted in its share of connections, once the request has shown whose it is.
        std::optional<bool> welcomed;
        {
            RawRequest raw = parser.release();
            const HttpRequest request = ToRequest(raw, Scheme(), address);
            if (websocket::is_upgrade(raw))
            {
                // A WebSocket reads into buffers of its own, so this one would only be held for nothing.
                buffer.clear();
                buffer.shrink_to_fit();
                co_return co_await ServeSocket(std::move(stream), raw, request, visitor, address, account);
            }
            // The request is done with as its reply takes its place.
            const Listener::ReplyRoom room = [&](std::optional<int64_t> player, size_t bytes) {
                if (player)
                {
                    welcomed = visitor.LogIn(*player);
                    account = *player;
                }
                return visitor.Hold(OwnOf<Stream>(visitor, buffer) + bytes);
            };
            co_await scheduler.Run(address, account, [&] { answer = application.Serve(request, room); });
            keepAlive = raw.keep_alive();
        }
        // A connection past its player's share ends with this reply.
        if (answer.response && answer.response->player && !welcomed)
        {
            welcomed = visitor.LogIn(*answer.response->player);
            account = *answer.response->player;
        }
        if (welcomed == false)
            keepAlive = false;
        visitor.SetActivity(ConnectionShares::Activity::Replying);
        // A body shared by many replies is held once, wherever it is. A player's connection whose own state no
        // longer fits in its shares, as its request was refused for want of room, ends with its reply.
        if (!visitor.Hold(OwnOf<Stream>(visitor, buffer) +
                          (answer.response && !answer.response->sharedBody ? answer.response->body.size() : 0)) &&
            !visitor.IsStranger())
            keepAlive = false;
        if (answer.delay.count() > 0)
            co_await Wait(answer.delay);
        if (!answer.response)
            co_return co_await BreakOff(stream);
        co_await Write(stream, std::move(*answer.response), keepAlive);
        visitor.Hold(OwnOf<Stream>(visitor, buffer));
    }
}

template <class Stream>
awaitable<void> Listener::Impl::ServeSocket(Stream stream, const RawRequest& raw, const HttpRequest& request,
                                            ConnectionShares::Visitor& visitor, const AddressKey& address,
                                            ServingOrder::Account account)
{
    const auto socket = std::make_shared<WebSocket<Stream>>(std::move(stream), options.outboxBytes,
                                                            options.strangerTimeLimit, scheduler, address, account);
    visitor.SetClose([socket = socket.get()] { socket->CloseAtOnce(); });
    auto outcome = co_await Upgrade(request, socket, address, account);
    if (auto* refusal = std::get_if<HttpResponse>(&outcome))
        co_await socket->Refuse(std::move(*refusal));
    else
        co_await socket->Run(raw, *std::get<0>(outcome), visitor);
    visitor.SetClose(nullptr);
}

awaitable<Listener::Impl::Upgraded> Listener::Impl::Upgrade(const HttpRequest& request, std::shared_ptr<Socket> socket,
                                                            const AddressKey& address, ServingOrder::Account account)
{
    Upgraded outcome;
    co_await scheduler.Run(address, account, [&] { outcome = application.Upgrade(request, std::move(socket)); });
    co_return outcome;
}

// Connections are served over plain TCP and over TLS.
template awaitable<void> Listener::Impl::Serve(beast::tcp_stream, ConnectionShares::Visitor, AddressKey);
template awaitable<void> Listener::Impl::Serve(TlsStream, ConnectionShares::Visitor, AddressKey);

} // namespace server
