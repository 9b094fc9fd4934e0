/*
 * Keeps one player's name, items and records in the database and reads them afresh on each call,
 * so two objects for the same id see the same rows. Item and record writes go through `SetAmount`
 * and `SetRecord`, which store the row and also note the change in the object. `ModifiedItems` and
 * `ModifiedGameData` turn those notes into reply JSON. The notes live only in the object, so a
 * reply must be built from the one through which the changes were made.
 */
#include "server/accounts/Account.h"

#include "server/accounts/StoreShares.h"
#include "server/core/Refusal.h"

namespace server
{
namespace
{

// The column order matters, as the inserts below name no columns. Deleting an `accounts` row takes
// its items and records along, provided that SQLite enforces foreign keys on the connection.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS items (
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        item_id TEXT NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        updated_at INTEGER NOT NULL,
        PRIMARY KEY (account_id, item_id)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS records (
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        key TEXT NOT NULL,
        data BLOB NOT NULL,
        type INTEGER NOT NULL,
        updated_at INTEGER NOT NULL,
        PRIMARY KEY (account_id, key)))"};

/// Keeps only the latest change of each thing.
template <class T>
void Remember(std::vector<T>& changes, T change, std::string T::* key)
{
    // A repeated key is overwritten in place, so the list keeps the order of first changes: gold
    // 5, gem 1, gold 7 ends as gold 7, gem 1.
    const auto earlier = std::ranges::find(changes, change.*key, key);
    if (earlier == changes.end())
        changes.push_back(std::move(change));
    else
        *earlier = std::move(change);
}

} // namespace

std::string Account::SocialId() const
{
    return context->db.Scalar("SELECT social_id FROM accounts WHERE id = ?", id).Text();
}

std::string Account::DisplayName() const
{
    return context->db.Scalar("SELECT display_name FROM accounts WHERE id = ?", id).Text();
}

void Account::SetDisplayName(const std::string& name)
{
    context->db.Execute("UPDATE accounts SET display_name = ? WHERE id = ?", name, id);
}

bool Account::HasProgress() const
{
    // A row with amount 0 counts as progress too, because spending the last of an item keeps its
    // row.
    return context->db
        .Scalar("SELECT EXISTS (SELECT 1 FROM items WHERE account_id = ?1) "
                "OR EXISTS (SELECT 1 FROM records WHERE account_id = ?1)",
                id)
        .Bool();
}

std::vector<Item> Account::Items() const
{
    std::vector<Item> items;
    for (const Row& row :
         context->db.Query("SELECT item_id, amount, updated_at FROM items WHERE account_id = ? ORDER BY item_id", id))
        items.push_back({row[0].Text(), row[1].Int(), row[2].Int64()});
    return items;
}

int Account::Amount(const std::string& item) const
{
    return context->db.Scalar("SELECT amount FROM items WHERE account_id = ? AND item_id = ?", id, item).Int();
}

void Account::SetAmount(const std::string& item, int amount)
{
    // Taken once, so that the stored row and the noted change carry the same time.
    const Timestamp now = context->Now();
    context->db.Execute("INSERT OR REPLACE INTO items VALUES (?, ?, ?, ?)", id, item, amount, now);
    Remember(changedItems, {item, amount, now}, &Item::id);
}

void Account::Add(const std::string& item, int64_t change)
{
    SetAmount(item, Added(Amount(item), change));
}

void Account::Spend(const std::string& item, int64_t amount)
{
    // `Spent` throws before `SetAmount` runs, so a refused spend neither writes nor notes
    // anything.
    SetAmount(item, Spent(item, Amount(item), amount));
}

int Account::Added(int amount, int64_t change)
{
    // The sum is made in 64 bits and only then clamped, so 2147483647 + 1 stays 2147483647 instead
    // of wrapping, and 3 - 5 gives 0.
    return static_cast<int>(std::clamp<int64_t>(amount + change, 0, std::numeric_limits<int>::max()));
}

