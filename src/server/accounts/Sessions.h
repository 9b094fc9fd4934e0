#pragma once

#include "server/accounts/Account.h"

namespace server
{

/// One login. It outlasts a restart of the server.
struct Session
{
    int64_t id = 0;
    AccountId account = 0;
    /// Who logged in, and from where (see `Identities`).
    std::string socialId;
    std::string device;
};

/// The keys of a new session. Only their digests are stored.
struct SessionKeys
{
    int64_t id = 0;
    std::string gameKey;
    std::string backendId;
    int32_t backendKey = 0;
};

namespace Sessions
{

/// Opens a session; an account's oldest ones lapse.
SessionKeys Open(Context& context, AccountId account, const std::string& socialId, const std::string& device);
std::optional<Session> FindGame(Context& context, const std::string& id, const std::string& key);
std::optional<Session> FindBackend(Context& context, const std::string& id, int32_t key);
void Move(Context& context, AccountId from, AccountId to);

} // namespace Sessions
} // namespace server
