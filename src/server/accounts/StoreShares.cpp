#include "server/accounts/StoreShares.h"

#include "engine/core/Log.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"
#include "server/http/AddressKey.h"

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

// What each account holds, as `Account::StoredBytes` counts it, under the address and each wider network
// that it last grew from; and the total of each address or network, kept beside as its accounts come and go.
const Schema holdings{R"(
    CREATE TABLE IF NOT EXISTS store_holdings (
        network TEXT NOT NULL,
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        bytes INTEGER NOT NULL,
        PRIMARY KEY (network, account_id)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS store_holdings_by_account ON store_holdings (account_id);
    CREATE TABLE IF NOT EXISTS store_network_holdings (
        network TEXT PRIMARY KEY,
        bytes INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS store_holdings_after_insert AFTER INSERT ON store_holdings BEGIN
        INSERT INTO store_network_holdings VALUES (new.network, new.bytes)
            ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
    END;
    CREATE TRIGGER IF NOT EXISTS store_holdings_after_delete AFTER DELETE ON store_holdings BEGIN
        UPDATE store_network_holdings SET bytes = bytes - old.bytes WHERE network = old.network;
        DELETE FROM store_network_holdings WHERE network = old.network AND bytes <= 0;
    END)"};

// What the replies that an account's sessions keep for repeats take, as they were last noted, which its holding counts
// beside its records and items: a player's calls can keep replies that grow no record, and the pool must weigh those
// too. An account of a store from before this counts its replies from the next one that it keeps.
const Schema replies{R"(
    CREATE TABLE IF NOT EXISTS store_kept_replies (
        account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        bytes INTEGER NOT NULL))"};

int64_t KeptReplies(Context& context, const Account& account)
{
    return context.db.Scalar("SELECT bytes FROM store_kept_replies WHERE account_id = ?", account.Id()).Int64();
}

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

/// What the store can still take above the room that it keeps free, after `growth` more bytes; refused as a full
/// disk once that is nothing.
int64_t RequireSpare(Context& context, int64_t growth)
{
    const int64_t spare = context.db.RoomLeft() - growth - context.options.storage.keptFreeBytes;
    bool& told = context.State<FullStore>().told;
    if (spare > 0)
    {
        told = false;
        return spare;
    }
    if (!std::exchange(told, true))
        engine::Log::Warning(
            fmt::format("Server: the store has {} kB left, which it keeps free, so it grows no more",
                        std::max<int64_t>(spare + growth + context.options.storage.keptFreeBytes, 0) / 1024));
    throw Refusal("DiskFull", "The server keeps no more saved data, as its store is full", Refusal::InsufficientStorage)
        .By("storage.keptFreeBytes");
}

/// When the pool was last said to be shared, which the log is told at most once a minute.
struct SharedStore
{
    std::optional<Timestamp> told;
};

[[noreturn]] void RefuseShare(Context& context, int64_t spare, const char* bound, std::optional<int64_t> account = {})
{
    std::optional<Timestamp>& told = context.State<SharedStore>().told;
    if (!told || context.Now() - *told >= Minute)
    {
        told = context.Now();
        engine::Log::Warning(fmt::format("Server: the store has {} kB left before the room that it keeps free, shared "
                                         "among players: those who hold the most of it grow no more",
                                         spare / 1024));
    }
    throw Refusal("DiskFull",
                  "The server keeps no more saved data for this player now, as its store is nearly full and what is "
                  "left is kept for those who hold less",
                  Refusal::InsufficientStorage)
        .By(bound, account);
}

/// Whether the accounts of the address, and of each wider network that holds it, with `more` beside what the store
/// notes for them, would hold no more than their part of `spare`, each network worth as many addresses as it is.
bool AddressFits(Context& context, const AddressKey& address, int64_t more, int64_t spare)
{
    const StorageLimits& limits = context.options.storage;
    for (const Network& network : address.Networks(context.options.listen.networks))
    {
        const int64_t held =
            context.db.Scalar("SELECT bytes FROM store_network_holdings WHERE network = ?", network.key).Int64();
        if ((held + more) * limits.addressesSharingRoom > spare * static_cast<int64_t>(network.addresses))
            return false;
    }
    return true;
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

int64_t ReplyBytesFor(Context& context, const Account& account, const AddressKey& address)
{
    const StorageLimits& limits = context.options.storage;
    int64_t room = Unplayed(context, account) ? std::min(limits.replyBytesPerAccount, limits.bytesPerNewAccount)
                                              : limits.replyBytesPerAccount;
    // What is left of the account's part of the pool, and of its address's, once its records and items and the
    // other accounts of the address are counted.
    const int64_t spare = context.db.RoomLeft() - limits.keptFreeBytes;
    if (spare <= 0)
        return 0;
    const int64_t stored = account.StoredBytes();
    if (limits.accountsSharingRoom > 0)
        room = std::min(room, spare / limits.accountsSharingRoom - stored);
    if (limits.addressesSharingRoom > 0)
        for (const Network& network : address.Networks(context.options.listen.networks))
        {
            const std::optional<Row> held = context.db.First(
                "SELECT total.bytes - coalesce((SELECT bytes FROM store_holdings WHERE network = total.network AND "
                "account_id = ?), 0) FROM store_network_holdings AS total WHERE total.network = ?",
                account.Id(), network.key);
            const int64_t others = held ? held->front().Int64() : 0;
            room = std::min(room, spare * static_cast<int64_t>(network.addresses) / limits.addressesSharingRoom -
                                      others - stored);
        }
    return std::max<int64_t>(room, 0);
}

void NoteReplies(Context& context, const Account& account, int64_t bytes, const AddressKey& address)
{
    if (bytes == KeptReplies(context, account))
        return;
    context.db.Execute("REPLACE INTO store_kept_replies VALUES (?, ?)", account.Id(), bytes);
    NoteHolding(context, account, account.StoredBytes(), address);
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

void NoteHolding(Context& context, const Account& account, int64_t stored, const AddressKey& address)
{
    const int64_t held = stored + KeptReplies(context, account);
    context.db.Execute("DELETE FROM store_holdings WHERE account_id = ?", account.Id());
    for (const Network& network : address.Networks(context.options.listen.networks))
        context.db.Execute("INSERT INTO store_holdings VALUES (?, ?, ?)", network.key, account.Id(), held);
}

void RequireShareOfRoom(Context& context, const Account& account, int64_t stored, const AddressKey& address)
{
    NoteHolding(context, account, stored, address);
    const int64_t spare = RequireSpare(context, 0);
    if ((stored + KeptReplies(context, account)) * context.options.storage.accountsSharingRoom > spare)
        RefuseShare(context, spare, "storage.accountsSharingRoom", account.Id());
    if (!AddressFits(context, address, 0, spare))
        RefuseShare(context, spare, "storage.addressesSharingRoom", account.Id());
}

void RequireRoomForNewAccount(Context& context, const AddressKey& address)
{
    const int64_t room = context.options.storage.bytesPerNewAccount;
    const int64_t spare = RequireSpare(context, room);
    if (!AddressFits(context, address, room, spare))
        RefuseShare(context, spare, "storage.addressesSharingRoom");
}

} // namespace server::StoreShares
