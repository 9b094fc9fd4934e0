// Starts on saved progress damaged from outside the game, which must neither be written over nor quietly replaced.
#include "driver/Driver.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scene/FrameLoop.h"
#include "game/publisher/sdk/tarnwickRave.h"

#include <gtest/gtest.h>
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

TEST(UnreadableSavesTest, TheStartUpNamesTheFolderOfWhatCannotBeReadAndChangesNothing)
{
    const TemporaryFolder data;
    const std::filesystem::path account = data.Path() / "device/account.json";
    const std::filesystem::path store = data.Path() / "server/server.sqlite";
    std::string player;
    {
        driver::Driver game({.dataFolder = data.Path()});
        game.Wait("LandingPage");
        player = tarnwickRave::currentViveRu();
        game.Quit();
    }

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
        {"store, unreadable at once", {store}, [](auto& file) { Overwrite(file, 0, 100); }},
        {"store, damaged part way in", {store}, [](auto& file) { Overwrite(file, 0.02, 4096); }},
    };
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.kind);
        std::map<std::filesystem::path, std::string> intact, damaged;
        for (const std::filesystem::path& file : damage.files)
        {
            intact[file] = Files::ReadText(file);
            damage.damage(file);
            damaged[file] = Files::ReadText(file);
        }
        {
            driver::Driver game({.dataFolder = data.Path()});
            game.Expect("Your progress can't be read");
            game.Expect(damage.files.front().parent_path().string());
            game.Run(0.5);
            game.Audit();
            game.WaitUntilGone("Continue", 0);
            game.Tap("Quit");
            EXPECT_TRUE(FrameLoop::QuitRequested());
            game.Quit();
        }
        for (const auto& [file, text] : damaged)
        {
            EXPECT_EQ(Files::ReadText(file), text) << file;
            Files::WriteText(file, intact[file]);
        }
    }

    // With one copy of the account left, the same player comes back.
    Files::WriteText(account, "");
    driver::Driver game({.dataFolder = data.Path()});
    game.Wait("LandingPage");
    EXPECT_EQ(tarnwickRave::currentViveRu(), player);
    game.Quit();
}

} // namespace
} // namespace glimmets
