#include "server/http/Listener.h"

#include "engine/core/Errors.h"
#include "server/http/AddressKey.h"
#include "server/http/ConnectionShares.h"
#include "server/http/ServingOrder.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <malloc.h>
#include <netinet/tcp.h>
#include <span>
#include <sys/resource.h>
#include <thread>

namespace server
{
namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using RawRequest = http::request<http::string_body>;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::chrono::seconds IdleLimit{120};
constexpr std::chrono::seconds DrainLimit{2};
constexpr std::chrono::milliseconds AcceptRetryWait{50};
constexpr size_t ReadChunkBytes = 16384;
constexpr size_t DrainChunkBytes = 256 << 10;
/// What a player's connection holds of its own, beside its buffers, request and reply: its stream, its place in the
/// line and the state of the work under way on it. An HTTP connection holds this beside its read buffer; a WebSocket
/// holds it all in one, its frame buffers included, while it waits for a message. Both count against the player's
/// shares, as players may hold as many connections as the descriptors allow and a crowd that only holds them open
/// would otherwise hold far more than it is counted for. Strangers' connections are few (`strangerConnections`), so
/// what theirs hold of their own is bounded with their number.
constexpr size_t ConnectionBytes = 8 << 10;
constexpr size_t SocketBytes = 20 << 10;
/// What a TLS stream holds of its own beside them while it waits: four buffers of a record each (17 kB), two that the
/// stream keeps between the socket and the TLS library and two that the library's pair of ends keeps, for as long as
/// it lives, and its session. The library's own record buffers are given back while nothing is read or written
/// (`SSL_MODE_RELEASE_BUFFERS`), so they are not counted.
constexpr size_t TlsBytes = 68 << 10;

/// What a player's stream holds of its own beside the connection's state: only a TLS stream holds much.
template <class Stream>
constexpr size_t StreamBytes = 0;
template <>
constexpr size_t StreamBytes<TlsStream> = TlsBytes;
/// What the system may take in on a WebSocket ahead of the server. A socket whose frames come faster than their pace
/// is read no further until they are due, and then its peer may have no more than this waiting on the way.
constexpr int SocketReceiveBytes = 64 << 10;
/// Linux allows no more descriptors than this by default, whatever the hard limit says.
constexpr rlim_t MostDescriptors = rlim_t{1} << 20;
constexpr size_t UsualDescriptors = 1024;
/// How often, and past how much that connections have let go of, the allocator is asked to give memory back.
constexpr std::chrono::seconds GiveBackEvery{1};
constexpr size_t GiveBackBytes = 4 << 20;

/// Lets the process open as many descriptors as the system allows it, and answers how many that is.
size_t RaiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return UsualDescriptors;
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? std::max(limit.rlim_cur, MostDescriptors) : limit.rlim_max;
    if (raised.rlim_cur != limit.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &raised) == 0)
        limit = raised;
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<size_t>::max() : size_t(limit.rlim_cur);
}

/// Otherwise the system takes in a whole reply at once, up to megabytes, however little of it the peer reads.
void LimitUnsent(tcp::socket& socket, size_t bytes)
{
    const int limit = int(std::min<size_t>(bytes, std::numeric_limits<int>::max()));
    ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &limit, sizeof limit);
}

ConnectionShares::Limits StrangerLimits(const ListenOptions& options)
{
    const size_t allowed = RaiseDescriptorLimit();
    const size_t descriptors = options.descriptors == 0 ? allowed : std::min(options.descriptors, allowed);
    return {.connections = std::min(options.strangerConnections, descriptors / 2),
            .bytes = options.strangerBytes,
            .bytesPerAddress = options.strangerBytesPerAddress,
            .connectionsPerAddress = options.connectionsPerAddress,
            .playerConnectionsPerAccount = options.playerConnectionsPerAccount,
            .playerBytesPerAccount = options.playerBytesPerAccount,
            .playerBytesPerAddress = options.playerBytesPerAddress,
            .playerBytes = options.playerBytes,
            .allConnections =
                descriptors > 2 * options.spareDescriptors ? descriptors - options.spareDescriptors : descriptors / 2,
            .networks = options.networks};
}

