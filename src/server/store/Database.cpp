#include "server/store/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace server
{
namespace
{

constexpr int BusyWaitMilliseconds = 2000;

std::vector<const char*>& SchemaPieces()
{
    static std::vector<const char*> pieces;
    return pieces;
}

void Bind(SQLite::Statement& statement, int index, const SqlValue& parameter)
{
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>)
                statement.bind(index);
            else
                statement.bind(index, value);
        },
        parameter.Get());
}

SqlValue Read(const SQLite::Column& column)
{
    if (column.isNull())
        return {};
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return column.getString();
}

/// Reads the whole file once before anything is written to it: a store damaged part way in would otherwise open and
/// fail only at the first request that reaches the damage, which nothing could then repair. The full check also
/// compares each index with its table, which finds a changed key, such as a record's, that a quicker one passes.
void CheckIntact(SQLite::Database& connection, const std::filesystem::path& file)
{
    std::string finding;
    try
    {
        SQLite::Statement check(connection, "PRAGMA integrity_check(1)");
        if (check.executeStep())
            finding = check.getColumn(0).getString();
        if (finding == "ok")
            return;
    }
    catch (const SQLite::Exception& error)
    {
        const int code = error.getErrorCode() & 0xff;
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB)
            throw;
        finding = error.what();
    }
    throw DamagedStoreError(fmt::format("The store '{}' is damaged: {}", file.string(), finding));
}

} // namespace

int64_t SqlValue::Int64() const
{
    return IsNull() ? 0 : std::get<int64_t>(value);
}

std::string SqlValue::Text() const
{
    return IsNull() ? std::string() : std::get<std::string>(value);
}

Schema::Schema(Sql statements)
{
    SchemaPieces().push_back(statements.text);
}

Database::Database(const std::filesystem::path& file, bool durable, const std::function<void(Database&)>& check)
    : connection(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    BusyWaitMilliseconds))
{
    CheckIntact(*connection, file);
    if (check)
        check(*this);
    connection->exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    connection->exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    Atomically([this] {
        for (const char* piece : SchemaPieces())
            connection->exec(piece);
    });
}

Database::Database(const std::filesystem::path& file, ReadOnly)
    : connection(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY, BusyWaitMilliseconds))
{
}

Database::~Database() = default;

void Database::Atomically(const std::function<void()>& work)
{
    connection->exec("SAVEPOINT work");
    try
    {
        work();
        connection->exec("RELEASE work");
    }
    catch (...)
    {
        // A full disk has already rolled back by itself, so this may find nothing to undo.
        connection->tryExec("ROLLBACK TO work; RELEASE work");
        throw;
    }
}

std::vector<Row> Database::Run(Sql sql, std::initializer_list<SqlValue> values)
{
    SQLite::Statement statement(*connection, sql.text);
    int index = 0;
    for (const SqlValue& value : values)
        Bind(statement, ++index, value);

    std::vector<Row> rows;
    while (statement.executeStep())
    {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            row.push_back(Read(statement.getColumn(column)));
    }
    return rows;
}

int64_t Database::TotalChanges() const
{
    return connection->getTotalChanges();
}

int Database::ChangedRows() const
{
    return connection->getChanges();
}

int64_t Database::LastInsertedId() const
{
    return connection->getLastInsertRowid();
}

} // namespace server
