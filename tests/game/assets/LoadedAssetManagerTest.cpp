#include "game/assets/loading/LoadedAssetManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/assets/VAMAPI.h"
#include "game/assets/VAMAssetLoadGroup.h"
#include "game/assets/VAMInternals.h"
#include "game/assets/loading/AsyncLoadingAssetContext.h"
#include "support/ContentFolder.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{

struct CountedNote : Asset
{
    static void Describe(Type<CountedNote>& type) { type.Field("word", &CountedNote::word); }

    Handle<TextAsset> word;
};
REGISTER_TYPE(CountedNote);

/// A release read from beside the program, in which the bundle "notes" depends on "words", and its scene has a bundle
/// of its own.
class LoadedAssetManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        content.Write("packing.yaml", "kind: packing\nbundles: { notes: [Notes], words: [Words] }");
        content.Write("Words/Hello.txt", "hello");
        content.Write("Words/Other.txt", "other");
        content.Write("Notes/Note.yaml", "kind: data\nCountedNote: { word: Words/Hello }");
        content.Write("Notes/Stage.yaml", "kind: scene\nchildren: [Floor]");
        content.Write("Plain/Name.txt", "plain");
        content.Write("Plain/Name.v2.txt", "second");
        ASSERT_EQ(content.Pack(), "");
        Resources::SetContentFolder(content.Output());
        Spawn<VAMInternals>()->BeginInitialization(false);
        ASSERT_TRUE(RunUntil(VAMAPI::IsReady));
    }

    static LoadedAssetManager& Manager() { return *VAMInternals::Instance().AssetManager(); }
    static int BundleCount(const std::string& id) { return Manager().LoadedBundles().at(id)->refCount; }
    static int AssetCount(const std::string& id) { return Manager().LoadedAssets().at(id).refCount; }

    // Answers whether the callback ran within the call; its error lands in `errors`.
    bool Load(const std::string& id)
    {
        return VAMAPI::LoadAsset(id, [this](const std::string& assetId, const std::string& error) {
            errors += assetId + ":" + error + ";";
        });
    }

    ContentFolder content{TempFolder() / "assets"};
    std::string errors;
};

TEST_F(LoadedAssetManagerTest, EveryLoadAndUnloadMovesTheCountsOfItsAssetAndBundles)
{
    // First load, with neither bundle known: the asset context ends at 2, "notes" at 2, and its dependency at 3 from
    // its own load and one more from the listener that reached "notes".
    EXPECT_FALSE(Load("Notes/Note.asset"));
    EXPECT_FALSE(VAMAPI::GetAsset<CountedNote>("Notes/Note.asset"));
    ASSERT_TRUE(RunUntil([this] { return !errors.empty(); }));
    EXPECT_EQ(errors, "Notes/Note.asset:;");
    EXPECT_EQ(VAMAPI::GetAsset<CountedNote>("Notes/Note.asset")->word->Text(), "hello");
    EXPECT_EQ(AssetCount("Notes/Note.asset"), 2);
    EXPECT_EQ(BundleCount("notes"), 2);
    EXPECT_EQ(BundleCount("words"), 4);

    // A loaded asset: one more on it and on each bundle; an unload takes that back.
    EXPECT_TRUE(Load("Notes/Note.asset"));
    EXPECT_EQ(AssetCount("Notes/Note.asset"), 3);
    EXPECT_EQ(BundleCount("notes"), 3);
    EXPECT_EQ(BundleCount("words"), 5);
    VAMAPI::UnloadAsset("Notes/Note.asset");
    EXPECT_EQ(AssetCount("Notes/Note.asset"), 2);
    EXPECT_EQ(BundleCount("notes"), 2);
    EXPECT_EQ(BundleCount("words"), 4);

    // From a loaded bundle: the context starts at 1 and the bundle gains 2, so one load and one unload drop the
    // record and leave the bundle one above where it was.
    errors.clear();
    EXPECT_FALSE(Load("Words/Other.txt"));
    EXPECT_EQ(BundleCount("words"), 6);
    Step();
    EXPECT_EQ(AssetCount("Words/Other.txt"), 1);
    VAMAPI::UnloadAsset("Words/Other.txt");
    Step();
    EXPECT_FALSE(Manager().FindAsset("Words/Other.txt"));
    EXPECT_EQ(BundleCount("words"), 5);

    // Joining a load in progress adds one to the context and one to the bundle. Loads that end in the same frame call
    // back in the order of their ids.
    errors.clear();
    Load("Words/Other.txt");
    Load("Words/Hello.txt");
    Load("Words/Other.txt");
    EXPECT_EQ(BundleCount("words"), 10);
    Step();
    EXPECT_EQ(errors, "Words/Hello.txt:;Words/Other.txt:;Words/Other.txt:;");
    EXPECT_EQ(AssetCount("Words/Other.txt"), 2);

    // Unloaded more often than loaded, a record goes below 0 and stays.
    for (int i = 0; i < 3; ++i)
        VAMAPI::UnloadAsset("Words/Other.txt");
    Step();
    EXPECT_EQ(AssetCount("Words/Other.txt"), -1);
    EXPECT_EQ(BundleCount("words"), 7);
}