awaitable<void> Wait(std::chrono::milliseconds time)
{
    asio::steady_timer timer(co_await asio::this_coro::executor, time);
    co_await timer.async_wait(use_awaitable);
}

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

/// Answers a request that cannot be read. What the client still sends is read away into `drain`, or it would see a
/// reset in place of the answer.
template <class Stream>
awaitable<void> RejectUnreadable(Stream& stream, beast::error_code cause, std::span<char> drain)
{
    HttpResponse response{.status = 400, .body = R"({"errorCode":"BadRequest","errorMessage":"Malformed HTTP"})"};
    if (cause == http::error::body_limit)
        response = {.status = 413, .body = R"({"errorCode":"TooLarge","errorMessage":"The body is too large"})"};
    if (cause == asio::error::no_buffer_space)
        response = {.status = 503,
                    .body = R"({"errorCode":"Busy","errorMessage":"Too much is pending from this address"})"};
    co_await Write(stream, std::move(response), false);

    beast::get_lowest_layer(stream).expires_after(DrainLimit);
    for (beast::error_code error; !error;)
        co_await stream.async_read_some(asio::buffer(drain), asio::redirect_error(use_awaitable, error));
}

/// Ends in the middle of a reply: on a connection that just closes, HTTP clients quietly repeat the request.
template <class Stream>
awaitable<void> BreakOff(Stream& stream)
{
    constexpr std::string_view unfinished = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n";
    co_await asio::async_write(stream, asio::buffer(unfinished), use_awaitable);
}

/// Does the work of the requests and messages that have come in on the thread, one at a time, in the order that
/// `ServingOrder` gives. Work that comes to a thread that has been free for a moment is done at once. Otherwise it
/// waits in line, and the line is worked through in a handler of its own, after what else has come in has been read and
/// put in line too, so that a player who has just asked is weighed against those who have asked all along; and for a
/// short while at a time, so that what comes in meanwhile is weighed soon.
class WorkScheduler
{
public:
    using Clock = std::chrono::steady_clock;

    explicit WorkScheduler(asio::io_context& context) : context(context) {}

