#pragma once

#include "server/accounts/Account.h"
#include "server/accounts/Sessions.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/http/HttpMessage.h"
#include "server/http/Socket.h"

// Everything the server answers registers itself by defining one of these objects in its own file:
//
//     const Endpoint getMail{"mailbox/getMail", GetMail};

namespace server
{

/// A request to the game server, from a player whose session has been checked.
struct Call
{
    Context& context;
    Database& db;
    const HttpRequest& request;
    Session session;
    /// The caller's own account.
    Account account;

    /// The body as JSON; a bare integer is JSON too. Unquoted text is in `request.body`.
    Json Body() const { return Json::Parse(request.body); }
};

/// A request to the backend, from a player whose session has been checked.
struct BackendCall
{
    Context& context;
    const Json& request;
    Account account;
    /// The address that the call came from, as its bounds count it.
    const AddressKey& address;
    /// The request as it came: the members that the call reads in place (`ListsReadInPlace`) are only here.
    std::string_view body;
};

/// A table of handlers by name. `Kind` tells apart tables whose handlers look alike.
template <class Kind, class Signature>
struct Registration
{
    using Handler = std::function<Signature>;

    Registration(const std::string& name, Handler handler)
    {
        if (!Table().emplace(name, std::move(handler)).second)
            throw std::logic_error("Registered twice: " + name);
    }

    static const Handler* Find(const std::string& name)
    {
        const auto found = All().find(name);
        return found == All().end() ? nullptr : &found->second;
    }

    /// In the order of their names.
    static const std::map<std::string, Handler>& All() { return Table(); }

private:
    static std::map<std::string, Handler>& Table()
    {
        static std::map<std::string, Handler> table;
        return table;
    }
};

/// Answers /java06/v1/<name> (no leading slash in the name) for a logged-in player. A text result is sent
/// unquoted, anything else as JSON.
using Endpoint = Registration<struct EndpointKind, Json(Call&)>;

/// Like `Endpoint`, but open to anyone.
using PublicEndpoint = Registration<struct PublicEndpointKind, Json(Context&, const HttpRequest&)>;

/// Answers, for anyone, the whole path that is its name, or all paths below it when the name ends in a slash.
using Route = Registration<struct RouteKind, HttpResponse(Context&, const HttpRequest&)>;

/// Accepts WebSockets on the whole path that is its name. It checks the session itself (`Sessions::FindGame`);
/// each call of its handler is one transaction.
using SocketRoute = Registration<struct SocketRouteKind,
                                 std::unique_ptr<SocketHandler>(Context&, const HttpRequest&, std::shared_ptr<Socket>)>;

/// The largest body that the route of this whole path ("/java06/v1/playerfeedback/upload") takes, where the game may
/// send it more than `ServerOptions::bodyBytes`: worked out once, as the server starts.
using BodyLimit = Registration<struct BodyLimitKind, size_t(Context&)>;

/// Answers the backend call of that name with its reply document.
using BackendEndpoint = Registration<struct BackendEndpointKind, Json(BackendCall&)>;

/// Sets a feature's members (guild, chat, unread mail) in the reply to "hello/session".
using HelloFields = Registration<struct HelloFieldsKind, void(Call&, Json& reply)>;

/// Runs for each new or wiped account, before any prepared profile is applied.
using OnAccountCreated = Registration<struct AccountCreatedKind, void(Context&, Account&)>;

/// Runs before an account is deleted or wiped, for what a cascading delete cannot do.
using OnAccountDeleted = Registration<struct AccountDeletedKind, void(Context&, Account&)>;

/// Applies the member of that name of a prepared profile.
using ProfileSection = Registration<struct ProfileSectionKind, void(Context&, Account&, const Json& section)>;

/// Adds backend configurations (id to text) that are computed rather than authored one by one.
using ConfigSource = Registration<struct ConfigSourceKind, void(Context&, std::map<std::string, std::string>&)>;

} // namespace server
