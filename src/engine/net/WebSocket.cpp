/*
 * Runs a client connection on an io_context whose one thread does the network work and calls the
 * handlers. Open starts the Run coroutine, which connects, reads until the stream throws, and then
 * reports the end of the attempt. Outgoing frames are posted to that thread, queue in the outbox
 * and are written by a second coroutine that starts once the handshake is done. Callers share only
 * the atomic state with it, so the rest needs no lock.
 */
#include "engine/net/WebSocket.h"

#include "engine/net/BackgroundWork.h"
#include "engine/net/Curl.h"
#include "engine/net/Http.h"
#include "engine/platform/FatalSignals.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <thread>

namespace engine
{
namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::use_awaitable;
using Task = asio::awaitable<void>;
using PlainStream = beast::websocket::stream<beast::tcp_stream>;
using SecureStream = beast::websocket::stream<asio::ssl::stream<beast::tcp_stream>>;

constexpr std::chrono::seconds ConnectTimeout(15);

struct Address
{
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

// CURLU_NON_SUPPORT_SCHEME lets curl split the address even where it cannot speak the ws schemes
// itself. A secure address with path "/chat", query "a=1" and no port gives port "443" and target
// "/chat?a=1".
Address ParseAddress(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    const bool secure = url.starts_with("wss://");
    if ((!secure && !url.starts_with("ws://")) ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        throw ArgumentError(fmt::format("'{}' is not a WebSocket address", url));

    const auto part = [&](CURLUPart which, const char* fallback) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
        return std::string(text ? text : fallback);
    };
    const std::string query = part(CURLUPART_QUERY, "");
    return {secure, part(CURLUPART_HOST, ""), part(CURLUPART_PORT, secure ? "443" : "80"),
            part(CURLUPART_PATH, "/") + (query.empty() ? "" : "?" + query)};
}

// Args is deduced from the handler alone, since type_identity_t keeps the arguments out of
// deduction. An empty handler is skipped.
template <class... Args>
void Raise(const std::function<void(Args...)>& handler, std::type_identity_t<Args>... arguments)
{
    if (handler)
        Guarded([&] { handler(arguments...); });
}

} // namespace

// Everything but `state` belongs to the connection's thread.
class WebSocket::Connection
{
public:
    enum class FrameKind
    {
        Text,
        Binary,
        Close
    };

    Connection(const std::string& url, Handlers handlers)
        : address(ParseAddress(url)), handlers(std::move(handlers)), thread([this] {
              const FatalSignals::ThreadStack reportStack;
              context.run();
          })
    {
    }

    // Stopping abandons the work still queued, unwritten frames included, and the join makes sure
    // that no handler runs afterwards. A thread cannot join itself, so this must not run on the
    // connection's own thread.
    ~Connection()
    {
        context.stop();
        thread.join();
    }

    void Open()
    {
        const State current = state;
        if (current != State::None && current != State::Closed)
            return;
        // Set before the coroutine starts, so that a frame sent right after Open finds Connecting
        // and is queued instead of dropped.
        state = State::Connecting;
        asio::co_spawn(context, Run(std::make_shared<BackgroundWork>()), asio::detached);
    }

    // The state is checked when the frame reaches the connection's thread, not when the caller
    // sends it. A Close goes through the same queue, so it takes its turn behind earlier frames,
    // even those still waiting for the handshake.
    void Send(FrameKind kind, std::string data)
    {
        asio::post(context, [this, frame = Frame{kind, std::move(data), std::make_shared<BackgroundWork>()}] {
            if (state != State::Connecting && state != State::Open)
                return;
            outbox.push_back(frame);
            outboxSignal.cancel();
        });
    }

    std::atomic<State> state = State::None;

private:
    struct Frame
    {
        FrameKind kind;
        std::string data;
        std::shared_ptr<BackgroundWork> work;
    };

    Task Run(std::shared_ptr<BackgroundWork> connecting)
    {
        try
        {
            if (address.secure)
                co_await Converse(MakeSecureStream(), connecting);
            else
                co_await Converse(std::make_shared<PlainStream>(context), connecting);
        }
        catch (const boost::system::system_error& error)
        {
            // An orderly close arrives as error::closed. Neither that nor a failure after this
            // side began closing reaches the error handler.
            if (error.code() != beast::websocket::error::closed && state != State::Closing)
                Raise(handlers.error, error.code().message());
        }
        // The new number ends the old attempt's writer, which the cancel wakes if it is waiting.
        // The state turns to Closed before the handler runs, so that the handler can call Open
        // again.
        ++attempt;
        outbox.clear();
        outboxSignal.cancel();
        state = State::Closed;
        Raise(handlers.closed);
    }