    /// Does `work`, which must not wait, in its turn; throws what it threw.
    awaitable<void> Run(const AddressKey& address, ServingOrder::Account account, std::function<void()> work)
    {
        const auto now = Clock::now();
        const bool isQuiet = !order.IsBusy() && order.Waiting() == 0 && now - lastEnded > QuietGap;
        asio::steady_timer done(context, asio::steady_timer::time_point::max());
        bool isDone = false;
        std::exception_ptr failure;
        const ServingOrder::Whose whose{address.Text(), account};
        const uint64_t ticket = order.Queue(whose.address, account, [&] {
            running = &whose;
            try
            {
                work();
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            running = nullptr;
            runningShared.reset();
            isDone = true;
            done.cancel();
        });
        // Should the wait end otherwise, as the server stops, the place in line is given up.
        const Leave leave{[&] {
            if (!isDone)
                order.Cancel(ticket);
        }};
        if (isQuiet && !isStopped)
            TakeTurn(now);
        else
            Schedule();
        beast::error_code ignored;
        while (!isDone)
            co_await done.async_wait(asio::redirect_error(use_awaitable, ignored));
        if (failure)
            std::rethrow_exception(failure);
    }

    /// Whose work holds the thread, for what it sends; none outside a turn.
    std::shared_ptr<const ServingOrder::Whose> Running()
    {
        if (running && !runningShared)
            runningShared = std::make_shared<const ServingOrder::Whose>(*running);
        return runningShared;
    }

    /// Time spent since `began` on what that work caused counts as its own.
    void Charge(const std::shared_ptr<const ServingOrder::Whose>& whose, Clock::time_point began)
    {
        if (!whose)
            return;
        const auto now = Clock::now();
        order.Charge(*whose, now, now - began);
    }

    /// Nothing more is done once the thread has stopped, as the waiting connections are let go.
    void Stop() { isStopped = true; }

private:
    struct Leave
    {
        std::function<void()> then;
        ~Leave() { then(); }
    };

    /// How long the thread must have been free for new work to be done without a look at what else has come in.
    static constexpr std::chrono::milliseconds QuietGap{1};
    /// How long the line is worked through before what has come in meanwhile is read.
    static constexpr std::chrono::microseconds Round{200};

    /// Does the work whose turn it is, if any; answers when it ended.
    std::optional<Clock::time_point> TakeTurn(Clock::time_point now)
    {
        if (!order.Next(now))
            return std::nullopt;
        const auto ended = Clock::now();
        order.Finish(ended, ended - now);
        lastEnded = ended;
        return ended;
    }

    void Schedule()
    {
        if (isScheduled)
            return;
        isScheduled = true;
        asio::post(context, [this] {
            isScheduled = false;
            const auto began = Clock::now();
            for (auto now = began; !isStopped && now - began < Round;)
            {
                const auto ended = TakeTurn(now);
                if (!ended)
                    return;
                now = *ended;
            }
            if (!isStopped && order.Waiting() > 0)
                Schedule();
        });
    }

    asio::io_context& context;
    ServingOrder order;
    const ServingOrder::Whose* running = nullptr;
    /// Shared by what the running work sends, once it sends something.
    std::shared_ptr<const ServingOrder::Whose> runningShared;
    Clock::time_point lastEnded{};
    bool isScheduled = false;
    bool isStopped = false;
};

template <class Stream>
class WebSocket : public Socket, public std::enable_shared_from_this<WebSocket<Stream>>
{
public:
    WebSocket(Stream stream, size_t outboxLimit, std::chrono::milliseconds loginLimit, WorkScheduler& scheduler,
              AddressKey address, ServingOrder::Account account)
        : socket(std::move(stream)), outboxLimit(outboxLimit), loginLimit(loginLimit), loginWait(socket.get_executor()),
          closeWait(socket.get_executor()), scheduler(scheduler), address(std::move(address)), account(account)
    {
    }

    void SendText(std::string text) override { Post({Frame::Text, std::move(text)}); }
    void SendBinary(std::string bytes) override { Post({Frame::Binary, std::move(bytes)}); }
    void SendShared(std::shared_ptr<const std::string> text) override
    {
        Post({.kind = Frame::Text, .shared = std::move(text)});
    }
    void SendSharedBinary(std::shared_ptr<const std::string> bytes) override
    {
        Post({.kind = Frame::Binary, .shared = std::move(bytes)});
    }
    void Close() override { Post({Frame::Close}); }

    /// Without a goodbye, and at once.
    void CloseAtOnce() { beast::get_lowest_layer(socket).close(); }

    /// A socket past its player's share of connections goes, and so does one whose own state does not fit in the
    /// player's shares.
    void MarkLoggedIn(int64_t account) override
    {
        asio::post(socket.get_executor(), [self = this->shared_from_this(), account] {
            self->account = account;
            if (self->visitor && (!self->visitor->LogIn(account) || !self->visitor->Hold(self->Own())))
                self->CloseAtOnce();
            self->loginWait.cancel();
        });
    }

    awaitable<void> Refuse(HttpResponse response) { return Write(socket.next_layer(), std::move(response), false); }

