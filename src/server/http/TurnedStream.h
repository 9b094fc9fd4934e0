// What a TLS stream reads from and writes to: the connection's TCP stream, whose reads, while the handshake is under
// way, hand what has come to the TLS library only in the connection's turn. Each step of a handshake, above all the
// first, on which the server signs with its key (about a millisecond for RSA), is then done in its address's turn and
// counted as its address's work, so that a crowd that only opens connections waits behind its own handshakes while
// everyone else goes first.
#pragma once

#include "server/http/WorkScheduler.h"

namespace server
{

class TurnedStream
{
public:
    using executor_type = beast::tcp_stream::executor_type;
    using next_layer_type = beast::tcp_stream;
    using lowest_layer_type = tcp::socket;

    TurnedStream(beast::tcp_stream stream, WorkScheduler& scheduler, AddressKey address)
        : stream(std::move(stream)), scheduler(&scheduler), address(std::move(address))
    {
    }

    executor_type get_executor() noexcept { return stream.get_executor(); }
    next_layer_type& next_layer() noexcept { return stream; }
    lowest_layer_type& lowest_layer() noexcept { return stream.socket(); }

    /// From now on, as the handshake is over, what is read is handed on at once.
    void EndTurns() { isTurned = false; }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token)
    {
        return asio::async_initiate<Token, void(beast::error_code, size_t)>(
            [this](auto handler, const Buffers& buffers) {
                if (!isTurned)
                    return stream.async_read_some(buffers, std::move(handler));
                using Handler = decltype(handler);
                stream.async_read_some(
                    buffers, [scheduler = scheduler, address = address,
                              handler = std::move(handler)](beast::error_code error, size_t bytes) mutable {
                        // The work that waits in line must be copyable, and the TLS library's handler is not.
                        auto held = std::make_shared<Handler>(std::move(handler));
                        scheduler->Handshake(address, [held, error, bytes] { std::move (*held)(error, bytes); });
                    });
            },
            token, buffers);
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token)
    {
        return stream.async_write_some(buffers, std::forward<Token>(token));
    }

    template <class Buffers>
    size_t read_some(const Buffers& buffers, beast::error_code& error)
    {
        return stream.read_some(buffers, error);
    }

    template <class Buffers>
    size_t write_some(const Buffers& buffers, beast::error_code& error)
    {
        return stream.write_some(buffers, error);
    }

private:
    beast::tcp_stream stream;
    WorkScheduler* scheduler;
    AddressKey address;
    bool isTurned = true;
};

/// A WebSocket over TLS ends its TCP connection as it would without the turns.
template <class Handler>
void async_teardown(beast::role_type role, TurnedStream& stream, Handler&& handler)
{
    using beast::websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

using TlsStream = beast::ssl_stream<TurnedStream>;
template <>
inline constexpr size_t StreamBytes<TlsStream> = TlsBytes;

} // namespace server
