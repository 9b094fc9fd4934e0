// The backend's BSON protocol. The status is always 200; the envelope holds a reply or an error.

#include "engine/io/Bson.h"
#include "server/accounts/Identities.h"
#include "server/accounts/StoreShares.h"
#include "server/backend/PlayerData.h"
#include "server/core/Routes.h"

namespace server
{
namespace
{

constexpr int RequestIdComplete = 4602;
constexpr int RepliesKeptPerSession = 32;

/// A session numbers its requests from 0 to one below this, and then starts again from 0.
constexpr int64_t RequestIdCount = 2147483647;

// The last requests of each session that changed something, with their replies, and the latest of those that were let
// go. A session's ids run upward from where it started and wrap round, so an id at or before that one names a request
// that was answered long ago. The rows that an older store kept without a reply are let go as it opens.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS backend_requests (
        id INTEGER PRIMARY KEY,
        session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
        request_id INTEGER NOT NULL,
        reply BLOB,
        UNIQUE (session_id, request_id));
    CREATE TABLE IF NOT EXISTS backend_forgotten (
        session_id INTEGER PRIMARY KEY REFERENCES sessions(id) ON DELETE CASCADE,
        request_id INTEGER NOT NULL);
    REPLACE INTO backend_forgotten SELECT session_id, request_id FROM backend_requests
        WHERE id IN (SELECT MAX(id) FROM backend_requests WHERE reply IS NULL GROUP BY session_id);
    DELETE FROM backend_requests WHERE reply IS NULL;
    DROP INDEX IF EXISTS backend_replies)"};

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
    Identities::Require(context, session.socialId, request.At("raveToken").AsString(), http.address);

    return Envelope(Json::Object{{"sessionId", request.At("sessionID")},
                                 {"sessionKey", request.At("sessionKey")},
                                 {"playSessionNum", static_cast<int32_t>(session.id)},
                                 {"accountId", std::to_string(session.account)},
                                 {"viveRu", session.socialId},
                                 {"gametime", Json::Date{context.Now()}}});
}

/// Lets go of the session's requests up to the row `id`, of which `requestId` was the last: a repeat of any of them is
/// then known to be done.
void LetGo(Database& db, int64_t sessionId, int64_t id, int64_t requestId)
{
    db.Execute("REPLACE INTO backend_forgotten VALUES (?, ?)", sessionId, requestId);
    db.Execute("DELETE FROM backend_requests WHERE session_id = ? AND id <= ?", sessionId, id);
}

/// Keeps what all the account's sessions hold within its share of bytes, which is smaller for a new account, and as
/// the store nears its bound within what its part of the pool leaves, which its address's accounts share. The
/// replies that are not their session's latest go first, then the latest of the sessions that have changed nothing
/// for the longest; the newest reply stays whatever its size. So each session loses its replies oldest first, and the
/// sessions in use, the newest, keep theirs. What is kept counts in the account's holding, so that the pool weighs it.
void KeepAccountsShare(Context& context, const Session& session, int64_t newest, const AddressKey& address)
{
    Database& db = context.db;
    const std::vector<Row> kept =
        db.Query("SELECT request.id, request.session_id, request.request_id, LENGTH(CAST(request.reply AS BLOB)), "
                 "request.id = MAX(request.id) OVER (PARTITION BY request.session_id) AS latest "
                 "FROM backend_requests AS request JOIN sessions ON sessions.id = request.session_id "
                 "WHERE sessions.account_id = ? ORDER BY latest, request.id",
                 session.account);
    int64_t bytes = 0;
    for (const Row& row : kept)
        bytes += row[3].Int64();
    const Account account(context, session.account);
    const int64_t share = StoreShares::ReplyBytesFor(context, account, address);
    // The newest of each session's requests that go, which is enough to let go of those before it too.
    std::map<int64_t, std::pair<int64_t, int64_t>> lastToGo;
    for (const Row& row : kept)
    {
        if (bytes <= share)
            break;
        if (row[0].Int64() == newest)
            continue;
        bytes -= row[3].Int64();
        lastToGo[row[1].Int64()] = {row[0].Int64(), row[2].Int64()};
    }
    for (const auto& [sessionId, last] : lastToGo)
        LetGo(db, sessionId, last.first, last.second);
    StoreShares::NoteReplies(context, account, bytes, address);
}