    /// A stranger, whose connection this is until a login succeeds on it, has a while to log in. A socket that ends,
    /// for a refused frame or the peer's goodbye, counts until it is closed: its closing handshake has a moment, and
    /// then it is closed whether the peer has answered or not.
    awaitable<void> Run(const RawRequest& upgrade, SocketHandler& handler, ConnectionShares::Visitor& stranger)
    {
        visitor = &stranger;
        visitor->MarkSocket();
        bool isClosing = false;
        beast::get_lowest_layer(socket).expires_never();
        beast::error_code unbounded;
        beast::get_lowest_layer(socket).socket().set_option(tcp::socket::receive_buffer_size(SocketReceiveBytes),
                                                            unbounded);
        socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        socket.read_message_max(Listener::MaxFrameBytes);
        try
        {
            co_await socket.async_accept(upgrade, use_awaitable);
            isOpen = true;
            StartWriting();
            AwaitLogin();
            co_await ReadFrames(handler);
        }
        catch (const std::exception&)
        {
            Close();
            isClosing = true;
        }
        if (isClosing && isOpen && !hasClosed)
        {
            closeWait.expires_after(DrainLimit);
            beast::error_code ignored;
            co_await closeWait.async_wait(asio::redirect_error(use_awaitable, ignored));
        }
        CloseAtOnce();
        // What was still to be sent is let go with the connection, and so is what is sent to it from now on.
        for (const Frame& frame : std::exchange(outbox, {}))
            Release(frame);
        visitor = nullptr;
        loginWait.cancel();
        co_await scheduler.Run(address, account, [&handler] { handler.OnClose(); });
    }

private:
    struct Frame
    {
        enum Kind
        {
            Text,
            Binary,
            Close
        } kind;
        std::string bytes;
        /// A frame that others send too, which may be left out.
        std::shared_ptr<const std::string> shared;
        /// Whose work sent it, whose the time spent writing it is.
        std::shared_ptr<const ServingOrder::Whose> cause;

        const std::string& Bytes() const { return shared ? *shared : bytes; }
    };

    /// What the socket holds of its own while it waits for a message, counted for a player (`SocketBytes`, and
    /// `TlsBytes` over TLS).
    size_t Own() const { return visitor->IsStranger() ? 0 : SocketBytes + StreamBytes<Stream>; }

    /// A frame charged to the connection has left, or will not be sent.
    void Release(const Frame& frame)
    {
        outboxBytes -= frame.Bytes().size();
        if (visitor)
            visitor->ReleaseOutgoing(frame.Bytes().size());
    }

    /// Leaves out the oldest shared frame that waits, if any.
    bool DropOldestShared()
    {
        const auto oldest = std::ranges::find_if(outbox, [](const Frame& frame) { return frame.shared != nullptr; });
        if (oldest == outbox.end())
            return false;
        Release(*oldest);
        outbox.erase(oldest);
        return true;
    }

