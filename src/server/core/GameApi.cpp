#include "server/core/GameApi.h"

namespace server::GameApi
{
namespace
{

const std::string endpointRoot = std::string(BasePath) + "/v1/";

Json CallEndpoint(Context& context, const HttpRequest& request)
{
    const std::string name = request.path.substr(endpointRoot.size());
    if (const auto* handler = PublicEndpoint::Find(name))
        return (*handler)(context, request);

    const Session session = RequireSession(context, request);
    const auto* handler = Endpoint::Find(name);
    if (!handler)
        throw Refusal("NotFound", "No such endpoint", Refusal::NotFound);
    Call call{context, context.db, request, session, Account(context, session.account)};
    return (*handler)(call);
}

HttpResponse Serve(Context& context, const HttpRequest& request)
{
    const Json result = CallEndpoint(context, request);
    return {.body = result.IsString() ? result.AsString() : result.Dump()};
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
