/*
 * Answers HTTP requests and WebSocket messages over one shared context, with each piece of work in
 * a transaction under one mutex. The listener is given the server itself and gets its answers from
 * it. A request may first draw a fault that delays, replaces or drops its answer; otherwise it
 * goes to its route's handler. Exceptions roll out through the transaction and are then turned
 * into refusals, which become error responses for requests.
 */
#include "server/Server.h"

#include "engine/core/Errors.h"
#include "server/core/GameApi.h"

namespace server
{
namespace
{

/// The route of exactly this path, else that of the longest folder above it.
const Route::Handler& FindRoute(const std::string& path)
{
    const Route::Handler* best = nullptr;
    for (const auto& [name, handler] : Route::All())
    {
        // A name without a final slash matches only itself. The last match wins, so `Route::All()`
        // has to give shorter names first: for `/a/b/c`, `/a/` is found and then replaced by
        // `/a/b/`.
        if (name == path || (name.ends_with('/') && path.starts_with(name)))
            best = &handler;
    }
    if (!best)
        throw Refusal("NotFound", "Nothing is served at this address", Refusal::NotFound);
    return *best;
}

/// Gives each call of a socket's handler a transaction of its own.
class TransactedHandler : public SocketHandler
{
public:
    TransactedHandler(Server& server, std::unique_ptr<SocketHandler> handler)
        : server(server), handler(std::move(handler))
    {
    }

    Wait OnText(const std::string& text) override
    {
        // Declared outside the call, since `Run` takes a function without a result.
        Wait wait{};
        Run([&] { wait = handler->OnText(text); });
        return wait;
    }
    Wait OnBinary(const std::string& bytes) override
    {
        Wait wait{};
        Run([&] { wait = handler->OnBinary(bytes); });
        return wait;
    }
    void OnClose() override
    {
        Run([&] { handler->OnClose(); });
    }

private:
    void Run(const std::function<void()>& call)
    {
        // The try surrounds the whole transaction, so the exception has already passed through it
        // and released the lock when it is converted.
        try
        {
            server.Transact([&](Context&) { call(); });
        }
        catch (const std::exception&)
        {
            throw Refusal::FromCurrentException("a WebSocket handler");
        }
    }

    // Held by reference, so the server must outlive each handler.
    Server& server;
    std::unique_ptr<SocketHandler> handler;
};

} // namespace

Server::Server(const ServerOptions& options)
    : folderLock(options.dataFolder), context(options), listener(options.listen, *this)
{
    // An empty profile is not looked up. The test comes before the listener starts, so a wrong
    // name fails the construction.
    if (!options.profile.empty() && !context.content.Exists("profiles/" + options.profile + ".json"))
        throw engine::ArgumentError(fmt::format("There is no prepared profile named '{}'", options.profile));
    // Each limit is worked out once, from the finished context, and then only looked up.
    for (const auto& [path, limit] : BodyLimit::All())
        bodyLimits.emplace(path, limit(context));
    // Started last, because a request can arrive at once and needs the limits above.
    listener.Start();
}

Server::~Server()
{
    // Stopped first, so that requests no longer come in while the rooms are dropped.
    listener.Stop();
    // Open rooms hold sockets, which must go before the listener that they belong to.
    context.DropStates();
}

void Server::Transact(const std::function<void(Context&)>& work)
{
    // Held until the transaction has ended, so work from different threads runs one after another
    // and never sees a half-done change.
    const std::lock_guard lock(mutex);
    context.db.Atomically([&] { work(context); });
}

HttpResponse Server::Handle(const HttpRequest& request)
{
    // This form has no connection whose room could run out, so any reply fits.
    return Handle(request, [](std::optional<int64_t>, size_t) { return true; });
}

/// A reply that cannot wait for its peer in the room that the connection has left is refused before it changes
/// anything, as a body would be that does not fit, so that its repeat is safe.
HttpResponse Server::Handle(const HttpRequest& request, const Listener::ReplyRoom& room)
{
    try
    {
        HttpResponse response;
        Transact([&](Context&) {
            response = FindRoute(request.path)(context, request);
            // Tested inside the transaction, after the handler, because the size is known only
            // then; the throw makes the transaction fail with it. A shared body counts as 0 bytes.
            if (!room(response.player, response.sharedBody ? 0 : response.body.size()))
                throw Refusal("Busy", "Too many replies are waiting to be read", Refusal::Busy);
        });
        return response;
    }
    catch (const std::exception&)
    {
        return Refuse(request);
    }
}

HttpResponse Server::Refuse(const HttpRequest& request)
{
    // Reads the exception being handled, so this method may only be called from within a catch
    // block.
    const Refusal refusal = Refusal::FromCurrentException(request.path);
    // Only a refusal that names a bound is noted, with the address and the account it concerns.
    if (!refusal.bound.empty())
        context.bounds.Note({.bound = refusal.bound, .address = request.address, .account = refusal.account});
    return GameApi::ErrorResponse(refusal);
}

size_t Server::MostBodyBytes(const std::string& path) const
{
    // Limits apply to exact paths, unlike routes; a path without one gets the general limit from
    // the options.
    const auto limit = bodyLimits.find(path);
    return limit == bodyLimits.end() ? context.options.bodyBytes : limit->second;
}

Listener::Answer Server::Serve(const HttpRequest& request, const Listener::ReplyRoom& room)
{
    const std::optional<Fault> fault = faults.Draw(request);
    if (!fault)
        return {Handle(request, room)};
    switch (fault->kind)
    {
    case Fault::Kind::Delay:
        // The request is handled right away; the delay only travels with the answer.
        return {Handle(request, room), fault->delay};
    case Fault::Kind::Fail:
        // No handler runs, so the request changes nothing.
        return {fault->response};
    case Fault::Kind::DropReply:
        // The work is done and its changes stay, but the response is thrown away, as if it had
        // been lost on the way back.
        Handle(request);
        break;
    case Fault::Kind::DropRequest:
        break;
    }
    // Both dropped cases end here with an empty answer.
    return {};
}

std::variant<std::unique_ptr<SocketHandler>, HttpResponse> Server::Upgrade(const HttpRequest& request,
                                                                           std::shared_ptr<Socket> socket)
{
    try
    {
        const auto* accept = SocketRoute::Find(request.path);
        if (!accept)
            throw Refusal("NotFound", "No WebSocket is served at this address", Refusal::NotFound);
        std::unique_ptr<SocketHandler> handler;
        // Accepting the socket is a transaction of its own; the wrapper below then gives one to
        // each later call.
        Transact([&](Context&) { handler = (*accept)(context, request, std::move(socket)); });
        return std::make_unique<TransactedHandler>(*this, std::move(handler));
    }
    catch (const std::exception&)
    {
        return Refuse(request);
    }
}

} // namespace server
