#include "engine/io/Files.h"
#include "server/store/Database.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <random>

namespace server
{
namespace
{

using namespace engine;

class StoreTest : public EngineTest
{
protected:
    // A store of a hundred pages or so, closed again.
    StoreTest()
    {
        Database db(file, false);
        db.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)");
        for (int note = 0; note < 400; ++note)
            db.Execute("INSERT INTO notes (body) VALUES (?)", std::string(500, 'x'));
    }

    const std::filesystem::path file = TempFolder() / "server.sqlite";
};

TEST_F(StoreTest, ADamagedStoreIsRefusedAndLeftAsItWas)
{
    struct Damage
    {
        const char* kind;
        double at;
        std::size_t length;
    };
    // Junk over the header, and over a page of the tables.
    const Damage damages[] = {{"unreadable at once", 0, 100}, {"damaged part way in", 0.02, 4096}};
    const std::string intact = Files::ReadText(file);
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.kind);
        std::string damaged = intact;
        std::mt19937 junk(1);
        const auto start = static_cast<std::size_t>(static_cast<double>(intact.size()) * damage.at);
        for (std::size_t at = start; at < start + damage.length; ++at)
            damaged[at] = static_cast<char>(junk());
        Files::WriteText(file, damaged);

        EXPECT_THAT([&] { Database(file, true); },
                    testing::ThrowsMessage<DamagedStoreError>(testing::HasSubstr(file.string() + "' is damaged")));
        EXPECT_EQ(Files::ReadText(file), damaged);
    }

    Files::WriteText(file, intact);
    EXPECT_EQ(Database(file, true).Scalar("SELECT COUNT(*) FROM notes").Int(), 400);
}

// The log as a crash leaves it, put back beside the store: ten marks made since the last clean close, one commit of
// one page each, are in the log alone. Gives the log.
std::string Crashed(const std::filesystem::path& file)
{
    const std::filesystem::path log = file.string() + "-wal";
    std::string store, crashLog;
    {
        Database db(file, false);
        db.Execute("CREATE TABLE IF NOT EXISTS marks (id INTEGER PRIMARY KEY)");
        db.Execute("DELETE FROM marks");
    }
    {
        Database db(file, false);
        for (int mark = 0; mark < 10; ++mark)
            db.Execute("INSERT INTO marks DEFAULT VALUES");
        store = Files::ReadText(file);
        crashLog = Files::ReadText(log);
    }
    Files::WriteText(file, store);
    Files::WriteText(log, crashLog);
    return crashLog;
}

TEST_F(StoreTest, AFlippedBitInTheLogIsDamageWhereSoundCommitsFollowIt)
{
    const std::filesystem::path log = file.string() + "-wal";
    constexpr std::size_t header = 32, frameHeader = 24, frame = frameHeader + 4096;
    struct Flip
    {
        const char* kind;
        // From the end of the log, where the last frame is the last mark's commit; 0 for the log's own header.
        std::size_t framesBack;
        std::size_t at;
        bool refused;
    };
    const Flip flips[] = {
        {"the page of the fourth mark from the end", 4, frameHeader + 100, true},
        {"the page number of the third mark from the end", 3, 3, true},
        {"the checksum of the second mark from the end", 2, 17, true},
        {"a salt in the log's header", 0, 17, true},
        // A last write cut short by a crash looks the same, and it was never answered.
        {"the page of the last mark", 1, frameHeader + 100, false},
    };
    for (const Flip& flip : flips)
    {
        SCOPED_TRACE(flip.kind);
        std::string damaged = Crashed(file);
        ASSERT_EQ((damaged.size() - header) % frame, 0u);
        damaged[flip.framesBack ? damaged.size() - flip.framesBack * frame + flip.at : flip.at] ^= 4;
        Files::WriteText(log, damaged);
        if (flip.refused)
        {
            EXPECT_THAT([&] { Database(file, true); },
                        testing::ThrowsMessage<DamagedStoreError>(testing::HasSubstr(log.string())));
            EXPECT_TRUE(Files::Exists(log) && Files::ReadText(log) == damaged);
            Files::Delete(log);
        }
        else
            EXPECT_EQ(Database(file, true).Scalar("SELECT COUNT(*) FROM marks").Int(), 9);
    }

    // A crash with its log intact loses nothing.
    Crashed(file);
    EXPECT_EQ(Database(file, true).Scalar("SELECT COUNT(*) FROM marks").Int(), 10);
    EXPECT_EQ(Database(file, true).Scalar("SELECT COUNT(*) FROM notes").Int(), 400);
}

