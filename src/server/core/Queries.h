#pragma once

#include "server/core/Routes.h"

namespace server
{

/// The error code with which a leaderboard or a search that comes too soon is answered, as a request that comes too
/// often is refused over HTTP.
constexpr int QueryRefusedCode = 429;
constexpr const char* QueryRefusedText = "Too many requests. Try again in a moment.";

/// Whether the caller may ask for a leaderboard or a search now, by `ServerOptions::queriesPerAccount` and
/// `queriesPerAddress`; if so, it is counted against both. Each of them reads far more than the caller's own data, so
/// that one account or one address asking again and again would keep the server from everyone else.
bool TakeQuery(Call& call);

} // namespace server
