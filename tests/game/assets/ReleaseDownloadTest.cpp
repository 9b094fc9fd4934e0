/*
 * Runs the asset library against a real server that hands out a packed release, with faults that
 * spoil chosen replies. Publish packs a release, Start brings up a fresh library on the same data
 * folder and waits until it is ready, and LoadLetter then loads an asset that needs both bundles.
 * What one Start leaves on disk is there for the next, so the order of publishing, faults and
 * starts decides what is asked of the server.
 */
#include "engine/assets/TextAsset.h"
#include "engine/io/Digest.h"
#include "game/assets/VAMAPI.h"
#include "game/assets/VAMInternals.h"
#include "game/assets/download/CachedDowloadManager.h"
#include "game/assets/download/DownloadCacheDirectory.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/assets/release/Manifests.h"
#include "game/assets/release/ReleaseManifests.h"
#include "game/assets/release/VAMService.h"
#include "game/net/NetworkConfig.h"
#include "support/ContentFolder.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

using Kind = server::Fault::Kind;
using testing::HasSubstr;

// An asset whose only field points into the other bundle, so that its text can be read only when
// both bundles have loaded.
struct DownloadedLetter : Asset
{
    static void Describe(Type<DownloadedLetter>& type) { type.Field("word", &DownloadedLetter::word); }

    Handle<TextAsset> word;
};
REGISTER_TYPE(DownloadedLetter);

/// A release of two bundles, in which "letters" depends on "words", on the real server.
class ReleaseDownloadTest : public ClientTest
{
protected:
    void SetUp() override
    {
        options.content = content.Output();
        content.Write("packing.yaml", "kind: packing\nbundles: { letters: [Letters], words: [Words] }");
        content.Write("Letters/Letter.yaml", "kind: data\nDownloadedLetter: { word: Words/Word }");
        Publish("first");
        ASSERT_TRUE(LogIn());
    }

    void Publish(std::string_view word)
    {
        // The letter itself stays the same, so a new word gives "words" a new file and leaves that
        // of "letters" as it was.
        content.Write("Words/Word.txt", word);
        ASSERT_EQ(content.Pack(), "");
    }

    /// Does what a start of the game does, on the same data folder. Answers whether the library became ready.
    bool Start(float patience = 30)
    {
        // Empty at the first start. Later, the old library has to go before a new one takes its
        // place as the shared instance.
        DestroyImmediate(library);
        Step();
        library = Spawn<VAMInternals>()->GetObject();
        VAMAPI::BeginOfflineInitialization();
        EXPECT_TRUE(Await(VAMAPI::IsInitialized));
        service = std::make_unique<VAMService>();
        service->RequestAssetValidation({});
        return AwaitReady(patience);
    }

    bool AwaitReady(float patience = 30)
    {
        // Nothing else in this fixture updates the service, so each round of the wait has to.
        return Await([this] { return service->Update(), VAMAPI::IsReady(); }, patience);
    }

    /// The letter's word, or the error of its load.
    static std::string LoadLetter()
    {
        // Shared with the callback, which may still come after the wait has given up. An empty
        // optional means no callback yet, and an empty string means success.
        const auto error = std::make_shared<std::optional<std::string>>();
        VAMAPI::LoadAsset("Letters/Letter.asset",
                          [error](const std::string&, const std::string& text) { *error = text; });
        EXPECT_TRUE(Await([&] { return error->has_value(); }));
        return *error == "" ? VAMAPI::GetAsset<DownloadedLetter>("Letters/Letter.asset")->word->Text()
                            : error->value_or("no end");
    }

    /// The error text of one download of "words", for which the server's file manifest may be altered.
    std::string DownloadWords(const std::optional<std::string>& fileName = {},
                              const std::function<void()>& meanwhile = {})
    {
        Json manifest = ServedFileManifest();
        if (fileName)
            manifest["infoTable"]["words"]["fullDownloadInfo"]["fileName"] = *fileName;
        VAMConfig config;
        config.UpdateRootDownloadUrl(Url() + "/assets/");
        CachedDowloadManager manager(config, std::make_shared<FileManifest>(FromJson<FileManifestDTO>(manifest)));
        EXPECT_TRUE(Await([&] { return manager.IsInitialized(); }));
        HttpDownload::Context last;
        manager.DownLoadBundle("words", [&last](const std::string&, const HttpDownload::Context& now) { last = now; });
        if (meanwhile)
            meanwhile();
        EXPECT_TRUE(Await([&] { return manager.Update(), last.HasEnded(); }));
        return last.error;
    }