// A reference that reaches a bundle's load after it has finished goes to the loaded bundle, and through it once to
// each bundle that it depends on.
TEST_F(LoadedAssetManagerTest, AReferenceThatReachesAFinishedLoadAlsoReachesItsDependencies)
{
    const BundleReference notes = Manager().LoadDependedOnBundle("notes");
    ASSERT_TRUE(notes.loading);
    ASSERT_TRUE(RunUntil([&] { return notes.loading->IsDone(); }));
    const int notesBefore = BundleCount("notes");
    const int wordsBefore = BundleCount("words");
    notes.loading->AddReferences(1);
    EXPECT_EQ(BundleCount("notes"), notesBefore + 1);
    EXPECT_EQ(BundleCount("words"), wordsBefore + 1);
    notes.loading->AddReferences(-1);
    EXPECT_EQ(BundleCount("words"), wordsBefore);
}

// A monitor that asks for the requester is told the place of the getter's call; one that does not is told nothing.
TEST_F(LoadedAssetManagerTest, AMonitorThatAsksIsToldWhereTheAssetWasAskedFor)
{
    std::vector<GetAssetMonitor::Payload> plain, withRequester;
    VAMAPI::RegisterGetAssetMonitor([&](const GetAssetMonitor::Payload& payload) { plain.push_back(payload); }, false);
    VAMAPI::RegisterGetAssetMonitor([&](const GetAssetMonitor::Payload& payload) { withRequester.push_back(payload); },
                                    true);
    const int line = __LINE__ + 1;
    VAMAPI::GetAsset<TextAsset>("Words/Hello.txt");
    VAMAPI::UnregisterAllGetAssetMonitor();
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(withRequester.size(), 1u);
    EXPECT_EQ(plain[0].bundleState, "Bundled");
    EXPECT_EQ(plain[0].requestedBy, "");
    EXPECT_EQ(withRequester[0].requestedBy, fmt::format("TestBody (LoadedAssetManagerTest.cpp, Line: {})", line));
}

TEST_F(LoadedAssetManagerTest, AFirstLoadFromABundleOnItsWayAddsTwoToItsLoad)
{
    EXPECT_EQ(VAMAPI::ReferencesTakenByLoad("Words/Hello.txt"), 2);
    EXPECT_EQ(VAMAPI::ReferencesTakenByLoad("Plain/Name.txt"), 0);
    Load("Words/Hello.txt");
    EXPECT_EQ(VAMAPI::ReferencesTakenByLoad("Words/Hello.txt"), 1);
    EXPECT_EQ(VAMAPI::ReferencesTakenByLoad("Words/Other.txt"), 2);
    Load("Words/Other.txt");
    ASSERT_TRUE(RunUntil([this] { return std::ranges::count(errors, ';') == 2; }));
    EXPECT_EQ(errors, "Words/Hello.txt:;Words/Other.txt:;");
    EXPECT_EQ(AssetCount("Words/Hello.txt"), 2);
    EXPECT_EQ(AssetCount("Words/Other.txt"), 2);
    EXPECT_EQ(BundleCount("words"), 4);
    EXPECT_EQ(VAMAPI::ReferencesTakenByLoad("Notes/Note.asset"), 2);
}

