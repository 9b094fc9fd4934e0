#pragma once

#include "server/http/AddressKey.h"
#include "server/http/BoundBite.h"
#include "server/http/HttpMessage.h"
#include "server/http/Socket.h"

namespace server
{

struct ListenOptions
{
    std::string address = "127.0.0.1";
    /// 0 takes a free port.
    uint16_t port = 0;
    /// PEM files; with a certificate the listener speaks TLS only.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// How long a request's head may take: from the connection's start, or from the first byte of a later request
    /// on it. Also the deadline of the TLS handshake.
    std::chrono::milliseconds headLimit{10'000};
    /// The share of the server's thread that TLS handshakes may take together, above 0 and at most 1, and how much of
    /// its time they may take at once after a pause. A handshake costs the server a signature with its key (about a
    /// millisecond for RSA, far less for ECDSA), so a crowd that only opens connections would otherwise hold the thread
    /// that everyone's requests wait for. Past the share, handshakes wait, and the one whose address has had the least
    /// of the thread lately goes first, as requests do.
    double handshakeShare = 0.5;
    std::chrono::milliseconds handshakeBurst{100};
    /// How slowly a request may arrive, a player's or a stranger's: once `requestGrace` has passed since it began (on
    /// a new connection, as the connection came; later, with its first byte), its head and body must have come at
    /// `slowestRequestRate` bytes a second on average, over the time since the grace ended. An honest client on the
    /// slowest link sends far faster; one that does not is closed without an answer. A rate of 0 sets no such bound.
    std::chrono::milliseconds requestGrace{3'000};
    size_t slowestRequestRate = 512;
    /// The strangers' connections of one remote address past which, once strangers hold all that they may, its own
    /// make room for newcomers before any other address's, as `ConnectionShares::StrangerToClose` picks them. While
    /// there is room an address may hold any number, as players behind one download many bundles at once before they
    /// log in. Players' connections do not count.
    size_t connectionsPerAddress = 64;
    /// The bytes that may wait to leave on one WebSocket. A peer that lets more pile up, by not reading, is cut off;
    /// but lines that others said (`Socket::SendShared`) are left out for it first, the oldest first. What waits counts
    /// against what the connection's player or stranger may hold, too.
    size_t outboxBytes = 1 << 20;
    /// The bytes of a reply that the system may hold unsent for one connection. The rest of the reply waits in the
    /// server until the peer reads, so that a peer that never reads pins no more in the system.
    size_t unsentBytes = 128 << 10;

    // A connection is a stranger's until a request on it carries a valid session, or until a login succeeds on its
    // WebSocket. What strangers can make the server hold is bounded; players are not counted.

    /// How long a stranger's connection may idle between requests, and take over a request's body; also how long a
    /// stranger's WebSocket stays open without a login.
    std::chrono::milliseconds strangerTimeLimit{10'000};
    /// The strangers' connections, from all addresses: a new one past this closes another, as
    /// `ConnectionShares::StrangerToClose` picks it. At most half of the descriptors that the process may open, so
    /// that there is always room for players.
    size_t strangerConnections = 512;
    /// The memory that strangers' requests and unfinished WebSocket messages may take, in all and from one address. A
    /// request or message that would pass its address's share is refused; past the whole, the oldest of the others
    /// that hold any are closed. The share must take the largest body.
    size_t strangerBytes = 64 << 20;
    size_t strangerBytesPerAddress = 8 << 20;

    // A player's connections are bounded per account, never per address (`ConnectionShares` says why), and what their
    // unfinished requests and WebSocket messages hold per account, per address and in all. The game opens an HTTP
    // connection for each request under way when no open one is free: up to twenty bundle downloads, which carry no
    // session, beside the few requests of its services; and two WebSockets. The memory must take the largest body,
    // which an honest save never comes near.

    /// Past this, the account's connection that has idled the longest is closed as the next logs in, HTTP before
    /// WebSocket; when none idles, the new one ends once it has had its reply.
    size_t playerConnectionsPerAccount = 16;
    /// Replies that wait to be sent count too, as a reply is held until its peer has read it, and so do the frames
    /// that wait to leave on a WebSocket. A request or message that would pass the account's share is refused (a
    /// request whose reply would pass it is refused having changed nothing), once the account's sockets that hold
    /// more waiting have been cut off; a frame that would pass it cuts off the account's socket that holds the most
    /// waiting. The address's share is a pool that its accounts share, as `ConnectionShares::HolderToEnd` says.
    size_t playerBytesPerAccount = 8 << 20;
    size_t playerBytesPerAddress = 16 << 20;
    /// What all the players' connections together may hold, a pool that the addresses share in the same way.
    size_t playerBytes = 128 << 20;
    /// The descriptors that the server may use; 0 for as many as the system allows. Connections take all but
    /// `spareDescriptors` of them (or half, when there are few), which the store, asset files and new arrivals need: a
    /// new connection past that closes a player's connection that idles, as `ConnectionShares::PlayerToClose` picks
    /// it, or else a stranger's.
    size_t descriptors = 0;
    size_t spareDescriptors = 128;
    /// What the wider networks of an IPv6 address get of every bound of an address, the server's as well as these.
    NetworkLimits networks;
};

/// Accepts HTTP and WebSocket connections and serves them all on one thread of its own.
class Listener
{
public:
    static constexpr size_t MaxBodyBytes = 4 << 20;
    static constexpr size_t MaxFrameBytes = 256 << 10;
    /// What a body sent in chunks may bring beyond its route's bound in chunk sizes, extensions, line ends and
    /// trailers before it is refused: far more than a client that sends its chunks whole needs.
    static constexpr size_t MaxFramingBytes = 64 << 10;

    struct Answer
    {
        /// Without a response the connection is broken off.
        std::optional<HttpResponse> response;
        std::chrono::milliseconds delay{};
    };

    /// Takes room for a reply of so many bytes to the player whose valid session the request carried, or to a
    /// stranger, which it holds until the reply has left. Answers false, taking nothing, when the reply would pass
    /// what the connection may hold.
    using ReplyRoom = std::function<bool(std::optional<int64_t> player, size_t bytes)>;

    /// What the listener serves. Neither call may throw.
    class Application
    {
    public:
        virtual ~Application() = default;
        /// The largest body that a request to this path (as `HttpRequest::path` has it) may carry, at most
        /// `MaxBodyBytes`. One that declares more is refused with HTTP 413 before any of it is read, and one sent in
        /// chunks as soon as it grows past it, or what has come of it passes it by `MaxFramingBytes`.
        virtual size_t MostBodyBytes(const std::string& path) const = 0;
        /// Asks `room` for the room of the reply before what the request changed is kept; when it has none, the
        /// request is refused with HTTP 503 and changes nothing.
        virtual Answer Serve(const HttpRequest& request, const ReplyRoom& room) = 0;
        /// A handler accepts the upgrade; a response refuses it.
        virtual std::variant<std::unique_ptr<SocketHandler>, HttpResponse> Upgrade(const HttpRequest& request,
                                                                                   std::shared_ptr<Socket> socket) = 0;
        /// One of the listener's bounds has acted.
        virtual void NoteBite(const BoundBite& bite) = 0;
        /// Called once a second on the listener's thread.
        virtual void EverySecond() = 0;
    };

    /// Binds the port, or throws. Connections wait until `Start`.
    Listener(const ListenOptions& options, Application& application);
    ~Listener();

    void Start();
    /// Returns once the thread has ended.
    void Stop();

    uint16_t Port() const;
    /// "http://127.0.0.1:40123"
    std::string Url() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace server
