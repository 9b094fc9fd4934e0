// The backend's BSON protocol. The status is always 200; the envelope holds a reply or an error.

#include "engine/io/Bson.h"
#include "server/accounts/Identities.h"
#include "server/core/Routes.h"

namespace server
{
namespace
{

constexpr int RequestIdComplete = 4602;
constexpr int RepliesKeptPerSession = 32;

// Every request that changed something. Old ones keep their id and lose their reply.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS backend_requests (
        id INTEGER PRIMARY KEY,
        session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
        request_id INTEGER NOT NULL,
        reply BLOB,
        UNIQUE (session_id, request_id));
    CREATE INDEX IF NOT EXISTS backend_replies ON backend_requests (session_id, id) WHERE reply IS NOT NULL)"};

std::string Envelope(Json reply)
{
    return engine::Bson::Encode(Json::Object{{"reply", std::move(reply)}});
}

Session RequireSession(Context& context, const Json& id, const Json& key)
{
    if (auto session = Sessions::FindBackend(context, id.AsString(), key.AsInt()))
        return *session;
    throw Refusal("InvalidSession", "The session is unknown or has lapsed", Refusal::Unauthorized);
}

Refusal UnknownCall()
{
    return Refusal("NotFound", "No such call", Refusal::NotFound);
}

std::string ResumeSession(Context& context, const HttpRequest& http, const Json& request,
                          std::optional<int64_t>& player)
{
    if (request.At("api").AsString() != "resumeSession")
        throw UnknownCall();
    const Session session = RequireSession(context, request.At("sessionID"), request.At("sessionKey"));
    player = session.account;
    if (request.At("viveRu").AsString() != session.socialId)
        throw Refusal("InvalidSession", "The session belongs to another account", Refusal::Unauthorized);
    Identities::Require(context, session.socialId, request.At("raveToken").AsString(), http.peer);

    return Envelope(Json::Object{{"sessionId", request.At("sessionID")},
                                 {"sessionKey", request.At("sessionKey")},
                                 {"playSessionNum", static_cast<int32_t>(session.id)},
                                 {"accountId", std::to_string(session.account)},
                                 {"viveRu", session.socialId},
                                 {"gametime", Json::Date{context.Now()}}});
}

void RememberReply(Database& db, const Session& session, int requestId, const std::string& reply)
{
    db.Execute("INSERT INTO backend_requests VALUES (NULL, ?, ?, ?)", session.id, requestId, reply);
    db.Execute("UPDATE backend_requests SET reply = NULL WHERE id IN (SELECT id FROM backend_requests "
               "WHERE session_id = ? AND reply IS NOT NULL ORDER BY id DESC LIMIT -1 OFFSET ?)",
               session.id, RepliesKeptPerSession);
}

/// A request that changed something is never applied again: its repeat gets the first reply.
std::string CallInSession(Context& context, const HttpRequest&, const Json& request, std::optional<int64_t>& player)
{
    Database& db = context.db;
    const Session session = RequireSession(context, request.At("sessionId"), request.At("sessionKey"));
    player = session.account;
    const int requestId = request.At("reqID").AsInt();
    if (const auto earlier = db.First("SELECT reply FROM backend_requests WHERE session_id = ? AND request_id = ?",
                                      session.id, requestId))
    {
        if (earlier->front().IsNull())
            throw Refusal("RequestIDComplete", "That request is already complete", RequestIdComplete);
        return earlier->front().Text();
    }

    const auto* handler = BackendEndpoint::Find(request.At("api").AsString());
    if (!handler)
        throw UnknownCall();
    const int64_t changesBefore = db.TotalChanges();
    BackendCall call{context, request, Account(context, session.account)};
    const std::string reply = Envelope((*handler)(call));
    if (db.TotalChanges() != changesBefore)
        RememberReply(db, session, requestId, reply);
    return reply;
}

/// Each answer begins by checking the session, and names the player whose it is.
Route::Handler Serve(std::string (*answer)(Context&, const HttpRequest&, const Json&, std::optional<int64_t>&))
{
    return [answer](Context& context, const HttpRequest& request) {
        HttpResponse response{.contentType = "application/octet-stream"};
        try
        {
            std::optional<int64_t> player;
            context.db.Atomically(
                [&] { response.body = answer(context, request, engine::Bson::Decode(request.body), player); });
            response.player = player;
        }
        catch (const std::exception&)
        {
            const Refusal refusal = Refusal::FromCurrentException(request.path);
            response.body =
                engine::Bson::Encode(Json::Object{{"error", refusal.what()}, {"errorCode", refusal.status}});
        }
        return response;
    };
}

const Route nonSession{"/v1/nonsession", Serve(ResumeSession)};
const Route nonSessionSecure{"/v1/nonsession/secure", Serve(ResumeSession)};
const Route session{"/v1/session", Serve(CallInSession)};
const Route sessionSecure{"/v1/session/secure", Serve(CallInSession)};

} // namespace
} // namespace server
