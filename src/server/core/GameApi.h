#pragma once

#include "server/core/Routes.h"

/// The game server's JSON protocol: sessions in headers, errors as a status with a code and a message.
namespace server::GameApi
{

constexpr std::string_view BasePath = "/java06";

/// The session named by the "sessionid" and "sessionkey" headers, or a refusal.
Session RequireSession(Context& context, const HttpRequest& request);
HttpResponse ErrorResponse(const Refusal& refusal);

} // namespace server::GameApi
