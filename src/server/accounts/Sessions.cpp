/*
 * Issues login sessions and finds them again by digest. Open makes the keys, inserts a row with
 * their hashes and trims the account's old rows; FindGame and FindBackend hash what the caller
 * presents in the same way and look for an equal digest, so both sides must keep building the
 * hashed text alike.
 */
#include "server/accounts/Sessions.h"

#include "engine/io/Digest.h"

namespace server::Sessions
{
namespace
{

constexpr int KeptPerAccount = 16;

// No foreign key to the account: its sessions must survive a wipe.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_id INTEGER NOT NULL,
        social_id TEXT NOT NULL,
        device TEXT NOT NULL,
        game_digest TEXT NOT NULL UNIQUE,
        backend_digest TEXT NOT NULL UNIQUE))"};

int32_t RandomPositiveInt()
{
    // The remainder is at most 2147483646, so adding 1 cannot overflow, and a remainder of 0
    // becomes 1.
    return static_cast<int32_t>(engine::Digest::RandomNumber() % std::numeric_limits<int32_t>::max()) + 1;
}

std::string BackendDigest(const std::string& id, int32_t key)
{
    // Id "ab" with key 7 is hashed as "ab:7", so one digest covers both and a wrong half finds no
    // row.
    return engine::Digest::Sha256(fmt::format("{}:{}", id, key));
}

std::optional<Session> ToSession(const std::optional<Row>& row)
{
    if (!row)
        return std::nullopt;
    // Columns are read by position: each SELECT passed here must list id, account_id, social_id,
    // device in that order.
    return Session{row->at(0).Int64(), row->at(1).Int(), row->at(2).Text(), row->at(3).Text()};
}

} // namespace

SessionKeys Open(Context& context, AccountId account, const std::string& socialId, const std::string& device)
{
    SessionKeys keys{.gameKey = engine::Digest::RandomToken(),
                     .backendId = engine::Digest::RandomToken(),
                     .backendKey = RandomPositiveInt()};
    keys.id = context.db.Insert("INSERT INTO sessions VALUES (NULL, ?, ?, ?, ?, ?)", account, socialId, device,
                                engine::Digest::Sha256(keys.gameKey), BackendDigest(keys.backendId, keys.backendKey));
    // Ids only grow, so descending order puts the newest first; the offset skips 16 of them and
    // LIMIT -1 takes all the rest. Run after the insert, it counts the new session too: with 17
    // rows, the oldest goes.
    context.db.Execute("DELETE FROM sessions WHERE id IN "
                       "(SELECT id FROM sessions WHERE account_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                       account, KeptPerAccount);
    return keys;
}

std::optional<Session> FindGame(Context& context, const std::string& id, const std::string& key)
{
    // The id is compared as text, so "007" does not match session 7.
    return ToSession(context.db.First(
        "SELECT id, account_id, social_id, device FROM sessions WHERE game_digest = ? AND CAST(id AS TEXT) = ?",
        engine::Digest::Sha256(key), id));
}

std::optional<Session> FindBackend(Context& context, const std::string& id, int32_t key)
{
    return ToSession(context.db.First("SELECT id, account_id, social_id, device FROM sessions WHERE backend_digest = ?",
                                      BackendDigest(id, key)));
}

void Move(Context& context, AccountId from, AccountId to)
{
    // Nothing is trimmed here, so the target may hold more than 16 sessions until its next Open.
    context.db.Execute("UPDATE sessions SET account_id = ? WHERE account_id = ?", to, from);
}

} // namespace server::Sessions