    void AwaitLogin()
    {
        if (!visitor->IsStranger())
            return;
        loginWait.expires_after(loginLimit);
        loginWait.async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (!error && self->visitor && self->visitor->IsStranger())
                self->CloseAtOnce();
        });
    }

    /// A stranger's unfinished message counts against what strangers may hold; one that does not fit ends the
    /// connection. A message that its handler holds back counts as held while it waits, and nothing more is read
    /// meanwhile.
    awaitable<void> ReadFrames(SocketHandler& handler)
    {
        asio::steady_timer paced(socket.get_executor());
        while (true)
        {
            beast::flat_buffer buffer;
            visitor->SetActivity(ConnectionShares::Activity::Idle);
            do
            {
                co_await socket.async_read_some(buffer, ReadChunkBytes, use_awaitable);
                visitor->SetActivity(ConnectionShares::Activity::Reading);
                if (!visitor->Hold(Own() + buffer.capacity()))
                {
                    CloseAtOnce();
                    co_return;
                }
            } while (!socket.is_message_done());
            if (!visitor->Hold(Own()))
            {
                CloseAtOnce();
                co_return;
            }
            const std::string bytes = beast::buffers_to_string(buffer.data());
            const bool isText = socket.got_text();
            SocketHandler::Wait wait{};
            const auto handle = [&] { wait = isText ? handler.OnText(bytes) : handler.OnBinary(bytes); };
            co_await scheduler.Run(address, account, handle);
            while (wait.count() > 0)
            {
                if (!visitor->Hold(Own() + bytes.size()))
                {
                    CloseAtOnce();
                    co_return;
                }
                // Looked at again at least once a second, so that a socket closed meanwhile is let go soon.
                paced.expires_after(std::min<SocketHandler::Wait>(wait, std::chrono::seconds(1)));
                beast::error_code ignored;
                co_await paced.async_wait(asio::redirect_error(use_awaitable, ignored));
                if (!beast::get_lowest_layer(socket).socket().is_open())
                    co_return;
                visitor->Hold(Own());
                co_await scheduler.Run(address, account, handle);
            }
        }
    }

    void Post(Frame frame)
    {
        frame.cause = scheduler.Running();
        asio::post(socket.get_executor(), [self = this->shared_from_this(), frame = std::move(frame)]() mutable {
            // Once the socket has ended, nothing more is sent on it.
            if (!self->visitor)
                return;
            const auto began = WorkScheduler::Clock::now();
            const auto cause = frame.cause;
            const size_t size = frame.Bytes().size();
            // Shared frames make room first, the oldest first, in the socket's outbox and in what its player or its
            // address may hold: a peer that reads is not cut off for a burst that others caused.
            while (self->outboxBytes + size > self->outboxLimit && self->DropOldestShared())
            {
            }
            bool fits = self->outboxBytes + size <= self->outboxLimit;
            while (fits && !self->visitor->HoldOutgoing(size))
                fits = self->DropOldestShared();
            if (!fits)
            {
                if (frame.shared)
                    return;
                // The outbox only fills while the peer reads nothing, so rather than hold ever more for it, let it go;
                // so too when it does not fit in what its player or its address may hold.
                return beast::get_lowest_layer(self->socket).close();
            }
            self->outboxBytes += size;
            self->outbox.push_back(std::move(frame));
            self->scheduler.Charge(cause, began);
            self->StartWriting();
        });
    }

    void StartWriting()
    {
        if (isOpen && !std::exchange(isWriting, true))
            WriteNext();
    }

    /// Writes the oldest frame that waits, and once it has gone the next, until none waits. The system is handed the
    /// frame as the write begins, so the time that costs, and that of seeing it gone, counts for whose work sent it.
    /// A failed write leaves `isWriting` set, so nothing more is tried. The frame being written leaves the outbox,
    /// where the others may still be dropped, but counts until it has gone.
    void WriteNext()
    {
        if (outbox.empty())
        {
            isWriting = false;
            return;
        }
        const auto began = WorkScheduler::Clock::now();
        writing = std::move(outbox.front());
        outbox.pop_front();
        const auto self = this->shared_from_this();
        if (writing->kind == Frame::Close)
            return socket.async_close(websocket::close_code::normal, [self](beast::error_code) { self->Closed(); });
        socket.text(writing->kind == Frame::Text);
        socket.async_write(asio::buffer(writing->Bytes()), [self](beast::error_code error, size_t) {
            const auto ended = WorkScheduler::Clock::now();
            // Sent, or never to be.
            const Frame frame = *std::exchange(self->writing, std::nullopt);
            self->Release(frame);
            self->scheduler.Charge(frame.cause, ended);
            if (error)
                self->Closed();
            else
                self->WriteNext();
        });
        scheduler.Charge(writing->cause, began);
    }

    /// Closed, or failed: the socket is done with.
    void Closed()
    {
        writing.reset();
        hasClosed = true;
        closeWait.cancel();
    }

    websocket::stream<Stream> socket;
    std::deque<Frame> outbox;
    std::optional<Frame> writing;
    /// Counts the frame being written until it has left.
    size_t outboxBytes = 0;
    const size_t outboxLimit;
    const std::chrono::milliseconds loginLimit;
    asio::steady_timer loginWait;
    /// Ended by the writer once the closing handshake is over.
    asio::steady_timer closeWait;
    bool hasClosed = false;
    /// Set while the socket runs.
    ConnectionShares::Visitor* visitor = nullptr;
    bool isOpen = false;
    bool isWriting = false;
    /// Whose messages wait for their turns: the address's, and the account's once a player has logged in.
    WorkScheduler& scheduler;
    const AddressKey address;
    ServingOrder::Account account;
};

} // namespace