TEST_F(LoadedAssetManagerTest, SceneLoadsAreBalancedAndABundleWithoutTheSceneTakesNoReference)
{
    std::string told;
    const auto loadScene = [&told](const std::string& id) {
        return VAMAPI::LoadScene(id, [&told](const std::string&, const std::string& error) { told = error + "."; });
    };
    // A new scene load starts at 1, and one that joins it adds 1.
    EXPECT_FALSE(loadScene("Notes/Stage.scene"));
    EXPECT_FALSE(loadScene("Notes/Stage.scene"));
    ASSERT_TRUE(RunUntil([&told] { return !told.empty(); }));
    EXPECT_EQ(told, ".");
    EXPECT_EQ(BundleCount("notes-scenes"), 2);
    VAMAPI::UnloadScene("Notes/Stage.scene");
    EXPECT_TRUE(loadScene("Notes/Stage.scene"));
    EXPECT_EQ(BundleCount("notes-scenes"), 2);

    // "notes" holds no scenes at all, and is told of in the same words as one that lacks this scene.
    Load("Notes/Note.asset");
    ASSERT_TRUE(RunUntil([this] { return !errors.empty(); }));
    EXPECT_TRUE(loadScene("Notes/Note.asset"));
    EXPECT_EQ(told, "Bundle: 'notes' does not contain Scene: 'Notes/Note.asset.'.");
    EXPECT_EQ(BundleCount("notes"), 2);

    VAMAPI::UnloadScene("Notes/Stage.scene");
    Step();
    EXPECT_EQ(BundleCount("notes-scenes"), 1);
    VAMAPI::UnloadScene("Notes/Stage.scene");
    Step();
    EXPECT_FALSE(Manager().LoadedBundles().contains("notes-scenes"));
}

TEST_F(LoadedAssetManagerTest, AnUnloadOfAnAssetWhoseBundleHasGoneTouchesNoCount)
{
    Load("Notes/Note.asset");
    ASSERT_TRUE(RunUntil([this] { return !errors.empty(); }));
    const int words = BundleCount("words");
    // Let go of the bundle under the asset that it holds.
    VAMAPI::UnloadScene("Notes/Note.asset");
    VAMAPI::UnloadScene("Notes/Note.asset");
    Step();
    ASSERT_FALSE(Manager().LoadedBundles().contains("notes"));
    EXPECT_EQ(BundleCount("words"), words - 2);

    VAMAPI::UnloadAsset("Notes/Note.asset");
    EXPECT_EQ(AssetCount("Notes/Note.asset"), 2);
    EXPECT_EQ(BundleCount("words"), words - 2);
}

TEST_F(LoadedAssetManagerTest, ABuiltInAssetIsReadWithoutItsExtensionAndAMultiAssetWithIt)
{
    EXPECT_EQ(VAMAPI::GetAsset<TextAsset>("Plain/Name.v2")->Text(), "plain");
    EXPECT_EQ(VAMAPI::GetAsset<TextAsset>("Plain/Name.txt")->Text(), "plain");
    const std::vector<Handle<Object>> all = VAMAPI::GetMultiAsset("Plain/Name.v2");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front().As<TextAsset>()->Text(), "second");
}

// The same release with one more word, for a group of six.
class LoadGroupTest : public LoadedAssetManagerTest
{
protected:
    void SetUp() override
    {
        content.Write("Words/Third.txt", "third");
        LoadedAssetManagerTest::SetUp();
    }
};

TEST_F(LoadGroupTest, AGroupStartsItsWholeFrameThoughALoadFailsWithinIt)
{
    // "Notes/Note.asset" read as a scene fails inside its start, once its bundle is in. A failure halts the group
    // from the next frame on, not for the rest of the frame it happens in.
    Load("Notes/Note.asset");
    ASSERT_TRUE(RunUntil([this] { return !errors.empty(); }));
    const auto group = std::make_shared<VAMAssetLoadGroup>();
    group->AddAsset("Words/Hello");
    group->AddScene("Notes/Note.asset");
    for (const std::string id : {"Words/Other", "Plain/Name", "Plain/Name.v2", "Words/Third"})
        group->AddAsset(id);
    std::vector<std::string> told;
    bool loaded = false;
    group->StartLoading([&loaded] { loaded = true; }, [&told](const std::string& first) { told.push_back(first); });
    Step(5);
    EXPECT_EQ(told, std::vector<std::string>{"Group Asset Load Failed:  First Error: Bundle: 'notes' does not "
                                             "contain Scene: 'Notes/Note.asset.'"});
    EXPECT_TRUE(Manager().LoadedAssets().contains("Words/Hello"));
    EXPECT_TRUE(Manager().LoadedAssets().contains("Words/Other"));
    EXPECT_FALSE(Manager().LoadedAssets().contains("Words/Third"));
    EXPECT_FALSE(loaded);
}

} // namespace
} // namespace glimmets
