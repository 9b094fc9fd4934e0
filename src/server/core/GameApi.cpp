#include "server/core/GameApi.h"

#include "engine/core/Parse.h"

namespace server::GameApi
{
namespace
{

const std::string endpointRoot = std::string(BasePath) + "/v1/";

// The last numbered request of each session, so that a device's repeat is answered as the first time whatever
// the account's other devices send meanwhile. Rows kept by account alone, in older stores, are carried over once.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS session_requests (
        session_id INTEGER PRIMARY KEY,
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        number INTEGER NOT NULL,
        reply TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS numbered_requests (
        account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        session_id INTEGER NOT NULL,
        number INTEGER NOT NULL,
        reply TEXT NOT NULL);
    INSERT OR IGNORE INTO session_requests SELECT session_id, account_id, number, reply FROM numbered_requests;
    DROP TABLE numbered_requests)"};

/// A session's numbered requests take effect once each: the latest is answered again, and an older one is refused.
Json CallOnce(const Endpoint::Handler& handler, Call& call)
{
    const int number = engine::ParseInt(call.request.Header("requestnumber"));
    const auto last =
        call.db.First("SELECT number, reply FROM session_requests WHERE session_id = ? AND account_id = ?",
                      call.session.id, call.account.Id());
    if (last && number == last->front().Int())
        return Json::Parse(last->back().Text());
    if (last && number < last->front().Int())
        throw Refusal("StaleRequest", "A later request has been answered");
    const Json reply = handler(call);
    call.db.Execute("REPLACE INTO session_requests VALUES (?, ?, ?, ?)", call.session.id, call.account.Id(), number,
                    reply.Dump());
    // A session's first numbered request clears away those of the account's sessions that have lapsed, which will
    // never repeat anything.
    if (!last)
        call.db.Execute("DELETE FROM session_requests WHERE account_id = ? AND session_id NOT IN "
                        "(SELECT id FROM sessions WHERE account_id = ?)",
                        call.account.Id(), call.account.Id());
    return reply;
}

std::string EndpointName(const HttpRequest& request)
{
    return request.path.substr(endpointRoot.size());
}

/// Names the player whose session the call carried.
Json CallEndpoint(Context& context, const HttpRequest& request, std::optional<int64_t>& player)
{
    const std::string name = EndpointName(request);
    if (const auto* handler = PublicEndpoint::Find(name))
        return (*handler)(context, request);

    const Session session = RequireSession(context, request);
    player = session.account;
    const auto* handler = Endpoint::Find(name);
    if (!handler)
        throw Refusal("NotFound", "No such endpoint", Refusal::NotFound);
    Call call{context, context.db, request, session, Account(context, session.account)};
    return request.Header("requestnumber").empty() ? (*handler)(call) : CallOnce(*handler, call);
}

HttpResponse Serve(Context& context, const HttpRequest& request)
{
    std::optional<int64_t> player;
    const Json result = CallEndpoint(context, request, player);
    return {.body = result.IsString() ? result.AsString() : result.Dump(), .player = player};
}

const Route route{endpointRoot, Serve};

} // namespace

Session RequireSession(Context& context, const HttpRequest& request)
{
    if (auto session = Sessions::FindGame(context, request.Header("sessionid"), request.Header("sessionkey")))
        return *session;
    throw Refusal("InvalidSession", "The session is unknown or has lapsed", Refusal::Unauthorized);
}

HttpResponse ErrorResponse(const Refusal& refusal)
{
    Json error = Json::Object{{"errorCode", refusal.code}, {"errorMessage", refusal.what()}};
    if (!refusal.details.empty())
    {
        Json details = Json::Object();
        for (const auto& [name, value] : refusal.details)
            details[name] = value;
        error["details"] = std::move(details);
    }
    return {.status = refusal.status, .body = error.Dump()};
}

} // namespace server::GameApi