class Listener::Impl
{
public:
    Impl(const ListenOptions& options, Application& application)
        : options(options), application(application), shares(StrangerLimits(options))
    {
        if (!options.certificate.empty())
        {
            tls.emplace(asio::ssl::context::tls_server);
            tls->use_certificate_chain_file(options.certificate);
            tls->use_private_key_file(options.privateKey.empty() ? options.certificate : options.privateKey,
                                      asio::ssl::context::pem);
            // An idle connection gives its record buffers back to the library, which keeps a few for whoever reads
            // or writes next; held for every connection, they would be most of what an idle one holds.
            SSL_CTX_set_mode(tls->native_handle(), SSL_MODE_RELEASE_BUFFERS);
            // Sessions are resumed from the tickets that clients keep, so the server keeps none of its own: a crowd
            // that only connects again and again would otherwise fill a cache of thousands that nobody counts.
            SSL_CTX_set_session_cache_mode(tls->native_handle(), SSL_SESS_CACHE_OFF);
        }
        acceptor = tcp::acceptor(context, {asio::ip::make_address(options.address), options.port});
        endpoint = acceptor.local_endpoint();
    }

    void Start()
    {
        asio::co_spawn(context, Accept(), asio::detached);
        asio::co_spawn(context, GiveBack(), asio::detached);
        thread = std::thread([this] { context.run(); });
    }

    void Stop()
    {
        context.stop();
        if (thread.joinable())
            thread.join();
        scheduler.Stop();
    }

    std::string_view Scheme() const { return tls ? "https" : "http"; }
    const tcp::endpoint& Endpoint() const { return endpoint; }

private:
    /// The allocator keeps what this thread frees for its next needs, so what a crowd of unread sockets or replies
    /// held would stay with the process long after they have gone. Once connections have let go of a few megabytes,
    /// what lies free is given back to the system.
    awaitable<void> GiveBack()
    {
        for (size_t released = 0;;)
        {
            co_await Wait(GiveBackEvery);
            released += shares.TakeReleased();
            if (released < GiveBackBytes)
                continue;
            released = 0;
#ifdef __GLIBC__
            ::malloc_trim(0);
#endif
        }
    }

    awaitable<void> Accept()
    {
        while (true)
        {
            beast::error_code error;
            tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
            if (error)
            {
                co_await Wait(AcceptRetryWait);
                continue;
            }
            // Once strangers fill their slots, one address past its share may have to turn its newcomer away.
            const asio::ip::address peer = socket.remote_endpoint(error).address();
            // Turns are taken, as room is made, per address: an IPv6 network counts as one (`AddressKey`).
            const AddressKey address = error ? AddressKey() : AddressKey(peer.to_string());
            std::optional<ConnectionShares::Visitor> visitor = error ? std::nullopt : shares.Arrive(address);
            if (!visitor)
            {
                socket.close(error);
                continue;
            }
            socket.set_option(tcp::no_delay(true), error);
            LimitUnsent(socket, options.unsentBytes);
            asio::co_spawn(context, Open(beast::tcp_stream(std::move(socket)), std::move(*visitor), address),
                           asio::detached);
        }
    }

    /// Every connection begins as a stranger's.
    awaitable<void> Open(beast::tcp_stream stream, ConnectionShares::Visitor visitor, AddressKey address)
    {
        if (tls)
            co_return co_await ServeTls(std::move(stream), std::move(visitor), std::move(address));
        co_await Serve(std::move(stream), std::move(visitor), std::move(address));
    }

