/*
 * Checks when requesters of AssetsRegistrar are told of their loads, how a bucket is named and
 * found, and how the prefab pool hands out instances again. The registrar and the pool are shared
 * by all their users, so most checks are about one user's calls meeting another's.
 */
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "support/GameTest.h"

namespace glimmets
{
namespace
{

using AssetLibraryTest = GameTest;

namespace Hub
{
// A requester whose class is nested, as screens of a feature often are.
class Card : public TemporaryBucket
{
};
} // namespace Hub

TEST_F(AssetLibraryTest, AnOverlappingRequestWaitsAndAnUnloadedRequesterHearsNothing)
{
    std::string order;
    TemporaryBucket first;
    TemporaryBucket second;
    AssetsRegistrar::LoadAssets(first, {"a", "b"}, [&] { order += "1"; });
    AssetsRegistrar::LoadAssets(first, {"b", "c"}, [&] { order += "2"; });
    // Shares "a" with the first request, but its requester is released before a frame passes, so
    // the callback must never run.
    AssetsRegistrar::LoadAsset(second, "a", [&] { order += "never"; });
    second.Release();
    EXPECT_TRUE(AssetsRegistrar::IsBucketLoading(first));
    Step(4);
    // "c" came in with the second request, so this callback has to run within the call: no frame
    // passes before the check.
    AssetsRegistrar::LoadAsset(first, "c", [&] { order += "3"; });
    EXPECT_EQ(order, "123");
}

TEST_F(AssetLibraryTest, ABucketIsNamedAfterItsOwnersOwnClassAndObject)
{
    Hub::Card card;
    card.SetName("Bank");
    AssetsRegistrar::LoadAsset(&card, "a", {});
    EXPECT_EQ(AssetsRegistrar::Instance().Buckets().at(&card)->name, "Card: Bank");
}

TEST_F(AssetLibraryTest, WhatLiesInAnyMenuAHubCardOrThePortalLoadsIntoItsBucket)
{
    for (const char* owner : {"OptionsMenu", "HeroDetailMenu", "NavStackCard", "PortalPrizeball", "PortalStage"})
    {
        const auto holder = SceneObject::Create(owner);
        // The search has to find the component although the object that holds it is inactive.
        holder->SetActive(false);
        const Handle<Component> marked = holder->AddComponent(TypeRegistry::Get(owner));
        // A tab panel in between lends no bucket of its own.
        const auto panel = SceneObject::Create("Feed", holder->GetTransform());
        panel->AddComponent(TypeRegistry::Get("HeroFeedPanel"));
        EXPECT_EQ(PublicAssetsBucket::Find(*SceneObject::Create("Icon", panel->GetTransform())), marked) << owner;
    }
    EXPECT_FALSE(PublicAssetsBucket::Find(*SceneObject::Create("Loose")));
}

TEST_F(AssetLibraryTest, ThePoolReusesEachInstanceOnceAndDestroysThoseOfAClearedCache)
{
    auto& pool = PrefabCacheManager::Instance();
    const auto prefab = Templates::Build(Json::Object{{"name", "spark"}});
    const auto instance = pool.GetInstance(prefab);
    instance->ReturnToCache();
    // A second return must not store the instance twice, or the two calls below would hand one
    // object to two users.
    instance->ReturnToCache();
    EXPECT_FALSE(instance->GetObject().ActiveSelf());
    EXPECT_EQ(pool.GetInstance(prefab), instance);
    EXPECT_NE(pool.GetInstance(prefab), instance);

    pool.ClearCache();
    // The cache no longer knows this instance, so returning it destroys it, and the handle is
    // empty after the next frame.
    instance->ReturnToCache();
    Step();
    EXPECT_FALSE(instance);
}

} // namespace
} // namespace glimmets
