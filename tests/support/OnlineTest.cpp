/*
 * Drives the game's network hub against the test's server by stepping frames until a condition
 * holds. LogIn makes the hub, and the other helpers need the session that it opens.
 */
#include "support/OnlineTest.h"

#include "device/DeviceSettings.h"
#include "engine/net/BackgroundWork.h"
#include "game/net/NetworkConfig.h"

namespace glimmets
{

void ClientTest::CreateHub()
{
    if (const Handle<NetworkManager> earlier = NetworkManager::Instance())
        DestroyImmediate(earlier->GetObject());
    // Url starts the server if it is not running yet, so its options must be final by now.
    NetworkConfig::SetServer(Url());
    device::SetServer(Url());
    Spawn<NetworkManager>();
}

bool ClientTest::LogIn()
{
    CreateHub();
    Hub().BeginConnect({});
    Await([] { return NetworkManager::IsReady() || Hub().IsUIShowing(); });
    return NetworkManager::IsReady();
}

bool ClientTest::Await(const std::function<bool()>& condition, float seconds)
{
    constexpr std::chrono::milliseconds WaitPerFrame(15);
    // The limit counts frames, not real time: at 0.05 seconds a frame, 2 seconds allow 40 steps.
    // The condition is checked once more after the last step.
    for (int frames = Math::RoundToInt(seconds / FrameLoop::frameTime); !condition(); --frames)
    {
        if (frames <= 0)
            return false;
        BackgroundWork::WaitUntilIdle(WaitPerFrame);
        Step();
    }
    return true;
}

bool ClientTest::AwaitIdle()
{
    Await([] { return !NetworkManager::IsBusy() || Hub().IsFailurePending() || Hub().IsUIShowing(); });
    return !NetworkManager::IsBusy();
}

bool ClientTest::Save()
{
    // Shared with the callback, which may still run after a wait that ended early. It starts as
    // false.
    const auto saved = std::make_shared<bool>();
    NetworkManager::BackgroundSavePlayer([saved](bool success) { *saved = success; });
    return AwaitIdle() && *saved;
}

void ClientTest::WithMyAccount(const std::function<void(server::Account&)>& work)
{
    WithAccount(NetworkManager::DataServer()->UserId(), work);
}

int ClientTest::AmountOnServer(const std::string& item)
{
    return AmountOnServer(NetworkManager::DataServer()->UserId(), item);
}

} // namespace glimmets
