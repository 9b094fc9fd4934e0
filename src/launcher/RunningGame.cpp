/*
 * Brings up one run in a fixed order: data folder, its lock, the account, the local server if no
 * other is named, the server's address for game and device, and last the first scene. A damaged
 * store does not stop this: the local server stays null and the game is told. StartAfresh later
 * recognises that state and replaces the store. The destructor runs the closing steps while server
 * and lock still exist.
 */
#include "launcher/RunningGame.h"

#include "device/DeviceSettings.h"
#include "device/SocialAccount.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "game/net/NetworkConfig.h"
#include "game/net/boot/UnreadableSaves.h"
#include "server/LocalServer.h"
#include "server/accounts/StoredAccounts.h"
#include "server/store/FolderLock.h"

namespace launcher
{

using namespace engine;

namespace
{

void LoadFirstScene(const std::string& name)
{
    Scenes::Load(name);
    // Applies the load at once, so that the check below sees whether the scene is there.
    Scenes::ApplyChanges();
    if (Scenes::LoadedNames().empty())
        throw KeyNotFoundError(fmt::format("Cannot start without the scene \"{}\"", name));
}

} // namespace

RunningGame::RunningGame(const Options& options)
{
    // Must come before the lock and before each use of StoreFolder, as both take their path from
    // it.
    Platform::SetDataFolder(options.dataFolder);
    // The first argument stands for the program's name, as in any command line.
    std::vector<std::string> arguments{"glimmets"};
    arguments.insert(arguments.end(), options.playback.begin(), options.playback.end());
    Platform::SetCommandLineArguments(std::move(arguments));
    // Without a given seed each run draws its own.
    Random::Seed(options.seed ? *options.seed : Digest::RandomNumber());
    folderLock = std::make_unique<server::FolderLock>(Platform::DataFolder());
    // A store that holds progress shows that the account file once was there: a new guest would bury its key.
    device::SocialAccount::SetPastProgressCheck([local = options.serverUrl.empty()] {
        return local && server::StoredAccounts::HoldsAnyAccount(StoreFolder() / "server.sqlite");
    });
    // The account comes first: the store must still hold any but a new one.
    if (const auto& damaged = device::SocialAccount::Instance().DamagedFile())
        glimmets::UnreadableSaves::Report(damaged->parent_path());
    if (options.serverUrl.empty())
        StartLocalServer(options);
    SetServer(options);
    // The options are copied, because the offer may be taken up long after the constructor's
    // argument is gone. It is made before the first scene loads, so that the scene can already
    // show it.
    glimmets::UnreadableSaves::OfferFreshStart([this, options] { StartAfresh(options); });
    if (!options.scene.empty())
        LoadFirstScene(options.scene);
}

void RunningGame::StopLocalServer()
{
    if (!localServer)
        throw InvalidOperationError("The game has no server of its own running");
    // Read before the server is destroyed. StartLocalServerAgain needs it to listen at the same
    // address, and takes a 0 to mean that nothing was stopped.
    stoppedPort = localServer->Port();
    localServer.reset();
}

void RunningGame::StartLocalServerAgain(const Options& options)
{
    if (localServer || !stoppedPort)
        throw InvalidOperationError("The game's own server has not been stopped");
    // The port is used up here, so a second call without another stop throws.
    StartLocalServer(options, std::exchange(stoppedPort, 0));
}

// The account's id is handed over only if the store is known to have held it; for a new account it
// is empty, so that its absence is no sign of damage. If the store proves damaged, `localServer`
// stays null and nothing is noted in the account.
void RunningGame::StartLocalServer(const Options& options, uint16_t port)
{
    device::SocialAccount& account = device::SocialAccount::Instance();
    try
    {
        // A developers' build brings a server that answers its cheats.
        localServer = std::make_unique<server::LocalServer>(
            StoreFolder(), Resources::ContentFolder(), options.profile, GLIMMETS_DEVELOPER, options.seed,
            account.IsNewToStore() ? std::string() : account.Id(), port);
    }
    catch (const server::DamagedStoreError& damage)
    {
        // The game tells the player; it goes on without a server, which could only lose more of the store.
        Log::Warning(damage.what());
        glimmets::UnreadableSaves::Report(StoreFolder());
        return;
    }
    NoteAccountInStore();
}

void RunningGame::NoteAccountInStore() const
{
    // Runs after each start of the server and once more at the end, since a new account may enter
    // the store during the run. An account already noted, or one whose file is damaged, is left
    // alone.
    device::SocialAccount& account = device::SocialAccount::Instance();
    if (localServer && !account.DamagedFile() && account.IsNewToStore() &&
        localServer->HoldsAccount(account.Id(), account.AccessToken()))
        account.NoteInStore();
}

void RunningGame::SetServer(const Options& options) const
{
    // A running local server wins. With a damaged store and no address in the options, the address
    // is empty.
    const std::string serverUrl = localServer ? localServer->Url() : options.serverUrl;
    glimmets::NetworkConfig::SetServer(serverUrl);
    device::SetServer(serverUrl);
}

void RunningGame::StartAfresh(const Options& options)
{
    device::SocialAccount& account = device::SocialAccount::Instance();
    // Taken before anything changes: a local server was wanted but is not running. When the game
    // plays on a server elsewhere this is false, and only a damaged account is replaced.
    const bool storeIsUnusable = options.serverUrl.empty() && !localServer;
    if (account.DamagedFile() || storeIsUnusable)
        account.StartAfresh();
    if (storeIsUnusable)
    {
        SetAside(StoreFolder());
        StartLocalServer(options);
    }
    // The new server has an address of its own, so game and device must be told again.
    SetServer(options);
}

std::filesystem::path RunningGame::StoreFolder()
{
    return Platform::DataFolder() / "server";
}

void RunningGame::SetAside(const std::filesystem::path& folder)
{
    if (!Files::Exists(folder))
        return;
    // Nothing is overwritten: "server" becomes "server.damaged", or "server.damaged.2" if that
    // exists, then "server.damaged.3" and so on.
    std::filesystem::path aside = folder.string() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number)
        aside = fmt::format("{}.damaged.{}", folder.string(), number);
    Log::Warning(fmt::format("Setting aside '{}' as '{}'", folder.string(), aside.filename().string()));
    Files::Move(folder, aside);
}

RunningGame::~RunningGame()
{
    // An account made in this run is in the store by now if it logged in.
    Guarded([this] { NoteAccountInStore(); });
    // Comes before the save, so that preferences changed by game code on quitting are still
    // written.
    FrameLoop::NotifyQuit();
    Guarded(Preferences::Save);
    FrameLoop::Reset();
}

} // namespace launcher
