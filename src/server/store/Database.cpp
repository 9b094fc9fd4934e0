#include "server/store/Database.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cerrno>
#include <fstream>
#include <sqlite3.h>

namespace server
{
namespace
{

constexpr int BusyWaitMilliseconds = 2000;
/// Pages that rows have left are kept for the next rows up to this much; past it, the store gives the rest back to
/// the disk, at most `FreedBytesPerCommit` after each commit, so that no one request waits on much of it.
constexpr int64_t SpareFreeBytes = 4 << 20;
constexpr int64_t FreedBytesPerCommit = 16 << 20;
/// The log of commits is emptied into the store now and then; what it grew to for a large commit is given back then.
constexpr int64_t KeptLogBytes = 4 << 20;
/// The value of `PRAGMA auto_vacuum` with which the store can give pages back a few at a time.
constexpr int IncrementalVacuum = 2;

std::vector<const char*>& SchemaPieces()
{
    static std::vector<const char*> pieces;
    return pieces;
}

std::vector<std::function<void(Database&)>>& SchemaUpgrades()
{
    static std::vector<std::function<void(Database&)>> upgrades;
    return upgrades;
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

/// What a crash leaves of the log of commits that had not yet reached the store's file. On opening, SQLite takes its
/// frames up to the first that fails its checksum, and drops the rest without a word: right for a last write that
/// the crash cut short, but a frame damaged later on the disk would take every commit after it along. Since each
/// commit waits for the disk, a sound commit frame after the damage that is not of the damaged frame's own commit
/// shows that the damage was on the disk already, so that sound commits would be lost.
class CrashLog
{
public:
    explicit CrashLog(std::string bytes) : bytes(std::move(bytes)) {}

    /// Whether SQLite would drop commits that were on the disk before the crash. `pageSize` is the store's own.
    bool LosesCommits(std::size_t pageSize) const
    {
        if (bytes.size() < HeaderSize)
            return false;
        const bool headerIsSound = HeaderIsSound(pageSize);
        const std::size_t frames = (bytes.size() - HeaderSize) / FrameSize(pageSize);
        if (frames == 0)
            return false;
        // The salts of the log's present round: the header's, or when it is damaged those of its first frame.
        const std::string_view salts = headerIsSound ? At(16, 8) : At(HeaderSize + 8, 8);
        std::size_t first = 0;
        Checksum running = Stored(24);
        for (; headerIsSound && first < frames; ++first)
        {
            const Checksum computed = OfFrame(first, pageSize, running);
            if (FrameSalts(first, pageSize) != salts || computed != StoredOf(first, pageSize))
                break;
            running = computed;
        }
        if (first == frames)
            return false;
        // The frames after the first that SQLite refuses, each checked against the checksum stored before it.
        int soundCommits = 0;
        for (std::size_t frame = first + 1; frame < frames; ++frame)
        {
            if (FrameSalts(frame, pageSize) == salts && IsCommit(frame, pageSize) && IsSound(frame, pageSize))
                ++soundCommits;
        }
        const bool damagedFrameCommits =
            FrameSalts(first, pageSize) == salts && IsCommit(first, pageSize) && headerIsSound;
        return soundCommits >= 2 || (soundCommits == 1 && damagedFrameCommits);
    }

private:
    static constexpr std::size_t HeaderSize = 32;
    static constexpr std::size_t FrameHeaderSize = 24;
    static constexpr std::uint32_t Magic = 0x377f0682;
    static constexpr std::uint32_t Version = 3007000;
    using Checksum = std::pair<std::uint32_t, std::uint32_t>;

    static std::size_t FrameSize(std::size_t pageSize) { return FrameHeaderSize + pageSize; }

    std::string_view At(std::size_t offset, std::size_t length) const
    {
        return std::string_view(bytes).substr(offset, length);
    }
    std::uint32_t BigEndian(std::size_t offset) const
    {
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < 4; ++index)
            value = value << 8 | static_cast<std::uint8_t>(bytes[offset + index]);
        return value;
    }
    Checksum Stored(std::size_t offset) const { return {BigEndian(offset), BigEndian(offset + 4)}; }
    // The log says in which byte order its checksums read the words.
    bool WordsAreBigEndian() const { return (BigEndian(0) & 1) != 0; }

    bool HeaderIsSound(std::size_t pageSize) const
    {
        return (BigEndian(0) & ~1u) == Magic && BigEndian(4) == Version && BigEndian(8) == pageSize &&
               Of({At(0, 24)}, {0, 0}) == Stored(24);
    }

    std::size_t FrameStart(std::size_t frame, std::size_t pageSize) const
    {
        return HeaderSize + frame * FrameSize(pageSize);
    }
    /// A frame's checksum covers the page's number and the commit's size, then the page.
    Checksum OfFrame(std::size_t frame, std::size_t pageSize, Checksum seed) const
    {
        const std::size_t start = FrameStart(frame, pageSize);
        return Of({At(start, 8), At(start + FrameHeaderSize, pageSize)}, seed);
    }
    std::string_view FrameSalts(std::size_t frame, std::size_t pageSize) const
    {
        return At(FrameStart(frame, pageSize) + 8, 8);
    }
    Checksum StoredOf(std::size_t frame, std::size_t pageSize) const
    {
        return Stored(FrameStart(frame, pageSize) + 16);
    }
    bool IsCommit(std::size_t frame, std::size_t pageSize) const
    {
        return BigEndian(FrameStart(frame, pageSize) + 4) != 0;
    }

    /// A frame whose checksum follows from the one stored in the frame before it, or, should that one itself be what
    /// changed, from the checksum that the frame before it should have stored.
    bool IsSound(std::size_t frame, std::size_t pageSize) const
    {
        const Checksum before = StoredOf(frame - 1, pageSize);
        if (OfFrame(frame, pageSize, before) == StoredOf(frame, pageSize))
            return true;
        const Checksum twoBefore = frame >= 2 ? StoredOf(frame - 2, pageSize) : Stored(24);
        return OfFrame(frame, pageSize, OfFrame(frame - 1, pageSize, twoBefore)) == StoredOf(frame, pageSize);
    }

    Checksum Of(std::initializer_list<std::string_view> parts, Checksum seed) const
    {
        auto [first, second] = seed;
        const bool bigEndian = WordsAreBigEndian();
        const auto word = [bigEndian](std::string_view data, std::size_t offset) {
            std::uint32_t value = 0;
            for (std::size_t index = 0; index < 4; ++index)
            {
                const auto byte = static_cast<std::uint8_t>(data[offset + (bigEndian ? index : 3 - index)]);
                value = value << 8 | byte;
            }
            return value;
        };
        for (const std::string_view part : parts)
        {
            for (std::size_t offset = 0; offset + 8 <= part.size(); offset += 8)
            {
                first += word(part, offset) + second;
                second += word(part, offset + 4) + first;
            }
        }
        return {first, second};
    }

    std::string bytes;
};

/// The page size that the store's own header gives.
std::optional<std::size_t> PageSizeOf(const std::filesystem::path& file)
{
    std::ifstream store(file, std::ios::binary);
    std::array<unsigned char, 18> header{};
    if (!store.read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    const std::size_t size = header[16] << 8 | header[17];
    return size == 1 ? 65536 : size;
}

void CheckLog(const std::filesystem::path& file)
{
    const std::filesystem::path log = file.string() + "-wal";
    if (!engine::Files::Exists(log))
        return;
    const std::optional<std::size_t> pageSize = PageSizeOf(file);
    if (pageSize && CrashLog(engine::Files::ReadText(log)).LosesCommits(*pageSize))
        throw DamagedStoreError(
            fmt::format("The store's log '{}' is damaged where sound commits follow", log.string()));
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

SchemaUpgrade::SchemaUpgrade(std::function<void(Database&)> step)
{
    SchemaUpgrades().push_back(std::move(step));
}

Database::Database(const std::filesystem::path& file, bool durable, const std::function<void(Database&)>& check)
    : file(file)
{
    try
    {
        Open(durable, check);
    }
    catch (const SQLite::Exception& error)
    {
        // SQLite says only "disk I/O error" when the disk has no room for the log's shared memory. It keeps what the
        // system answered for its failures of input and output alone.
        const int code = error.getErrorCode() & 0xff;
        const std::error_code cause =
            code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? SystemCause() : std::error_code();
        const bool wantsRoom = cause == std::errc::no_space_on_device || cause.value() == EDQUOT;
        if (!wantsRoom && !IsFull(error))
            throw;
        throw engine::StorageFullError(
            fmt::format("Cannot open the store in '{}': {}", file.parent_path().string(),
                        (wantsRoom ? cause : std::make_error_code(std::errc::no_space_on_device)).message()));
    }
}

void Database::Open(bool durable, const std::function<void(Database&)>& check)
{
    CheckLog(file);
    connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    BusyWaitMilliseconds);
    RefuseInjectedOpen();
    CheckIntact(*connection, file);
    if (check)
        check(*this);
    connection->exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // Takes effect at once in a new store, which has no tables yet.
    connection->exec("PRAGMA auto_vacuum = INCREMENTAL");
    connection->exec(fmt::format("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA journal_size_limit = {}",
                                 KeptLogBytes));
    // The pieces run on the connection itself, which opens no savepoint by its own: one is opened first, so that an
    // upgrade that fails part way leaves the store as it was, to be opened again once it can be upgraded.
    Atomically([this] {
        Begin();
        for (const char* piece : SchemaPieces())
            connection->exec(piece);
        for (const auto& upgrade : SchemaUpgrades())
            upgrade(*this);
    });
    AllowGivingBack();
}

/// A store made before stores gave back their free pages is rebuilt once, which also gives back what it holds free
/// now. Where the disk has no room for that, it opens as it was, and tries again the next time.
void Database::AllowGivingBack()
{
    if (connection->execAndGet("PRAGMA auto_vacuum").getInt() == IncrementalVacuum)
        return;
    if (connection->tryExec("VACUUM") != SQLITE_OK)
    {
        engine::Log::Warning(
            fmt::format("The store '{}' could not be compacted: {}", file.string(), connection->getErrorMsg()));
        return;
    }
    connection->tryExec("PRAGMA wal_checkpoint(TRUNCATE)");
}

/// Gives back to the disk what rows have left free beyond what the next rows are likely to take again. A failure
/// changes nothing that has been committed, and the next commit tries again.
void Database::GiveBackFreePages() noexcept
{
    try
    {
        // The page size stays as the store was made; SQLite reads the statement that asks for it afresh each time.
        if (pageSize == 0)
            pageSize = connection->execAndGet("PRAGMA page_size").getInt64();
        const int64_t freeBytes = Run("PRAGMA freelist_count", {}).front().front().Int64() * pageSize;
        if (freeBytes <= SpareFreeBytes)
            return;
        const int64_t pages = std::min(freeBytes - SpareFreeBytes / 4, FreedBytesPerCommit) / pageSize;
        connection->tryExec(fmt::format("PRAGMA incremental_vacuum({})", pages));
    }
    catch (const SQLite::Exception&)
    {
        // What is left free now is given back after a later commit.
    }
}

Database::Database(const std::filesystem::path& file, ReadOnly)
    : file(file),
      connection(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY, BusyWaitMilliseconds))
{
}

Database::~Database() = default;

void Database::Atomically(const std::function<void()>& work)
{
    // The transaction begins with the first statement: work that reads and writes nothing, as most of a room's
    // messages, costs the store nothing, and has nothing of it to keep or to undo.
    ++depth;
    const size_t undosBefore = undos.size();
    try
    {
        work();
        if (begun == depth)
        {
            if (depth == 1)
                RefuseInjectedCommit();
            Run("RELEASE work", {});
            --begun;
        }
        --depth;
    }
    catch (...)
    {
        const bool hadBegun = begun == depth;
        if (hadBegun)
            --begun;
        --depth;
        // A statement that found no room may have rolled the whole transaction back by itself, at whatever depth it
        // came: then no savepoint is left to undo or release, and the work around this one, which may answer the
        // refusal, must neither write on outside a transaction nor take its own work for kept. The outermost work is
        // the whole transaction, rolled back whole: released after rolling back to it, it would still write and sync
        // every page that it had touched, so that a refused request would cost a wait for the disk.
        if (hadBegun && sqlite3_get_autocommit(connection->getHandle()))
        {
            begun = 0;
            rolledBack = depth > 0;
        }
        else if (hadBegun)
            connection->tryExec(depth == 0 ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
        if (depth == 0)
        {
            usedStore = false;
            rolledBack = false;
        }
        while (undos.size() > undosBefore)
        {
            const std::function<void()> undo = std::move(undos.back());
            undos.pop_back();
            undo();
        }
        throw;
    }
    if (depth == 0)
    {
        // Work that answered a refusal of its inner work, whose failure had rolled all of it back, kept nothing.
        if (std::exchange(rolledBack, false))
            while (!undos.empty())
            {
                const std::function<void()> undo = std::move(undos.back());
                undos.pop_back();
                undo();
            }
        undos.clear();
        if (std::exchange(usedStore, false))
            GiveBackFreePages();
    }
}

void Database::Begin() const
{
    if (rolledBack)
        throw SQLite::Exception("The store has given up the work under way, as the disk had no room for it",
                                SQLITE_FULL);
    while (begun < depth)
    {
        connection->exec("SAVEPOINT work");
        ++begun;
        usedStore = true;
    }
}

void Database::OnRollback(std::function<void()> undo)
{
    if (depth > 0)
        undos.push_back(std::move(undo));
}

bool Database::IsFull(const std::exception& error)
{
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    return failure && (failure->getErrorCode() & 0xff) == SQLITE_FULL;
}

void Database::SetLargestSize(int64_t bytes)
{
    const int64_t pageBytes = connection->execAndGet("PRAGMA page_size").getInt64();
    connection->execAndGet(fmt::format("PRAGMA max_page_count = {}", std::max<int64_t>(bytes / pageBytes, 1)));
}

int64_t Database::RoomLeft() const
{
    Begin();
    const int64_t pageBytes = connection->execAndGet("PRAGMA page_size").getInt64();
    const int64_t pages = connection->execAndGet("PRAGMA page_count").getInt64();
    const int64_t freePages = connection->execAndGet("PRAGMA freelist_count").getInt64();
    const int64_t largestPages = connection->execAndGet("PRAGMA max_page_count").getInt64();
    const int64_t underBound = (largestPages - pages + freePages) * pageBytes;
    std::error_code failure;
    const std::filesystem::space_info disk = std::filesystem::space(file.parent_path(), failure);
    if (failure)
        return underBound;
    return std::min(underBound, static_cast<int64_t>(disk.available) + freePages * pageBytes);
}

std::error_code Database::SystemCause() const
{
    if (const std::error_code injected = engine::Files::InjectedWriteFailure(file))
        return injected;
    if (!connection)
        return {};
    return {sqlite3_system_errno(connection->getHandle()), std::generic_category()};
}

void Database::RefuseInjectedOpen()
{
    // What SQLite answers when the disk has no room for the shared memory of the log, which the first read maps.
    if (engine::Files::InjectedWriteFailure(file))
        throw SQLite::Exception("disk I/O error", SQLITE_IOERR_SHMSIZE);
}

void Database::RefuseInjectedCommit()
{
    const std::error_code cause = engine::Files::InjectedWriteFailure(file);
    if (!cause || sqlite3_txn_state(connection->getHandle(), nullptr) != SQLITE_TXN_WRITE)
        return;
    // What SQLite answers when the log cannot take the commit's pages.
    if (cause == std::errc::no_space_on_device || cause.value() == EDQUOT)
        throw SQLite::Exception("database or disk is full", SQLITE_FULL);
    throw SQLite::Exception("disk I/O error", SQLITE_IOERR_WRITE);
}

SQLite::Statement& Database::Prepared(Sql sql)
{
    std::unique_ptr<SQLite::Statement>& statement = prepared[sql.text];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    return *statement;
}

std::vector<Row> Database::Run(Sql sql, std::initializer_list<SqlValue> values)
{
    Begin();
    SQLite::Statement& statement = Prepared(sql);
    // However this run ends, the statement is left ready for the next, holding no read of the store and none of
    // this run's values.
    struct Reset
    {
        SQLite::Statement& statement;
        ~Reset()
        {
            statement.tryReset();
            try
            {
                statement.clearBindings();
            }
            catch (const SQLite::Exception&)
            {
                // Clearing the values cannot fail.
            }
        }
    } reset{statement};
    int index = 0;
    for (const SqlValue& value : values)
        Bind(statement, ++index, value);

    std::vector<Row> rows;
    while (statement.executeStep())
    {
        Row& row = rows.emplace_back();
        row.reserve(static_cast<size_t>(statement.getColumnCount()));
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