    awaitable<void> ServeTls(beast::tcp_stream plain, ConnectionShares::Visitor visitor, AddressKey address)
    {
        plain.expires_after(options.headLimit);
        TlsStream stream(std::move(plain), *tls);
        visitor.SetClose([&stream] { beast::get_lowest_layer(stream).close(); });
        co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
        co_await Serve(std::move(stream), std::move(visitor), std::move(address));
    }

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
            const size_t got = co_await stream.async_read_some(buffer.prepare(ReadChunkBytes),
                                                               asio::redirect_error(use_awaitable, error));
            buffer.commit(got);
            arrival.bytes += got;
            if (error == asio::error::eof)
                co_return parser.got_some() ? http::error::partial_message : http::error::end_of_stream;
            if (error)
                co_return error;
        }
    }

    /// What a stranger's body will take counts from its head, as that much is set aside at once.
    template <class Stream>
    awaitable<beast::error_code> ReadBody(Stream& stream, beast::flat_buffer& buffer,
                                          http::request_parser<http::string_body>& parser,
                                          ConnectionShares::Visitor& visitor, Arrival& arrival)
    {
        auto& connection = beast::get_lowest_layer(stream);
        const auto limit = std::chrono::steady_clock::now() + IdleLimitOf(visitor);
        beast::error_code error;
        while (!error && !parser.is_done())
        {
            const size_t body = std::max(size_t(parser.content_length().value_or(0)), parser.get().body().size());
            if (!visitor.Hold(body + OwnOf<Stream>(visitor, buffer)))
                co_return asio::error::no_buffer_space;
            connection.expires_at(DeadlineOf(arrival, limit));
            const size_t waiting = buffer.size();
            const size_t used =
                co_await http::async_read_some(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
            arrival.bytes += buffer.size() + used - waiting;
        }
        co_return error;
    }

    /// Each route takes bodies up to its own bound, which the head names, so that a body that no player sends it
    /// costs nothing to refuse.
    beast::error_code LimitBody(http::request_parser<http::string_body>& parser) const
    {
        HttpRequest head;
        head.SetTarget(parser.get().target());
        const size_t most = std::min(MaxBodyBytes, application.MostBodyBytes(head.path));
        if (parser.content_length().value_or(0) > most)
            return http::error::body_limit;
        parser.body_limit(most);
        return {};
    }

    template <class Stream>
    awaitable<void> Serve(Stream stream, ConnectionShares::Visitor visitor, AddressKey address)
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
                error = co_await ReadBody(stream, buffer, parser, visitor, arrival);
            if (error == beast::error::timeout)
                co_return;
            if (error && parser.got_some())
                co_await RejectUnreadable(stream, error, drained);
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
    awaitable<void> ServeSocket(Stream stream, const RawRequest& raw, const HttpRequest& request,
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

    using Upgraded = std::variant<std::unique_ptr<SocketHandler>, HttpResponse>;

    awaitable<Upgraded> Upgrade(const HttpRequest& request, std::shared_ptr<Socket> socket, const AddressKey& address,
                                ServingOrder::Account account)
    {
        Upgraded outcome;
        co_await scheduler.Run(address, account, [&] { outcome = application.Upgrade(request, std::move(socket)); });
        co_return outcome;
    }

    const ListenOptions options;
    Application& application;
    /// What is drained is thrown away, so every drain on the thread reads into the same place, in large pieces: a
    /// refused body of megabytes costs a few reads.
    std::vector<char> drained = std::vector<char>(DrainChunkBytes);
    ConnectionShares shares;
    std::optional<asio::ssl::context> tls;
    /// Before the context, whose connections give their turns back as it ends them.
    WorkScheduler scheduler{context};
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    tcp::endpoint endpoint;
    std::thread thread;
};

Listener::Listener(const ListenOptions& options, Application& application)
{
    try
    {
        impl = std::make_unique<Impl>(options, application);
    }
    catch (const boost::system::system_error& error)
    {
        throw engine::IoError(
            fmt::format("Cannot listen on {}:{}: {}", options.address, options.port, error.code().message()));
    }
}

Listener::~Listener()
{
    Stop();
}

void Listener::Start()
{
    impl->Start();
}

void Listener::Stop()
{
    impl->Stop();
}

uint16_t Listener::Port() const
{
    return impl->Endpoint().port();
}

std::string Listener::Url() const
{
    const asio::ip::address address = impl->Endpoint().address();
    const std::string host = address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
    return fmt::format("{}://{}:{}", impl->Scheme(), host, Port());
}

} // namespace server
