#include "launcher/RunningGame.h"

#include "device/DeviceSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/io/Digest.h"
#include "engine/io/Preferences.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "game/net/NetworkConfig.h"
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
    // A developers' build brings a server that answers its cheats.
    if (options.serverUrl.empty())
        localServer = std::make_unique<server::LocalServer>(Platform::DataFolder() / "server", content, options.profile,
                                                            GLIMMETS_DEVELOPER, options.seed);
    const std::string serverUrl = localServer ? localServer->Url() : options.serverUrl;
    glimmets::NetworkConfig::SetServer(serverUrl);
    device::SetServer(serverUrl);
    if (!options.scene.empty())
        LoadFirstScene(options.scene);
}

RunningGame::~RunningGame()
{
    FrameLoop::NotifyQuit();
    Guarded(Preferences::Save);
    FrameLoop::Reset();
}

} // namespace launcher