/// Keeps the reply for a repeat, and lets go of the session's requests beyond the last `RepliesKeptPerSession`, and of
/// the account's beyond its share of bytes.
void RememberReply(Context& context, const Session& session, int requestId, const std::string& reply,
                   const AddressKey& address)
{
    Database& db = context.db;
    const int64_t id = db.Insert("INSERT INTO backend_requests VALUES (NULL, ?, ?, ?)", session.id, requestId, reply);
    if (const auto forgotten = db.First("SELECT id, request_id FROM backend_requests WHERE session_id = ? "
                                        "ORDER BY id DESC LIMIT 1 OFFSET ?",
                                        session.id, RepliesKeptPerSession))
        LetGo(db, session.id, forgotten->front().Int64(), forgotten->back().Int64());
    KeepAccountsShare(context, session, id, address);
}

/// Whether the id comes at or before the latest that the session let go, counting round from there.
bool WasLetGo(Database& db, const Session& session, int requestId)
{
    const auto latest = db.First("SELECT request_id FROM backend_forgotten WHERE session_id = ?", session.id);
    if (!latest)
        return false;
    const int64_t behind = ((latest->front().Int64() - requestId) % RequestIdCount + RequestIdCount) % RequestIdCount;
    return behind < RequestIdCount / 2;
}

/// A request that changed something is never applied again: a recent one's repeat gets the first reply, an older
/// one's error 4602.
std::string CallInSession(Context& context, const HttpRequest& http, const Json& request,
                          std::optional<int64_t>& player)
{
    Database& db = context.db;
    const Session session = RequireSession(context, request.At("sessionId"), request.At("sessionKey"));
    player = session.account;
    const int requestId = request.At("reqID").AsInt();
    if (const auto earlier = db.First("SELECT reply FROM backend_requests WHERE session_id = ? AND request_id = ?",
                                      session.id, requestId))
        return earlier->front().Text();
    if (WasLetGo(db, session, requestId))
        throw Refusal("RequestIDComplete", "That request is already complete", RequestIdComplete);

    const auto* handler = BackendEndpoint::Find(request.At("api").AsString());
    if (!handler)
        throw UnknownCall();
    const int64_t changesBefore = db.TotalChanges();
    BackendCall call{context, request, Account(context, session.account), http.address, http.body};
    const std::string reply = Envelope((*handler)(call));
    if (db.TotalChanges() != changesBefore)
        RememberReply(context, session, requestId, reply, http.address);
    return reply;
}

/// A call's long lists are left out of its tree when the call reads them in place.
Json DecodeCall(std::string_view body)
{
    const std::span<const std::string_view> inPlace = ListsReadInPlace(engine::Bson::FindString(body, "api"));
    return inPlace.empty() ? engine::Bson::Decode(body) : engine::Bson::Decode(body, inPlace);
}

/// Each answer begins by checking the session, and names the player whose it is.
Route::Handler Serve(std::string (*answer)(Context&, const HttpRequest&, const Json&, std::optional<int64_t>&))
{
    return [answer](Context& context, const HttpRequest& request) {
        HttpResponse response{.contentType = "application/octet-stream"};
        try
        {
            std::optional<int64_t> player;
            context.db.Atomically([&] { response.body = answer(context, request, DecodeCall(request.body), player); });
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

/// Saves come here, and a save may carry the whole of an account's 2 MB of records and items with each entry's
/// envelope: these take the largest body that the server reads. A session's resumption is small and keeps the
/// default.
size_t SaveBodies(Context&)
{
    return Listener::MaxBodyBytes;
}
const BodyLimit sessionBodies{"/v1/session", SaveBodies};
const BodyLimit sessionSecureBodies{"/v1/session/secure", SaveBodies};

} // namespace
} // namespace server
