#include "game/assets/VAMInternals.h"
#include "engine/platform/NativeBridge.h"
#include "game/assets/VAMAssetLoadGroup.h"
#include "game/assets/VAMUtil.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

using VAMInternalsTest = EngineTest;

TEST_F(VAMInternalsTest, AFailedRefreshIsToldOnceInTheFrameAfterItsManifestsFail)
{
    // A fresh data folder holds no manifests, so every load of them fails, and at once.
    VAMInternals& library = *Spawn<VAMInternals>();
    library.BeginInitialization(true);
    EXPECT_TRUE(VAMAPI::IsInitialized());
    EXPECT_FALSE(library.Manifests());
    // Those who held assets may still let them go, as screens and music do when they close.
    EXPECT_NO_THROW(VAMAPI::UnloadAsset("Audio/Music/Hub"));
    EXPECT_NO_THROW(VAMAPI::UnloadScene("Scenes/Battle.scene"));

    std::vector<bool> told;
    library.BeginOnlineRefresh([&told](bool isSuccess) { told.push_back(isSuccess); });
    EXPECT_FALSE(VAMAPI::IsInitialized());
    EXPECT_THAT(told, testing::IsEmpty());
    Step();
    EXPECT_THAT(told, testing::ElementsAre(false));
    Step(3);
    EXPECT_THAT(told, testing::ElementsAre(false));

    library.BeginOnlineRefresh([&told](bool isSuccess) { told.push_back(isSuccess); });
    Step(3);
    EXPECT_THAT(told, testing::ElementsAre(false, false));
}

TEST_F(VAMInternalsTest, AGroupWaitsWhileTheLibraryHoldsNoRelease)
{
    VAMInternals& library = *Spawn<VAMInternals>();
    library.BeginInitialization(true);
    ASSERT_FALSE(library.AssetManager());
    // As when a restart shuts the library down while a screen's assets are still on their way.
    const auto group = std::make_shared<VAMAssetLoadGroup>();
    group->AddAsset("UI/Hub/LandingPage");
    bool loaded = false;
    std::string error;
    group->StartLoading([&loaded] { loaded = true; }, [&error](const std::string& first) { error = first; });
    Step(3);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(error, "");
}

TEST_F(VAMInternalsTest, FreeStorageIsAskedOfTheDevicesFileHelper)
{
    std::vector<std::string> asked;
    NativeClass::Intercept([&asked](const std::string& className, std::string_view method, const NativeArguments&) {
        asked.push_back(className + "." + std::string(method));
        return NativeValue(std::int64_t{5'000'000'000});
    });
    EXPECT_EQ(FarwindUtils::getFreeDiskSpaceBytes(), 5'000'000'000);
    EXPECT_THAT(asked, testing::ElementsAre("FileUtils.getFileSystemFreeStorageBytes"));
}

} // namespace
} // namespace glimmets
