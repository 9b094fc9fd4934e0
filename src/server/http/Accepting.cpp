#include "server/http/ListenerImpl.h"

#include "engine/platform/FatalSignals.h"

#include <malloc.h>
#include <netinet/tcp.h>
#include <sys/resource.h>

namespace server
{
namespace
{

constexpr std::chrono::milliseconds AcceptRetryWait{50};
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

} // namespace

Listener::Impl::Impl(const ListenOptions& options, Application& application)
    : options(options), application(application),
      shares(StrangerLimits(options), [&application](const BoundBite& bite) { application.NoteBite(bite); })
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

void Listener::Impl::Start()
{
    asio::co_spawn(context, Accept(), asio::detached);
    asio::co_spawn(context, GiveBack(), asio::detached);
    asio::co_spawn(context, Tick(), asio::detached);
    thread = std::thread([this] {
        const engine::FatalSignals::ThreadStack reportStack;
        context.run();
    });
}

void Listener::Impl::Stop()
{
    context.stop();
    if (thread.joinable())
        thread.join();
    scheduler.Stop();
}

awaitable<void> Listener::Impl::Tick()
{
    while (true)
    {
        co_await Wait(std::chrono::seconds(1));
        application.EverySecond();
    }
}

awaitable<void> Listener::Impl::GiveBack()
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

awaitable<void> Listener::Impl::Accept()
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

awaitable<void> Listener::Impl::Open(beast::tcp_stream stream, ConnectionShares::Visitor visitor, AddressKey address)
{
    if (tls)
        co_return co_await ServeTls(std::move(stream), std::move(visitor), std::move(address));
    co_await Serve(std::move(stream), std::move(visitor), std::move(address));
}

awaitable<void> Listener::Impl::ServeTls(beast::tcp_stream plain, ConnectionShares::Visitor visitor, AddressKey address)
{
    plain.expires_after(options.headLimit);
    TlsStream stream(TurnedStream(std::move(plain), scheduler, address), *tls);
    visitor.SetClose([&stream] { beast::get_lowest_layer(stream).close(); });
    co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
    stream.next_layer().EndTurns();
    co_await Serve(std::move(stream), std::move(visitor), std::move(address));
}

} // namespace server