    Json ServedFileManifest() const { return Json::Parse(Files::ReadText(content.Release() / "FileManifest.json")); }
    std::string WordsFile() const
    {
        // Read anew at each call, so the name of an older release must be fetched before the next
        // Publish.
        return ServedFileManifest()["infoTable"]["words"]["fullDownloadInfo"]["fileName"].AsString();
    }
    static std::filesystem::path Cache() { return DownloadCacheDirectory::CachePath(); }
    void AnswerWith(std::string match, int status, std::string body, int times = 1)
    {
        AddFault({.match = std::move(match), .times = times, .response = {.status = status, .body = std::move(body)}});
    }

    ContentFolder content{TempFolder() / "assets"};
    Handle<SceneObject> library;
    std::unique_ptr<VAMService> service;
};

TEST_F(ReleaseDownloadTest, DownloadsOnceAndThenOnlyWhatANewReleaseChanges)
{
    ASSERT_TRUE(Start());
    EXPECT_FALSE(VAMAPI::GetAsset("Letters/Letter.asset"));
    EXPECT_EQ(LoadLetter(), "first");

    // From here on every request for assets would fail, so this start must manage with the files
    // on disk; a count of 0 shows that it did not even ask.
    AnswerWith("/assets/", 500, "", server::Fault::Always);
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadLetter(), "first");
    EXPECT_EQ(Server().GetFaults().Struck(), 0);

    Server().GetFaults().Clear();
    // Only "letters" is refused now, which shows that the new release does not fetch the unchanged
    // bundle again.
    AnswerWith("letters.bundle", 500, "", server::Fault::Always);
    const std::string oldWords = WordsFile();
    Publish("second");
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadLetter(), "second");
    EXPECT_FALSE(Files::Exists(Cache() / oldWords));
}

TEST_F(ReleaseDownloadTest, TheManifestsLoadInLaterFramesAndAnOnlineLoadLeavesOnlyThePlainFiles)
{
    ASSERT_TRUE(Start());
    const std::string version = VAMInternals::Instance().Manifests()->Version();
    const auto load = [](ReleaseManifests& manifests, std::optional<std::string> release) {
        using enum ReleaseManifests::EState;
        // With a release the manifests are downloaded first; without one, loading starts from the
        // files on disk.
        const auto first = release ? DownloadingBundleManifest : LoadingManifestBundle;
        auto told = std::make_shared<std::vector<bool>>();
        manifests.BeginAsyncLoading([told](bool isSuccess) { told->push_back(isSuccess); }, std::move(release));
        EXPECT_FALSE(manifests.IsLoadingFinished());
        // A download that the server answers at once lets the loading go on to the next step in the same frame.
        EXPECT_GE(static_cast<int>(manifests.State()), static_cast<int>(first));
        EXPECT_TRUE(Await([&] { return manifests.Update(), manifests.IsLoadingFinished(); }));
        return *told;
    };

    ReleaseManifests offline(VAMInternals::Instance().Config());
    EXPECT_THAT(load(offline, std::nullopt), testing::ElementsAre(true));
    EXPECT_EQ(offline.State(), ReleaseManifests::EState::Loaded);
    const std::filesystem::path folder = DownloadCacheDirectory::BasePath();
    EXPECT_EQ(offline.bundlesHash, Digest::Md5(Files::ReadText(folder / VAMConfig::BundlesManifestFileName)));
    EXPECT_EQ(offline.assetsHash, Digest::Md5(Files::ReadText(folder / VAMConfig::AssetManifestFileName)));
    EXPECT_EQ(offline.filesHash, Digest::Md5(Files::ReadText(folder / VAMConfig::FileManifestFileName)));
    offline.Unload();

    // Left as if by a download that was cut off. Afterwards no file may carry the version in its
    // name, neither this one nor those that the online load fetched.
    const std::string leftover = std::string(VAMConfig::AssetManifestFileName) + ".v" + version + ".partial";
    Files::WriteText(folder / leftover, "cut short");
    ReleaseManifests online(VAMInternals::Instance().Config());
    EXPECT_THAT(load(online, version), testing::ElementsAre(true));
    EXPECT_EQ(online.Version(), version);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr(".v" + version))) << entry.path();
    online.Unload();
}

