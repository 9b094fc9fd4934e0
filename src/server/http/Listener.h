#pragma once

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
    /// The connections that one remote address may hold at once; more are closed as they arrive.
    size_t connectionsPerAddress = 64;
    /// The bytes that may wait to leave on one WebSocket. A peer that lets more pile up, by not reading, is cut off.
    size_t outboxBytes = 1 << 20;
};

/// Accepts HTTP and WebSocket connections and serves them all on one thread of its own.
class Listener
{
public:
    static constexpr size_t MaxBodyBytes = 4 << 20;
    static constexpr size_t MaxFrameBytes = 256 << 10;

    struct Answer
    {
        /// Without a response the connection is broken off.
        std::optional<HttpResponse> response;
        std::chrono::milliseconds delay{};
    };

    /// What the listener serves. Neither call may throw.
    class Application
    {
    public:
        virtual ~Application() = default;
        virtual Answer Serve(const HttpRequest& request) = 0;
        /// A handler accepts the upgrade; a response refuses it.
        virtual std::variant<std::unique_ptr<SocketHandler>, HttpResponse> Upgrade(const HttpRequest& request,
                                                                                   std::shared_ptr<Socket> socket) = 0;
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