// With no room on the disk, opening the store says so and names its folder, whether the store is there already or is
// still to be made; once there is room it opens as before.
TEST_F(StoreTest, AStoreOpenedOnAFullDiskSaysSoAndNamesItsFolder)
{
    const std::string expected = "Cannot open the store in '" + TempFolder().string() + "': No space left on device";
    Files::FailWritesUnder(TempFolder(), std::make_error_code(std::errc::no_space_on_device));
    for (const std::filesystem::path& store : {file, TempFolder() / "new.sqlite"})
        EXPECT_THAT([&] { Database(store, true); }, testing::ThrowsMessage<StorageFullError>(testing::StrEq(expected)))
            << store;
    Files::FailWritesUnder({}, {});
    EXPECT_EQ(Database(file, true).Scalar("SELECT COUNT(*) FROM notes").Int(), 400);
}

// Replies and records come and go; the room that they leave must not stay taken on the disk once they have gone.
TEST_F(StoreTest, AStoreGivesTheRoomThatItsRowsLeaveBackToTheDisk)
{
    constexpr std::uintmax_t grown = 10 << 20;
    const auto growAndShrink = [](Database& db) {
        db.Atomically([&] {
            db.Execute("CREATE TABLE IF NOT EXISTS replies (body BLOB)");
            for (int reply = 0; reply < 40; ++reply)
                db.Execute("INSERT INTO replies VALUES (?)", std::string(256 << 10, 'r'));
        });
        db.Atomically([&] { db.Execute("DELETE FROM replies"); });
        db.Atomically([&] { db.Execute("INSERT INTO notes (body) VALUES ('after')"); });
    };
    const std::uintmax_t before = std::filesystem::file_size(file);
    {
        Database db(file, true);
        growAndShrink(db);
    }
    EXPECT_LT(std::filesystem::file_size(file), before + (2 << 20));

    // A store from before this, which kept every free page, gives them back when it is next opened.
    {
        Database db(file, true);
        db.Execute("PRAGMA auto_vacuum = NONE");
        db.Execute("VACUUM");
        growAndShrink(db);
    }
    ASSERT_GT(std::filesystem::file_size(file), grown);
    EXPECT_EQ(Database(file, true).Scalar("SELECT COUNT(*) FROM notes").Int(), 402);
    EXPECT_LT(std::filesystem::file_size(file), before + (2 << 20));
}

// Statements are kept prepared from one run to the next: one that failed runs again with its new values, and none
// is left under way, which would keep the store from being compacted.
TEST_F(StoreTest, AStatementThatFailedRunsAgainAndLeavesTheStoreFree)
{
    Database db(file, false);
    db.Execute("CREATE TABLE names (name TEXT UNIQUE)");
    const auto add = [&db](const char* name) { db.Execute("INSERT INTO names VALUES (?)", name); };
    add("one");
    EXPECT_THROW(db.Atomically([&] { add("one"); }), std::exception);
    add("two");
    EXPECT_EQ(db.Query("SELECT name FROM names ORDER BY name").size(), 2u);
    EXPECT_EQ(db.Scalar("SELECT name FROM names WHERE name > ? ORDER BY name", "one").Text(), "two");
    EXPECT_TRUE(db.Scalar("SELECT name FROM names WHERE name > ? ORDER BY name", "two").IsNull());
    EXPECT_NO_THROW(db.Execute("VACUUM"));
}