TEST_F(ReleaseDownloadTest, ABadDownloadFailsWithItsCauseAndTheRetrySucceeds)
{
    const std::string whole = Files::ReadText(content.Release() / WordsFile());
    // One byte short is caught by the size. A changed last byte keeps the size, so only the digest
    // tells. The 404 fails as a request.
    const std::tuple<int, std::string, const char*> cases[] = {
        {200, whole.substr(0, whole.size() - 1), "Size mismatch. Expected: "},
        {200, whole.substr(0, whole.size() - 1) + "?", "digest"},
        {404, "", "EndGetResponse threw: "},
    };
    for (const auto& [status, body, cause] : cases)
    {
        // A copy left by the round before would spare the download that is to fail.
        Files::Delete(Cache());
        // One bad reply for DownloadWords and one for the first LoadLetter; the second LoadLetter
        // then gets the real file.
        AnswerWith("words.bundle", status, body, 2);
        EXPECT_THAT(DownloadWords(), testing::AllOf(testing::StartsWith("Downloading " + Url()), HasSubstr(cause)));
        ASSERT_TRUE(Start());
        // The error names the bundle that holds the letter, though it is the one it depends on
        // that failed.
        EXPECT_EQ(LoadLetter(), "Unable to load Bundle: letters") << cause;
        EXPECT_FALSE(Files::Exists(Cache() / WordsFile())) << cause;
        EXPECT_EQ(LoadLetter(), "first") << cause;
    }
}

TEST_F(ReleaseDownloadTest, AStalledDownloadTimesOut)
{
    AddFault({.kind = Kind::Delay, .match = "words.bundle"});
    const auto waitTooLong = [this] {
        // The time-out counts from the sending, so the clock may skip only once the request has
        // reached the server.
        Await([this] { return Server().GetFaults().Struck() > 0; });
        Time::SkipRealtime(HttpDownload::downloadTimeOut / 1000 + 1);
    };
    EXPECT_THAT(DownloadWords({}, waitTooLong), testing::EndsWith(", Timed out"));
    EXPECT_EQ(DownloadWords(), "");
}

TEST_F(ReleaseDownloadTest, AFullDiskFailsTheDownloadUntilThereIsRoom)
{
    const std::filesystem::path partial = Cache() / (WordsFile() + ".partial");
    Files::CreateFolder(Cache());
    std::filesystem::create_symlink("/dev/full", partial);
    EXPECT_THAT(DownloadWords(), HasSubstr("No space left"));
    std::filesystem::remove(partial);
    EXPECT_EQ(DownloadWords(), "");
}

TEST_F(ReleaseDownloadTest, AHostileFileNameNeverLeavesTheCache)
{
    Files::WriteText(TempFolder() / "victim", "mine");
    // The reply has the right size and digest, so nothing but the name can fail the download.
    AnswerWith("victim", 200, Files::ReadText(content.Release() / WordsFile()), server::Fault::Always);
    EXPECT_THAT(DownloadWords("../victim"), HasSubstr("not a plain file name"));
    EXPECT_EQ(Files::ReadText(TempFolder() / "victim"), "mine");
    EXPECT_EQ(DownloadWords(), "");
}

TEST_F(ReleaseDownloadTest, AStartAfterABadManifestDownloadRecovers)
{
    // Not a bundle, JSON without an object, and JSON that is cut short.
    const std::pair<const char*, const char*> cases[] = {
        {"BundleManifest.bundle", "junk"}, {"AssetManifest.json", "null"}, {"FileManifest.json", "{"}};
    for (const auto& [manifest, body] : cases)
    {
        // A new word makes a new release, so every round has manifests to download, and the letter
        // tells which round it came from.
        Publish(manifest);
        AnswerWith(manifest, 200, body);
        EXPECT_FALSE(Start(2)) << manifest;
        ASSERT_TRUE(Start()) << manifest;
        EXPECT_EQ(LoadLetter(), manifest);
    }
}

