#include "server/accounts/StoreShares.h"

#include "engine/core/Log.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

namespace server::StoreShares
{
namespace
{

// The accounts that have not played yet, with what the server gave them and their battles counted so far. An account
// leaves it once it has played; those of a store from before it was kept are taken as having played.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS unplayed_accounts (
        account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        given_bytes INTEGER NOT NULL,
        battles INTEGER NOT NULL,
        counted_at INTEGER NOT NULL))"};

/// A new or wiped account starts again as one that has not played.
void Begin(Context& context, Account& account)
{
    context.db.Execute("REPLACE INTO unplayed_accounts VALUES (?, 0, 0, ?)", account.Id(), context.Now());
}

const OnAccountCreated begin{"room", Begin};

/// Whether the log has been told that the store is full, which it is told once each time, not at every refusal.
struct FullStore
{
    bool told = false;
};

std::optional<Row> Unplayed(Context& context, const Account& account)
{
    return context.db.First("SELECT given_bytes, battles, counted_at FROM unplayed_accounts WHERE account_id = ?",
                            account.Id());
}

} // namespace

int64_t BytesFor(Context& context, const Account& account)
{
    const StorageLimits& limits = context.options.storage;
    const std::optional<Row> unplayed = Unplayed(context, account);
    if (!unplayed)
        return limits.bytesPerAccount;
    return std::min(limits.bytesPerAccount, (*unplayed)[0].Int64() + limits.bytesPerNewAccount);
}

int64_t ReplyBytesFor(Context& context, const Account& account)
{
    const StorageLimits& limits = context.options.storage;
    return Unplayed(context, account) ? std::min(limits.replyBytesPerAccount, limits.bytesPerNewAccount)
                                      : limits.replyBytesPerAccount;
}

void NoteBattle(Context& context, const Account& account)
{
    const StorageLimits& limits = context.options.storage;
    const std::optional<Row> unplayed = Unplayed(context, account);
    if (!unplayed || context.Now() - (*unplayed)[2].Int64() < limits.battleSpacing)
        return;
    if ((*unplayed)[1].Int() + 1 >= limits.battlesToHavePlayed)
        context.db.Execute("DELETE FROM unplayed_accounts WHERE account_id = ?", account.Id());
    else
        context.db.Execute("UPDATE unplayed_accounts SET battles = battles + 1, counted_at = ? WHERE account_id = ?",
                           context.Now(), account.Id());
}

void NoteGiven(Context& context, const Account& account)
{
    context.db.Execute("UPDATE unplayed_accounts SET given_bytes = ? WHERE account_id = ?", account.StoredBytes(),
                       account.Id());
}

void RequireStoreRoom(Context& context, int64_t growth)
{
    const int64_t room = context.db.RoomLeft();
    bool& told = context.State<FullStore>().told;
    if (room - growth > context.options.storage.keptFreeBytes)
    {
        told = false;
        return;
    }
    if (!std::exchange(told, true))
        engine::Log::Warning(fmt::format("Server: the store has {} kB left, which it keeps free, so it grows no more",
                                         std::max<int64_t>(room, 0) / 1024));
    throw Refusal("DiskFull", "The server keeps no more saved data, as its store is full", Refusal::InsufficientStorage)
        .By("storage.keptFreeBytes");
}

} // namespace server::StoreShares
