#pragma once

#include "engine/core/Errors.h"

namespace SQLite
{
class Database;
class Statement;
} // namespace SQLite

namespace server
{

/// A store file that is not an intact database. Nothing has been written to it.
class DamagedStoreError : public engine::IoError
{
public:
    using IoError::IoError;
};

/// A parameter or a column of a statement.
class SqlValue
{
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;

    SqlValue() = default;
    SqlValue(std::nullopt_t) {}
    template <std::integral T>
    SqlValue(T number) : value(static_cast<int64_t>(number))
    {
    }
    SqlValue(double number) : value(number) {}
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(std::string_view text) : value(std::string(text)) {}
    SqlValue(const char* text) : value(std::string(text)) {}
    template <class T>
    SqlValue(const std::optional<T>& optional) : SqlValue(optional ? SqlValue(*optional) : SqlValue())
    {
    }

    bool IsNull() const { return value.index() == 0; }
    /// Null reads as 0 or as empty text.
    int64_t Int64() const;
    int Int() const { return static_cast<int>(Int64()); }
    bool Bool() const { return Int64() != 0; }
    /// Any bytes, also zeros.
    std::string Text() const;
    const Value& Get() const { return value; }

private:
    Value value;
};

using Row = std::vector<SqlValue>;

/// The text of a statement. Only a literal converts to it, so outside input can never become SQL.
struct Sql
{
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// Adds tables to every store. Define one beside the code that uses them:
/// `const Schema schema{"CREATE TABLE IF NOT EXISTS mail (...)"};`
/// Rows that belong to a player use `REFERENCES accounts(id) ON DELETE CASCADE`.
struct Schema
{
    explicit Schema(Sql statements);
};

/// The SQLite store. Statements take their values as `?` parameters.
class Database
{
public:
    /// Opens or creates the file with every registered `Schema`. A store that is not `durable` skips the wait
    /// for the disk, which suits throw-away folders only. A damaged file throws DamagedStoreError, untouched, since
    /// writing to it could only lose more of what may still be rescued. `check` looks at an intact store before
    /// anything is written to it, and throws DamagedStoreError for one that has lost what it must hold. Where the disk
    /// has no room to open it, throws engine::StorageFullError, naming the folder.
    Database(const std::filesystem::path& file, bool durable, const std::function<void(Database&)>& check = {});
    struct ReadOnly
    {
    };
    /// Opens an existing file only to look into it: it is neither checked nor given tables, and nothing is written.
    Database(const std::filesystem::path& file, ReadOnly);
    ~Database();

    /// Returns the number of rows changed.
    template <class... Values>
    int Execute(Sql sql, const Values&... values)
    {
        Run(sql, {SqlValue(values)...});
        return ChangedRows();
    }

    /// Returns the id of the new row.
    template <class... Values>
    int64_t Insert(Sql sql, const Values&... values)
    {
        Run(sql, {SqlValue(values)...});
        return LastInsertedId();
    }

    template <class... Values>
    std::vector<Row> Query(Sql sql, const Values&... values)
    {
        return Run(sql, {SqlValue(values)...});
    }

    template <class... Values>
    std::optional<Row> First(Sql sql, const Values&... values)
    {
        std::vector<Row> rows = Query(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// The first column of the first row; null without one.
    template <class... Values>
    SqlValue Scalar(Sql sql, const Values&... values)
    {
        const std::optional<Row> row = First(sql, values...);
        return row ? row->front() : SqlValue();
    }

    /// Grows with every row that any statement changes.
    int64_t TotalChanges() const;

    /// Keeps all that `work` changes, or nothing of it when it throws. Calls may nest. The store's transaction begins
    /// with the first statement, so work that runs none costs the store nothing. Where the disk has no room for the
    /// changes, nothing of them is kept and the error is one that `IsFull` knows. A test makes the disk full with
    /// `engine::Files::FailWritesUnder`, which fails the commit as a full disk would.
    void Atomically(const std::function<void()>& work);
    /// Runs `undo` if the work under way is given up, after the store has undone its own part, so that what is kept
    /// in memory beside the store can be put back as it was. Undos run newest first and must not throw. Outside
    /// `Atomically`, where nothing can be given up, it is dropped.
    void OnRollback(std::function<void()> undo);

    /// Whether the store failed for want of room on the disk.
    static bool IsFull(const std::exception& error);

    /// Bounds the store's file: a change that would take it past `bytes` fails as it would on a full disk. A store
    /// that is larger already keeps its size.
    void SetLargestSize(int64_t bytes);
    /// What the store can still take: the lesser of what its bound leaves and what the disk has free, counting the
    /// pages that the store holds free for new rows.
    int64_t RoomLeft() const;

private:
    void Open(bool durable, const std::function<void(Database&)>& check);
    /// What the system answered to the store's last failed call, or a failure that a test has asked for.
    std::error_code SystemCause() const;
    void RefuseInjectedOpen();
    void RefuseInjectedCommit();
    void AllowGivingBack();
    void GiveBackFreePages() noexcept;
    /// Opens the savepoints of the calls of `Atomically` under way that have run no statement yet.
    void Begin() const;

    std::vector<Row> Run(Sql sql, std::initializer_list<SqlValue> values);
    /// The statement of `sql`, prepared the first time that it runs.
    SQLite::Statement& Prepared(Sql sql);
    int ChangedRows() const;
    int64_t LastInsertedId() const;

    std::filesystem::path file;
    std::unique_ptr<SQLite::Database> connection;
    /// Statements are kept prepared, by their text: every `Sql` is a literal of the code, so they are few, and
    /// reading a statement's text again each time it runs costs a request more than running it. After the connection,
    /// so that they go before it.
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> prepared;
    /// The store's page size, once a commit has asked for it.
    int64_t pageSize = 0;
    /// How many calls of `Atomically` are under way; the outermost one commits.
    int depth = 0;
    /// Of those, how many have opened their savepoint, the outermost first.
    mutable int begun = 0;
    /// Whether the work of the outermost call under way has run a statement, and so may have left pages free.
    mutable bool usedStore = false;
    /// Whether a full disk has rolled back the whole of the work under way while outer calls go on: they may answer,
    /// but not write, and keep nothing.
    bool rolledBack = false;
    /// Of the work under way, the oldest first.
    std::vector<std::function<void()>> undos;
};

/// Fills in, for what older stores hold, what only code can work out, such as a key computed from a stored name.
/// Runs each time a store opens, after every `Schema`, in the same transaction, so it must leave alone what is done.
struct SchemaUpgrade
{
    explicit SchemaUpgrade(std::function<void(Database&)> step);
};

} // namespace server