// Work that is undone leaves nothing to write: a refused request costs no wait for the disk.
TEST_F(StoreTest, UndoneWorkWritesNothingToTheDisk)
{
    Database db(file, false);
    db.Execute("UPDATE notes SET body = 'kept' WHERE id = 1");
    const std::filesystem::path log = file.string() + "-wal";
    const uintmax_t logged = std::filesystem::file_size(log);
    EXPECT_THROW(db.Atomically([&] {
        db.Execute("UPDATE notes SET body = ?", std::string(500, 'y'));
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(std::filesystem::file_size(log), logged);
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM notes WHERE body = ?", std::string(500, 'x')).Int64(), 399);
    EXPECT_EQ(db.Scalar("SELECT body FROM notes WHERE id = 1").Text(), "kept");
}

// The store's transaction begins with the first statement of the work, at whatever depth that comes: what is kept
// and what is undone, in the store and by the undos of what is kept in memory, is as if it had begun at once.
TEST_F(StoreTest, NestedWorkIsKeptOrUndoneWithItsOwnCallWheneverItsFirstStatementComes)
{
    int undone = 0;
    const auto note = [&](Database& db) {
        db.Execute("INSERT INTO notes (body) VALUES ('new')");
        db.OnRollback([&] { ++undone; });
    };
    const auto refuse = [] { throw std::runtime_error("refused"); };
    const auto refused = [&](Database& db, const std::function<void()>& work) {
        try
        {
            db.Atomically(work);
        }
        catch (const std::runtime_error&)
        {
        }
    };
    struct Case
    {
        const char* kind;
        std::function<void(Database&)> work;
        int kept;
        int undone;
    };
    const Case cases[] = {
        {"inner work writes, then the outer work that had run nothing is refused",
         [&](Database& db) {
             db.Atomically([&] { note(db); });
             refuse();
         },
         0, 1},
        {"inner work that writes is refused, then the outer work that had run nothing writes",
         [&](Database& db) {
             refused(db, [&] {
                 note(db);
                 refuse();
             });
             note(db);
         },
         1, 1},
        {"the outer work writes, then inner work that runs nothing is refused",
         [&](Database& db) {
             note(db);
             refused(db, refuse);
         },
         1, 0},
        {"three deep, the middle work that runs nothing itself is refused after the innermost wrote",
         [&](Database& db) {
             refused(db, [&] {
                 db.Atomically([&] { note(db); });
                 refuse();
             });
             note(db);
         },
         1, 1},
        {"work that runs nothing is refused", [&](Database&) { refuse(); }, 0, 0},
    };
    Database db(file, false);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.kind);
        undone = 0;
        refused(db, [&] { test.work(db); });
        EXPECT_EQ(undone, test.undone);
        EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM notes WHERE body = 'new'").Int(), test.kept);
        db.Execute("DELETE FROM notes WHERE body = 'new'");
    }
}

// A statement that finds no room may roll the whole transaction back by itself, whatever depth it comes at. The outer
// work, which answers that refusal as a request does, keeps nothing and undoes what it had kept in memory; should it
// write on, it is refused as full rather than writing outside a transaction; and the store goes on.
TEST_F(StoreTest, OuterWorkThatOutlivesAFullDiskInItsInnerWorkKeepsNothing)
{
    Database db(file, false);
    db.SetLargestSize(int64_t(std::filesystem::file_size(file)) + (256 << 10));
    int undone = 0;
    const auto noteThenFill = [&] {
        db.Execute("INSERT INTO notes (body) VALUES ('new')");
        db.OnRollback([&] { ++undone; });
        try
        {
            db.Atomically([&] { db.Execute("INSERT INTO notes (body) VALUES (?)", std::string(4 << 20, 'z')); });
            ADD_FAILURE() << "the store took more than its bound";
        }
        catch (const std::exception& error)
        {
            EXPECT_TRUE(Database::IsFull(error)) << error.what();
        }
    };
    EXPECT_NO_THROW(db.Atomically(noteThenFill));
    EXPECT_EQ(undone, 1);
    try
    {
        db.Atomically([&] {
            noteThenFill();
            db.Execute("INSERT INTO notes (body) VALUES ('after')");
        });
        ADD_FAILURE() << "the outer work wrote on";
    }
    catch (const std::exception& error)
    {
        EXPECT_TRUE(Database::IsFull(error)) << error.what();
    }
    EXPECT_EQ(undone, 2);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM notes WHERE body IN ('new', 'after')").Int(), 0);
    db.Atomically([&] { db.Execute("INSERT INTO notes (body) VALUES ('new')"); });
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM notes WHERE body = 'new'").Int(), 1);
}

// A table that this build adds to every store, and an upgrade that fills it from the notes of the stores that have
// them, failing after the first when asked to, as one would on a row that it cannot read.
const Schema markedNotes{"CREATE TABLE IF NOT EXISTS marked_notes (note_id INTEGER PRIMARY KEY)"};
bool failMarking = false;
const SchemaUpgrade markNotes{[](Database& db) {
    if (!failMarking)
        return;
    db.Execute("INSERT INTO marked_notes SELECT id FROM notes WHERE id = 1");
    throw std::runtime_error("a note cannot be read");
}};

// An older store, which lacks the table, is left as it was by an upgrade that fails part way, and opens once it can
// be upgraded.
TEST_F(StoreTest, AnUpgradeThatFailsPartWayLeavesTheStoreAsItWas)
{
    Database(file, false).Execute("DROP TABLE marked_notes");
    failMarking = true;
    EXPECT_THROW(Database(file, false), std::runtime_error);
    failMarking = false;
    {
        Database old(file, Database::ReadOnly{});
        EXPECT_EQ(old.Scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'marked_notes'").Int(), 0);
    }
    Database upgraded(file, false);
    EXPECT_EQ(upgraded.Scalar("SELECT count(*) FROM marked_notes").Int(), 0);
    EXPECT_EQ(upgraded.Scalar("SELECT count(*) FROM notes").Int(), 400);
}

} // namespace
} // namespace server
