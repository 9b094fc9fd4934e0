#include "launcher/RunningGame.h"

#include "device/DeviceSettings.h"
#include "device/SocialAccount.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Digest.h"
#include "engine/io/Preferences.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "game/net/NetworkConfig.h"
#include "game/net/boot/UnreadableSaves.h"
#include "server/LocalServer.h"

namespace launcher
{

using namespace engine;

namespace
{

void LoadFirstScene(const std::string& name)
{
    Scenes::Load(name);
    Scenes::ApplyChanges();
    if (Scenes::LoadedNames().empty())
        throw KeyNotFoundError(fmt::format("Cannot start without the scene \"{}\"", name));
}

} // namespace

RunningGame::RunningGame(const Options& options)
{
    Platform::SetDataFolder(options.dataFolder);
    std::vector<std::string> arguments{"glimmets"};
    arguments.insert(arguments.end(), options.playback.begin(), options.playback.end());
    Platform::SetCommandLineArguments(std::move(arguments));
    Random::Seed(options.seed ? *options.seed : Digest::RandomNumber());
    const std::filesystem::path content = Resources::ContentFolder();
    if (options.serverUrl.empty())
        StartLocalServer(options, content);
    if (const auto& damaged = device::SocialAccount::Instance().DamagedFile())
        glimmets::UnreadableSaves::Report(damaged->parent_path());
    const std::string serverUrl = localServer ? localServer->Url() : options.serverUrl;
    glimmets::NetworkConfig::SetServer(serverUrl);
    device::SetServer(serverUrl);
    if (!options.scene.empty())
        LoadFirstScene(options.scene);
}

void RunningGame::StartLocalServer(const Options& options, const std::filesystem::path& content)
{
    const std::filesystem::path folder = Platform::DataFolder() / "server";
    try
    {
        // A developers' build brings a server that answers its cheats.
        localServer =
            std::make_unique<server::LocalServer>(folder, content, options.profile, GLIMMETS_DEVELOPER, options.seed);
    }
    catch (const server::DamagedStoreError& damage)
    {
        // The game tells the player; it goes on without a server, which could only lose more of the store.
        Log::Warning(damage.what());
        glimmets::UnreadableSaves::Report(folder);
    }
}

RunningGame::~RunningGame()
{
    FrameLoop::NotifyQuit();
    Guarded(Preferences::Save);
    FrameLoop::Reset();
}

} // namespace launcher
