#include "engine/assets/TextAsset.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAssetLoadGroup.h"
#include "game/assets/VAMInternals.h"
#include "game/assets/download/DownloadCacheDirectory.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/assets/release/VAMService.h"
#include "support/ContentFolder.h"
#include "support/GameTest.h"
#include "support/OnlineTest.h"

namespace glimmets
{
namespace
{

// A release of its own, served by the real server.
class AssetReleaseTest : public ClientTest
{
protected:
    AssetReleaseTest()
    {
        options.content = content.Output();
        std::filesystem::create_directories(content.Output());
        content.Write("packing.yaml", "kind: packing\nbundles: { words: [Words], signs: [Signs], posts: [Posts] }");
        content.Write("Posts/Post.yaml", "tag: wood");
        content.Write("Signs/Sign.yaml", "MaintainSingleObject: { _prefab: Posts/Post }");
        Publish("first");
    }

    void Publish(std::string_view word)
    {
        content.Write("Words/Word.txt", word);
        EXPECT_EQ(content.Pack(), "");
        std::filesystem::copy(Resources::ContentFolder() / "server", content.Output() / "server",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // What the boot screen does.
    bool StartLibrary()
    {
        if (VAMInternals::Exists())
            DestroyImmediate(VAMInternals::Instance().GetObject());
        Spawn<VAMInternals>();
        VAMAPI::BeginOfflineInitialization();
        if (!LogIn() || !Await(VAMAPI::IsInitialized))
            return false;
        VAMService service;
        service.RequestAssetValidation({});
        return Await([&] { return service.Update(), VAMAPI::IsReady(); });
    }

    // The load's error.
    static std::string Load(const std::string& id)
    {
        std::optional<std::string> result;
        VAMAPI::LoadAsset(id, [&](const std::string&, const std::string& error) { result = error; });
        EXPECT_TRUE(Await([&] { return result.has_value(); }));
        return result.value_or("never ended");
    }

    static std::string Word() { return VAMAPI::GetAsset<TextAsset>("Words/Word.txt")->Text(); }

    std::filesystem::path ServedWords() const
    {
        const auto files = Files::List(content.Release());
        return *std::ranges::find_if(files,
                                     [](const auto& file) { return file.filename().string().starts_with("words"); });
    }

    ContentFolder content{TempFolder() / "assets"};
};

TEST_F(AssetReleaseTest, DownloadsOnceAndAgainOnlyForANewRelease)
{
    ASSERT_TRUE(StartLibrary());
    EXPECT_FALSE(VAMAPI::GetAsset("Words/Word.txt"));
    EXPECT_EQ(Load("Words/Word.txt"), "");
    EXPECT_EQ(Word(), "first");
    EXPECT_EQ(Load("Signs/Sign.prefab"), "");
    EXPECT_EQ(Files::List(DownloadCacheDirectory::CachePath()).size(), 3u);

    Files::Delete(ServedWords());
    ASSERT_TRUE(StartLibrary());
    EXPECT_EQ(Load("Words/Word.txt"), "");

    Publish("second");
    ASSERT_TRUE(StartLibrary());
    EXPECT_EQ(Load("Words/Word.txt"), "");
    EXPECT_EQ(Word(), "second");
    EXPECT_EQ(Files::List(DownloadCacheDirectory::CachePath()).size(), 3u);
}

TEST_F(AssetReleaseTest, ADamagedDownloadOrCacheFileFailsAndARetrySucceeds)
{
    const std::filesystem::path served = ServedWords();
    const std::filesystem::path cached = DownloadCacheDirectory::CachePath() / served.filename();
    const std::string good = Files::ReadText(served);
    const std::vector<std::function<void()>> faults = {
        [&] { Files::WriteText(served, good.substr(0, 9)); },
        [&] { Files::WriteText(served, std::string(good.size(), 'x')); },
        [&] { Files::Delete(served); },
        [&] { Files::WriteText(cached, "rot"); },
    };
    for (const auto& fault : faults)
    {
        Files::Delete(cached);
        ASSERT_TRUE(StartLibrary());
        fault();
        EXPECT_EQ(Load("Words/Word.txt"), "Unable to load Bundle: words");
        Files::WriteText(served, good);
        EXPECT_EQ(Load("Words/Word.txt"), "");
    }
}

TEST_F(AssetReleaseTest, AShutdownEndsTheLoadsThatWaitForADownload)
{
    ASSERT_TRUE(StartLibrary());
    std::string error;
    bool isShutDown = false;
    VAMAPI::LoadAsset("Signs/Sign", [&](const std::string&, const std::string& reason) { error = reason; });
    VAMAPI::Shutdown([&] { isShutDown = true; });
    EXPECT_TRUE(Await([&] { return isShutDown; }));
    EXPECT_EQ(error, "Unable to load Bundle: signs");
}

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
