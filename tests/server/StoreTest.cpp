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

} // namespace
} // namespace server
