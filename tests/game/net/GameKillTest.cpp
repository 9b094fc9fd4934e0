// The game is killed at random moments of play, again and again, on a server of its own that lives on. After each
// kill the game starts again, and what it loads must be exactly what the server had stored by then: no answered save
// may be lost, and the device must come back as the same player. GLIMMETS_KILLS sets how many kills (1 by default).
#include "device/SocialAccount.h"
#include "driver/Driver.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/platform/Platform.h"
#include "game/net/NetworkManager.h"
#include "game/profile/ProfileDataManager.h"
#include "game/profile/VirtualItemManager.h"
#include "game/publisher/AmbServer.h"
#include "game/publisher/backend/GameData.h"
#include "server/store/Database.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace glimmets
{
namespace
{

using namespace engine;

int KillCount()
{
    const char* kills = std::getenv("GLIMMETS_KILLS");
    return kills ? std::stoi(kills) : 1;
}

// A program of ours in a process of its own, which prints its process id first.
class Child
{
public:
    explicit Child(const std::string& commandLine)
    {
        output = popen(("echo $$; exec " + commandLine).c_str(), "r");
        if (!output || fscanf(output, "%d", &process) != 1)
            throw IoError("Cannot start " + commandLine);
    }
    ~Child() { Kill(); }

    FILE* Output() const { return output; }

    // Whether it has ended by itself.
    bool HasEnded()
    {
        int status = 0;
        return process > 0 && waitpid(process, &status, WNOHANG) == process && (process = 0, true);
    }

    void Kill()
    {
        if (process > 0)
        {
            kill(process, SIGKILL);
            waitpid(std::exchange(process, 0), nullptr, 0);
        }
        if (output)
            pclose(std::exchange(output, nullptr));
    }

private:
    FILE* output = nullptr;
    int process = 0;
};

std::string Program(const char* name)
{
    return "'" + (Platform::ProgramFolder() / name).string() + "'";
}

// What the server holds for one player: item amounts, and records as their text.
struct Holdings
{
    std::map<std::string, int64_t> items;
    std::map<std::string, std::string> records;
};

Holdings StoredFor(const std::filesystem::path& store, const std::string& socialId)
{
    server::Database db(store, false);
    Holdings stored;
    for (const server::Row& row :
         db.Query("SELECT item_id, amount FROM items JOIN accounts ON accounts.id = account_id "
                  "WHERE social_id = ?",
                  socialId))
        stored.items[row[0].Text()] = row[1].Int64();
    for (const server::Row& row : db.Query("SELECT key, data FROM records JOIN accounts ON accounts.id = account_id "
                                           "WHERE social_id = ? AND type = ?",
                                           socialId, static_cast<int>(GameDataType::String)))
        stored.records[row[0].Text()] = row[1].Text();
    return stored;
}

int64_t AnsweredChanges(const std::filesystem::path& store)
{
    return server::Database(store, false).Scalar("SELECT COUNT(*) FROM backend_requests").Int64();
}

class GameKillTest : public testing::Test
{
protected:
    GameKillTest()
    {
        server = std::make_unique<Child>(fmt::format("{} --data '{}' --listen 127.0.0.1:0 --profile veteran",
                                                     Program("glimmets-server"), (folder.Path() / "server").string()));
        std::array<char, 100> address{};
        if (fscanf(server->Output(), " Listening on %99s", address.data()) != 1)
            throw IoError("The server did not start");
        url = address.data();
        Files::WriteText(script, "wait LandingPage 60\nmonkey 1000000\n");
    }

    // Plays with random touches in a process of its own, until it is killed after `seconds`. Answers whether it was
    // still playing then.
    bool PlayAndKill(uint64_t seed, double seconds)
    {
        const std::filesystem::path log = folder.Path() / "play.log";
        Child game(fmt::format("{} --data '{}' --server {} --seed {} '{}' > '{}' 2>&1", Program("glimmets-drive"),
                               gameFolder.string(), url, seed, script.string(), log.string()));
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            if (game.HasEnded())
            {
                std::cout << "The player stopped by itself: " << Files::ReadText(log);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        game.Kill();
        return true;
    }

    // Starts the game again and compares what it has loaded with the store, before it can change anything itself.
    void CheckRestart(const std::string& socialId)
    {
        const Holdings stored = StoredFor(store, socialId);
        driver::Driver game({.dataFolder = gameFolder, .serverUrl = url});
        ASSERT_TRUE(game.RunUntil([] { return NetworkManager::IsReady(); }, 60)) << "the game does not log in";
        ASSERT_EQ(device::SocialAccount::Instance().Id(), socialId) << "the device has come back as another player";

        VirtualItemManager& items = NetworkManager::DataServer()->Inventory();
        for (const auto& [id, amount] : stored.items)
            EXPECT_EQ(items.GetAmount(id), amount) << id;
        ProfileDataManager& records = NetworkManager::DataServer()->PlayerData();
        ProfileDataManager read;
        for (const auto& [key, text] : stored.records)
        {
            read.LoadProfileData(key, text, false);
            if (const auto expected = read.GetProfileData(key))
            {
                const auto loaded = records.GetProfileData(key);
                ASSERT_TRUE(loaded) << key;
                EXPECT_EQ(loaded->WriteToString(), expected->WriteToString()) << key;
            }
        }
        game.Wait("LandingPage", 60);
        game.Quit();
    }

    TemporaryFolder folder;
    std::filesystem::path gameFolder = folder.Path() / "game";
    std::filesystem::path store = folder.Path() / "server" / "server.sqlite";
    std::filesystem::path script = folder.Path() / "monkey.play";
    std::unique_ptr<Child> server;
    std::string url;
};

TEST_F(GameKillTest, NoAnsweredSaveIsLostWhenTheGameIsKilledAtRandomMoments)
{
    std::string socialId;
    {
        driver::Driver first({.dataFolder = gameFolder, .serverUrl = url});
        first.Wait("LandingPage", 60);
        socialId = device::SocialAccount::Instance().Id();
        first.Quit();
    }
    ASSERT_FALSE(socialId.empty());

    std::mt19937_64 luck(KillCount());
    int kills = 0;
    int endedEarly = 0;
    const int64_t answeredBefore = AnsweredChanges(store);
    for (uint64_t seed = 1; kills < KillCount(); ++seed)
    {
        // From the middle of the start to well into play.
        const double moment = std::uniform_real_distribution(2.0, 30.0)(luck);
        if (PlayAndKill(seed, moment))
            ++kills;
        else
            ASSERT_LT(++endedEarly, 2 * KillCount() + 10) << "the player keeps stopping by itself";
        // Whatever reached the server before the kill is answered or refused by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_NO_FATAL_FAILURE(CheckRestart(socialId)) << "after kill " << kills;
        std::cout << fmt::format("Kill {} after {:.1f} s: the game came back whole\n", kills, moment) << std::flush;
    }
    std::cout << fmt::format("{} kills; {} answered changes; {} players stopped by themselves\n", kills,
                             AnsweredChanges(store) - answeredBefore, endedEarly);
}

} // namespace
} // namespace glimmets
