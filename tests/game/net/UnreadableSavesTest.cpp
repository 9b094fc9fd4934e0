// Starts on saved progress damaged from outside the game, which must neither be written over nor quietly replaced.
#include "driver/Driver.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scene/FrameLoop.h"
#include "game/publisher/sdk/tarnwickRave.h"
#include "server/store/Database.h"

#include <gmock/gmock.h>
#include <random>

namespace glimmets
{
namespace
{

using namespace engine;

// Junk over `length` bytes from a share of the way into the file.
void Overwrite(const std::filesystem::path& file, double share, std::size_t length)
{
    std::string text = Files::ReadText(file);
    std::mt19937 junk(1);
    const auto start = static_cast<std::size_t>(static_cast<double>(text.size()) * share);
    for (std::size_t at = start; at < std::min(text.size(), start + length); ++at)
        text[at] = static_cast<char>(junk());
    Files::WriteText(file, text);
}

// A file's text, or none when it is missing.
std::optional<std::string> TextOf(const std::filesystem::path& file)
{
    return Files::Exists(file) ? std::optional(Files::ReadText(file)) : std::nullopt;
}

// A folder where a player has played once and quit.
class UnreadableSavesTest : public testing::Test
{
protected:
    UnreadableSavesTest()
    {
        driver::Driver game({.dataFolder = data.Path()});
        game.Wait("LandingPage");
        player = tarnwickRave::currentViveRu();
        game.Quit();
    }