    std::shared_ptr<SecureStream> MakeSecureStream()
    {
        asio::ssl::context tls(asio::ssl::context::tls_client);
        if (const auto authority = Http::TrustedAuthority(); !authority.empty())
            tls.load_verify_file(authority);
        else
            tls.set_default_verify_paths();
        tls.set_verify_mode(asio::ssl::verify_peer);

        auto stream = std::make_shared<SecureStream>(context, tls);
        // Verifying the peer checks only the certificate's chain; this callback also ties the
        // certificate to the host asked for. The name set next is sent in the handshake, so that a
        // server with several hosts can choose which certificate to present.
        stream->next_layer().set_verify_callback(asio::ssl::host_name_verification(address.host));
        SSL_set_tlsext_host_name(stream->next_layer().native_handle(), address.host.c_str());
        return stream;
    }

    template <class Stream>
    Task Connect(Stream& stream)
    {
        asio::ip::tcp::resolver resolver(context);
        const auto endpoints = co_await resolver.async_resolve(address.host, address.port, use_awaitable);
        auto& transport = beast::get_lowest_layer(stream);
        // One limit of 15 seconds spans both the TCP connection and the TLS handshake, as it is
        // not renewed between them.
        transport.expires_after(ConnectTimeout);
        co_await transport.async_connect(endpoints, use_awaitable);
        transport.socket().set_option(asio::ip::tcp::no_delay(true));
        if constexpr (std::is_same_v<Stream, SecureStream>)
            co_await stream.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);

        // The WebSocket layer's own timeouts take over from here; the transport's deadline would
        // otherwise still cut off an open connection.
        transport.expires_never();
        stream.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::client));
        stream.read_message_max(MaxFrameSize);
        const std::string host = address.host + ":" + address.port;
        co_await stream.async_handshake(host, address.target, use_awaitable);
    }

    // Ends only by throwing: a clean close is an error code too.
    template <class Stream>
    Task Converse(std::shared_ptr<Stream> stream, std::shared_ptr<BackgroundWork>& connecting)
    {
        co_await Connect(*stream);
        state = State::Open;
        asio::co_spawn(context, WriteFrames(stream, attempt), asio::detached);
        Raise(handlers.opened);
        connecting.reset();

        for (beast::flat_buffer buffer;; buffer.clear())
        {
            co_await stream->async_read(buffer, use_awaitable);
            Raise(stream->got_text() ? handlers.text : handlers.binary, beast::buffers_to_string(buffer.data()));
        }
    }

    // A failed write ends this quietly; the reader meets the same failure and reports it.
    template <class Stream>
    Task WriteFrames(std::shared_ptr<Stream> stream, int ownAttempt)
    {
        while (attempt == ownAttempt)
        {
            if (outbox.empty())
            {
                boost::system::error_code woken;
                // Being woken by a cancel counts as an error, which redirect_error keeps from
                // being thrown. No wake-up is lost, because nothing else runs on this thread
                // between the check of the outbox and the wait.
                co_await outboxSignal.async_wait(asio::redirect_error(use_awaitable, woken));
                continue;
            }
            const Frame frame = std::move(outbox.front());
            outbox.pop_front();
            if (frame.kind == FrameKind::Close)
            {
                // Frames queued behind the Close are not written; Run clears them once the reader
                // has ended.
                state = State::Closing;
                co_return co_await stream->async_close(beast::websocket::close_code::normal, use_awaitable);
            }
            stream->binary(frame.kind == FrameKind::Binary);
            co_await stream->async_write(asio::buffer(frame.data), use_awaitable);
        }
    }

    const Address address;
    const Handlers handlers;
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // Never expires; cancelling it wakes the writer.
    asio::steady_timer outboxSignal{context, asio::steady_timer::time_point::max()};
    std::deque<Frame> outbox;
    int attempt = 0;
    // Declared last, so that the members its loop uses are built before it starts.
    std::thread thread;
};

WebSocket::WebSocket(const std::string& url, Handlers handlers)
    : connection(std::make_unique<Connection>(url, std::move(handlers)))
{
}

WebSocket::~WebSocket() = default;

WebSocket::State WebSocket::GetState() const
{
    return connection->state;
}

void WebSocket::Open()
{
    connection->Open();
}

void WebSocket::Close()
{
    connection->Send(Connection::FrameKind::Close, {});
}

void WebSocket::SendText(std::string text)
{
    connection->Send(Connection::FrameKind::Text, std::move(text));
}

void WebSocket::SendBinary(std::string bytes)
{
    connection->Send(Connection::FrameKind::Binary, std::move(bytes));
}

} // namespace engine