int Account::Spent(const std::string& item, int amount, int64_t cost)
{
    // A negative cost would pass the next check and then raise the amount.
    if (cost < 0)
        throw Refusal("BadRequest", "A cost cannot be negative");
    // Compared in 64 bits, so a cost beyond the `int` range is refused, not cut short. With 10
    // held, a cost of 10 leaves 0 and a cost of 11 is refused.
    if (amount < cost)
        throw Refusal("NotEnoughItems", "Not enough " + item);
    return Added(amount, -cost);
}

std::vector<Record> Account::Records() const
{
    std::vector<Record> records;
    for (const Row& row :
         context->db.Query("SELECT key, data, type, updated_at FROM records WHERE account_id = ? ORDER BY key", id))
        records.push_back({row[0].Text(), row[1].Text(), row[2].Int(), row[3].Int64()});
    return records;
}

std::optional<std::string> Account::RecordText(const std::string& key) const
{
    const SqlValue data = context->db.Scalar("SELECT data FROM records WHERE account_id = ? AND key = ?", id, key);
    // The column is NOT NULL, so a null here means that there is no row; an empty text is still a
    // record.
    return data.IsNull() ? std::nullopt : std::optional(data.Text());
}

Json Account::RecordJson(const std::string& key) const
{
    // The game saves "null" for a record that it made but never filled.
    Json record = Json::Parse(RecordText(key).value_or("null"));
    return record.IsNull() ? Json::Object() : record;
}

void Account::SetRecord(const std::string& key, const std::string& data, int type)
{
    const Timestamp now = context->Now();
    context->db.Execute("INSERT OR REPLACE INTO records VALUES (?, ?, ?, ?, ?)", id, key, data, type, now);
    // Noted with its type, which the reply sends as `DataType`.
    Remember(changedRecords, {key, data, type, now}, &Record::key);
}

int64_t Account::StoredBytes() const
{
    // The casts to BLOB make `length` count bytes, where for text it counts characters. `coalesce`
    // turns the NULL that `sum` gives over no rows into 0. A record with a 3-byte key and 10 bytes
    // of data counts as 13 plus `EntryOverhead`; an item counts its id plus the same overhead.
    return context->db
        .Scalar("SELECT (SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(data AS BLOB)) + ?2), 0) "
                "FROM records WHERE account_id = ?1) + "
                "(SELECT coalesce(sum(length(CAST(item_id AS BLOB)) + ?2), 0) FROM items WHERE account_id = ?1)",
                id, StorageLimits::EntryOverhead)
        .Int64();
}

void Account::CopyProgressFrom(AccountId source)
{
    const Account original(*context, source);
    // Both lists are read before anything is deleted, so even copying an account onto itself keeps
    // its rows.
    const std::vector<Item> items = original.Items();
    const std::vector<Record> records = original.Records();
    context->db.Execute("DELETE FROM items WHERE account_id = ?", id);
    context->db.Execute("DELETE FROM records WHERE account_id = ?", id);
    // Written through the setters, so the copies get the current time and are noted for the reply.
    for (const Item& item : items)
        SetAmount(item.id, item.amount);
    for (const Record& record : records)
        SetRecord(record.key, record.data, record.type);
    StoreShares::NoteGiven(*context, *this);
}

Json Account::ModifiedItems() const
{
    Json list = Json::Array();
    // Sends the amount held after the last change, not the difference.
    for (const Item& item : changedItems)
        list.Append(Json::Object{{"ItemID", item.id}, {"Amount", item.amount}, {"Updated", item.updatedAt}});
    return list;
}

Json Account::ModifiedGameData() const
{
    Json list = Json::Array();
    for (const Record& record : changedRecords)
        list.Append(Json::Object{{"KeyID", record.key}, {"DataType", record.type}, {"Data", record.data}});
    return list;
}

Json Account::Changes() const
{
    return Json::Object{{"modifiedItems", ModifiedItems()}, {"modifiedGameData", ModifiedGameData()}};
}

} // namespace server
