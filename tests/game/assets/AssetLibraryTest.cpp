#include "game/assets/AssetsRegistrar.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "support/GameTest.h"

namespace glimmets
{
namespace
{

using AssetLibraryTest = GameTest;

TEST_F(AssetLibraryTest, AnOverlappingRequestWaitsAndAnUnloadedRequesterHearsNothing)
{
    std::string order;
    TemporaryBucket first;
    TemporaryBucket second;
    AssetsRegistrar::LoadAssets(first, {"a", "b"}, [&] { order += "1"; });
    AssetsRegistrar::LoadAssets(first, {"b", "c"}, [&] { order += "2"; });
    AssetsRegistrar::LoadAsset(second, "a", [&] { order += "never"; });
    second.Release();
    EXPECT_TRUE(AssetsRegistrar::IsBucketLoading(first));
    Step(4);
    AssetsRegistrar::LoadAsset(first, "c", [&] { order += "3"; });
    EXPECT_EQ(order, "123");
}

TEST_F(AssetLibraryTest, ThePoolReusesEachInstanceOnceAndDestroysThoseOfAClearedCache)
{
    auto& pool = PrefabCacheManager::Instance();
    const auto prefab = Templates::Build(Json::Object{{"name", "spark"}});
    const auto instance = pool.GetInstance(prefab);
    instance->ReturnToCache();
    instance->ReturnToCache();
    EXPECT_FALSE(instance->GetObject().ActiveSelf());
    EXPECT_EQ(pool.GetInstance(prefab), instance);
    EXPECT_NE(pool.GetInstance(prefab), instance);

    pool.ClearCache();
    instance->ReturnToCache();
    Step();
    EXPECT_FALSE(instance);
}

} // namespace
} // namespace glimmets