    const TemporaryFolder data;
    const std::filesystem::path account = data.Path() / "device/account.json";
    const std::filesystem::path store = data.Path() / "server/server.sqlite";
    std::string player;
};

TEST_F(UnreadableSavesTest, TheStartUpNamesTheFolderOfWhatCannotBeReadAndChangesNothing)
{
    struct Damage
    {
        const char* kind;
        std::vector<std::filesystem::path> files;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Damage damages[] = {
        {"account, both copies",
         {account, account.string() + ".backup"},
         [](auto& file) { Files::WriteText(file, "{"); }},
        // The store still holds the player's progress, which a new guest could never reach.
        {"account, both copies gone", {account, account.string() + ".backup"}, [](auto& file) { Files::Delete(file); }},
        {"store, unreadable at once", {store}, [](auto& file) { Overwrite(file, 0, 100); }},
        {"store, damaged part way in", {store}, [](auto& file) { Overwrite(file, 0.02, 4096); }},
        // A store that no longer holds the device's account would start the player again from nothing.
        {"store, emptied", {store}, [](auto& file) { Files::WriteText(file, ""); }},
        {"store, deleted", {store}, [](auto& file) { Files::Delete(file); }},
        {"store, a record that does not read",
         {store},
         [](auto& file) {
             server::Database(file, false)
                 .Execute("UPDATE records SET data = substr(data, 1, length(data) - 2) WHERE key = (SELECT MIN(key) "
                          "FROM records)");
         }},
        // A flipped bit in a record's key, which its index still has as it was.
        {"store, a bit flipped in a record's key",
         {store},
         [](auto& file) {
             const std::string key =
                 server::Database(file, false).Scalar("SELECT MIN(key) FROM records WHERE key LIKE '%.%'").Text();
             std::string bytes = Files::ReadText(file);
             bytes[bytes.find(key) + key.find('.') + 1] ^= 1;
             Files::WriteText(file, bytes);
         }},
        // A flipped bit in the last item's id, which keeps the table in order: the player would find the item gone.
        {"store, a bit flipped in an item's id",
         {store},
         [](auto& file) {
             std::string item;
             std::size_t root = 0, size = 0;
             {
                 server::Database db(file, false);
                 item = db.Scalar("SELECT MAX(item_id) FROM items").Text();
                 root = db.Scalar("SELECT rootpage FROM sqlite_master WHERE name = 'items'").Int64();
                 size = db.Scalar("PRAGMA page_size").Int64();
             }
             // The table's one page holds the id; elsewhere it may stand in saved replies too.
             std::string bytes = Files::ReadText(file);
             const std::size_t at = bytes.find(item, (root - 1) * size);
             ASSERT_LT(at, root * size);
             bytes[at + item.size() - 1] ^= 1;
             Files::WriteText(file, bytes);
         }},
    };
    const std::filesystem::path log = store.string() + "-wal";
    const Damage crash{// A crash leaves the last commits in the log, and a bit of the first of them flips later.
                       "store, a bit flipped in its log after a crash",
                       {store, log},
                       [&log](auto& file) {
                           if (file == log)
                               return;
                           std::string bytes, crashLog;
                           {
                               server::Database db(file, false);
                               db.Execute("CREATE TABLE late (id INTEGER PRIMARY KEY)");
                               for (int save = 0; save < 3; ++save)
                                   db.Execute("INSERT INTO late DEFAULT VALUES");
                               bytes = Files::ReadText(file);
                               crashLog = Files::ReadText(log);
                           }
                           crashLog[32 + 24 + 100] ^= 1;
                           Files::WriteText(file, bytes);
                           Files::WriteText(log, crashLog);
                       }};
    for (const Damage& damage : [&] {
             std::vector<Damage> all(std::begin(damages), std::end(damages));
             all.push_back(crash);
             return all;
         }())
    {
        SCOPED_TRACE(damage.kind);
        std::map<std::filesystem::path, std::optional<std::string>> intact, damaged;
        for (const std::filesystem::path& file : damage.files)
            intact[file] = TextOf(file);
        for (const std::filesystem::path& file : damage.files)
            damage.damage(file);
        for (const std::filesystem::path& file : damage.files)
            damaged[file] = TextOf(file);
        {
            driver::Driver game({.dataFolder = data.Path()});
            game.Expect("Your progress can't be read");
            game.Expect(damage.files.front().parent_path().string());
            game.Run(0.5);
            game.Audit();
            game.WaitUntilGone("Continue", 0);
            game.Wait("StartAfresh", 0);
            game.Tap("Quit");
            EXPECT_TRUE(FrameLoop::QuitRequested());
            game.Quit();
        }
        for (const auto& [file, text] : damaged)
        {
            EXPECT_EQ(TextOf(file), text) << file;
            if (intact[file])
                Files::WriteText(file, *intact[file]);
            else
                Files::Delete(file);
        }
    }

    // With one copy of the account left, the same player comes back.
    Files::WriteText(account, "");
    driver::Driver game({.dataFolder = data.Path()});
    game.Wait("LandingPage");
    EXPECT_EQ(tarnwickRave::currentViveRu(), player);
    game.Quit();
}

TEST_F(UnreadableSavesTest, ItemsThatTheGameGivesBeyondTheServersListAreNoDamage)
{
    {
        server::Database db(store, false);
        for (const char* item : {"GUMMIES.SHARD_VIKING", "GUMMIES.Fire_SML", "INVENTORY.RED"})
            db.Execute("INSERT INTO items VALUES (1, ?, 1, 0)", item);
    }
    driver::Driver game({.dataFolder = data.Path()});
    game.Wait("LandingPage");
    game.Quit();
}

TEST_F(UnreadableSavesTest, StartingAfreshSetsTheDamagedFilesAside)
{
    // A damaged store: the device keeps its account, and the store begins anew.
    Files::WriteText(store, "");
    {
        driver::Driver game({.dataFolder = data.Path()});
        game.Tap("StartAfresh");
        game.Wait("LandingPage", 60);
        EXPECT_EQ(tarnwickRave::currentViveRu(), player);
        game.Quit();
    }
    EXPECT_EQ(TextOf(data.Path() / "server.damaged/server.sqlite"), "");
    EXPECT_TRUE(Files::Exists(store));

    // Both copies of the account damaged: a new guest, on the same store.
    Files::WriteText(account, "{");
    Files::WriteText(account.string() + ".backup", "[");
    {
        driver::Driver game({.dataFolder = data.Path()});
        game.Tap("StartAfresh");
        game.Wait("LandingPage", 60);
        EXPECT_NE(tarnwickRave::currentViveRu(), player);
        player = tarnwickRave::currentViveRu();
        game.Quit();
    }
    EXPECT_EQ(TextOf(account.string() + ".damaged"), "{");
    EXPECT_EQ(TextOf(account.string() + ".backup.damaged"), "[");

    // Both copies gone: a new guest, and the store keeps what it holds.
    Files::Delete(account);
    Files::Delete(account.string() + ".backup");
    {
        driver::Driver game({.dataFolder = data.Path()});
        game.Expect("Your progress can't be read");
        game.Tap("StartAfresh");
        game.Wait("LandingPage", 60);
        EXPECT_NE(tarnwickRave::currentViveRu(), player);
        player = tarnwickRave::currentViveRu();
        game.Quit();
    }
    EXPECT_FALSE(Files::Exists(data.Path() / "server.damaged.2"));

    // Afterwards the game starts as it should.
    driver::Driver game({.dataFolder = data.Path()});
    game.Wait("LandingPage", 60);
    EXPECT_EQ(tarnwickRave::currentViveRu(), player);
    game.Quit();
}
TEST_F(UnreadableSavesTest, ASecondGameOnTheFolderIsRefusedAlsoWhileTheStoreIsDamaged)
{
    Files::WriteText(store, "");
    driver::Driver game({.dataFolder = data.Path()});
    game.Expect("Your progress can't be read");
    EXPECT_THAT([&] { launcher::RunningGame second({.dataFolder = data.Path(), .scene = ""}); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("already running")));
    game.Quit();
}

TEST(FirstStartTest, AnAccountThatHasNotReachedTheStoreYetIsNoDamage)
{
    const TemporaryFolder data;
    const std::filesystem::path store = data.Path() / "server/server.sqlite";
    std::string player;
    {
        // Gone before its first login.
        driver::Driver game({.dataFolder = data.Path()});
        player = tarnwickRave::currentViveRu();
        game.Quit();
    }
    ASSERT_EQ(server::Database(store, false).Scalar("SELECT COUNT(*) FROM accounts").Int(), 0);
    Files::Delete(store);
    {
        driver::Driver game({.dataFolder = data.Path()});
        game.Wait("LandingPage");
        EXPECT_EQ(tarnwickRave::currentViveRu(), player);
        game.Quit();
    }

    // A store that holds no account yet has no progress that the lost account file could have been the key to.
    Files::Delete(data.Path() / "server");
    {
        driver::Driver game({.dataFolder = data.Path()});
        game.Quit();
    }
    Files::Delete(data.Path() / "device");
    driver::Driver game({.dataFolder = data.Path()});
    game.Wait("LandingPage");
    game.Quit();
}

} // namespace
} // namespace glimmets