// A refusal is taken for a release that is not valid: the library refreshes at once and the check is asked again.
// The connection dialog, whose Retry asks again, shows for a refusal that no refresh can help, at a first start, for
// refusals as many in a row as a request has tries, and for a reply that is none.
TEST_F(ReleaseDownloadTest, ARefusedValidationRefreshesAndAsksAgainUntilItHasBeenRefusedTooOften)
{
    constexpr const char* refused = R"({"requestSucceeded":false})";
    AnswerWith("vam/validate", 200, refused);
    EXPECT_FALSE(Start(1));
    ASSERT_TRUE(Hub().IsUIShowing());
    Hub().OnRetry();
    ASSERT_TRUE(AwaitReady());

    struct Case
    {
        const char* reply;
        int times;
        int asked;
    };
    // A single refusal is followed by a refresh and a good answer, with no dialog. Endless
    // refusals use up the tries of a request, and an unreadable reply shows the dialog after one.
    const Case cases[] = {{refused, 1, 1},
                          {refused, server::Fault::Always, NetworkConfig::MaxGameServerRequestTries},
                          {"{", server::Fault::Always, 1}};
    for (const auto& [reply, times, asked] : cases)
    {
        const bool isShown = times == server::Fault::Always;
        // Clear does not reset the count, so each round compares with the count from before.
        const int before = Server().GetFaults().Struck();
        Server().GetFaults().Clear();
        AnswerWith("vam/validate", 200, reply, times);
        EXPECT_EQ(Start(isShown ? 2 : 30), !isShown) << reply;
        EXPECT_EQ(Hub().IsUIShowing(), isShown) << reply;
        EXPECT_EQ(Server().GetFaults().Struck() - before, asked) << reply;
        // Has to come before the retry, which would otherwise meet the same reply again.
        Server().GetFaults().Clear();
        if (isShown)
        {
            Hub().OnRetry();
            EXPECT_TRUE(AwaitReady()) << reply;
        }
        EXPECT_EQ(LoadLetter(), "first") << reply;
    }
}

// The pool asks again for a template that was missing when it was first asked for, once its bundle has loaded.
TEST_F(ReleaseDownloadTest, ThePoolFindsATemplateThatLoadedAfterItWasFirstAskedFor)
{
    constexpr auto path = "Letters/Spark.prefab";
    content.Write("Letters/Spark.yaml", "position: [0, 1, 0]");
    Publish("first");
    ASSERT_TRUE(Start());
    auto& pool = PrefabCacheManager::Instance();
    // This miss must not be remembered, or the pool would go on finding nothing after the load.
    EXPECT_FALSE(pool.GetPrefab(path));
    bool isLoaded = false;
    VAMAPI::LoadAsset(path, [&isLoaded] { isLoaded = true; });
    ASSERT_TRUE(Await([&] { return isLoaded; }));
    // Without this, two empty handles would pass as equal.
    ASSERT_TRUE(VAMAPI::GetAsset<SceneObject>(path));
    EXPECT_EQ(pool.GetPrefab(path), VAMAPI::GetAsset<SceneObject>(path));
}

TEST_F(ReleaseDownloadTest, AShutdownDuringADownloadEndsTheLoad)
{
    ASSERT_TRUE(Start());
    AddFault({.kind = Kind::Delay, .match = "words.bundle"});
    std::string error;
    bool isShutDown = false;
    VAMAPI::LoadAsset("Words/Word.txt", [&error](const std::string&, const std::string& text) { error = text; });
    // Waits until the server has the request, so that the shutdown falls within the download.
    Await([this] { return Server().GetFaults().Struck() > 0; });
    VAMAPI::Shutdown([&isShutDown] { isShutDown = true; });
    // A patience of 1 instead of the usual 30 leaves the shutdown little time to sit out the
    // delayed reply.
    EXPECT_TRUE(Await([&] { return isShutDown; }, 1));
    EXPECT_EQ(error, "Unable to load Bundle: words");
}

} // namespace
} // namespace glimmets
