/*
 * Writes small source folders, packs them and reads the results back as the game would: from the
 * resources, the server's JSON files, the atlas and the bundles. Other tests feed the packer
 * faulty sources and look for the exact complaints. The component, asset and pack step defined at
 * the top exist only to give those sources something to name. A test writes its content first,
 * then packs, then loads; packing again over the same folder shows what is reused and what is
 * removed.
 */
#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Localization.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/CallbackList.h"
#include "packer/PackStep.h"
#include "support/ContentFolder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// The component that the test templates carry. Muzzle must be set or the packer refuses the
// object, while shot is optional and may be left out, as the Big gun below does.
struct PackedGun : Component
{
    static void Describe(Type<PackedGun>& type)
    {
        type.Field("muzzle", &PackedGun::muzzle);
        type.OptionalField("shot", &PackedGun::shot);
        type.Field("power", &PackedGun::power);
        type.Field("onFire", &PackedGun::onFire);
    }

    Handle<Transform> muzzle;
    Handle<SceneObject> shot;
    int power = 0;
    CallbackList onFire;
};
REGISTER_TYPE(PackedGun, Component);

struct PackedNote : Asset
{
    static void Describe(Type<PackedNote>& type) { type.Field("text", &PackedNote::text); }

    Handle<TextAsset> text;
};
REGISTER_TYPE(PackedNote);

// Counts how often the slow work really ran. It outlives a test, so a test that reads it must
// reset it first.
std::atomic<int> slowRuns = 0;
// The word is the cache key, so the inner function runs only when that word isn't cached yet; it
// counts the run and returns the word with an exclamation mark. RequireText turns a word without a
// text entry into a fault at its line.
const packer::PackStep slowStep{"test-slow", [](packer::PackJob& job) {
                                    const std::string word = job.Document()["word"].AsText();
                                    job.RequireText(job.Document()["word"]);
                                    job.Emit("text", job.Cached(word, [&] { return ++slowRuns, word + "!"; }));
                                }};

class PackerTest : public EngineTest
{
protected:
    void Pack()
    {
        // A failed assertion leaves only this helper, not the test that called it; the content
        // folder is then not switched to the new output.
        ASSERT_EQ(content.Pack(), "");
        Resources::SetContentFolder(content.Output());
    }

    static std::string TextOf(std::string_view id) { return Resources::Load<TextAsset>(id)->Text(); }

    static std::vector<std::string> ChildNames(const Handle<SceneObject>& object)
    {
        std::vector<std::string> names;
        for (const Handle<Transform>& child : object->GetTransform().Children())
            names.push_back(child->Name());
        return names;
    }

    std::shared_ptr<AssetBundle> OpenBundle(const std::string& id)
    {
        const Json files = Json::Parse(Files::ReadText(content.Release() / "FileManifest.json"));
        // Files in the release are looked up through the manifest, which maps a bundle's id to its
        // file name.
        auto request = AssetBundle::LoadFromFileAsync(
            content.Release() / files["infoTable"][id]["fullDownloadInfo"]["fileName"].AsString());
        // Loading must not finish within the call itself; it completes while RunUntil keeps the
        // engine going.
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request.Result();
    }

    ContentFolder content{TempFolder()};
};

TEST_F(PackerTest, TemplatesAreBuiltFromPiecesWithParametersAndChanges)
{
    content.Write("Kit/Gun.yaml", R"(
params: { power: 1, extra: null, parts: [] }
tag: $(extra)
PackedGun: { muzzle: $Muzzle, power: $(power * 2) }
children:
  - Muzzle: { position: [0, 0, 1] }
  - Sight:
  - ...$(parts)
---
asset: Cannon
params: { size: 1 }
extends: Gun
scale: $(size)
)");
    // Small keeps the default power of 1, which the gun doubles to 2. Big goes through Cannon,
    // which takes size 3 as its scale and hands power 5 on to Gun, giving 10. Its parts are spread
    // into the children, $Muzzle changes the existing child and $Sight: false drops it, leaving
    // Muzzle and Wheel.
    content.Write("Ship.yaml", R"(
children:
  - Small: { use: Kit/Gun, PackedGun: { shot: Ship.prefab } }
  - Big: { use: Kit/Cannon, size: 3, power: 5, parts: [Wheel], $Muzzle: { active: false }, $Sight: false }
)");
    Pack();

    // Asset names are matched without regard to case or extension, so Ship.yaml is found as
    // ship.prefab.
    const Handle<SceneObject> ship = Resources::Load<SceneObject>("ship.prefab");
    const auto guns = Instantiate(ship)->GetComponentsInChildren<PackedGun>();
    ASSERT_EQ(guns.size(), 2u);
    EXPECT_EQ(guns[0]->power, 2);
    EXPECT_TRUE(guns[0]->shot);
    EXPECT_EQ(guns[1]->power, 10);
    EXPECT_EQ(guns[1]->GetTransform().LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(guns[1]->muzzle->GetObject().Path(), "Ship/Big/Muzzle");
    EXPECT_FALSE(guns[1]->muzzle->GetObject().ActiveSelf());
    EXPECT_THAT(ChildNames(guns[1]->GetObject()), ElementsAre("Muzzle", "Wheel"));
    // The gun is built into the ship but is no asset of its own. The next line asks for an
    // existing name as the wrong type, which gives an empty handle.
    EXPECT_FALSE(Resources::Load<SceneObject>("Kit/Gun"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Ship"));
}

TEST_F(PackerTest, FamiliesGiveGameAndServerDataFromOneTable)
{
    content.Write("Heroes.yaml", R"(
kind: constants
tags: $(keys(heroes))
heroes: { ace: { cost: 10, at: [1, 2] }, bob: { cost: 15 } }
)");
    content.Write("server/costs.yaml", R"(
for tag, hero in heroes:
  $(upper(tag)):
    - for level in 1..2: $(hero.cost * level if level > 1 else -1)
    - if not hero.at: "$(round(pow(1.5, 2)))x"
)");
    content.Write("Actors/Level.xml", R"x(<piece n="0"><Level value="$(n / 2)"/></piece>)x");
    content.Write("Actors/Hero.xml", R"x(<family asset="$(capital(tag))" tag="tags">
<Actor at="$(heroes[tag].at)"><for i="1..3"><if test="i != 2"><use piece="Level" n="$(i)"/></if></for></Actor></family>)x");
    Pack();

    // Both ends of 1..2 count. Level 1 gives -1 and level 2 twice the cost, 20 for ace and 30 for
    // bob. Only bob lacks a position, so he alone gets the last entry: 1.5 squared is 2.25,
    // rounded to 2.
    EXPECT_EQ(Files::ReadText(content.Output() / "server/costs.json"), R"({"ACE":[-1,20],"BOB":[-1,30,"2x"]})");
    EXPECT_THAT(Resources::Paths("Actors"), ElementsAre("Actors/Ace", "Actors/Bob"));
    // The loop passes 1 and 3 to the piece and skips 2, and the piece halves them to 0.5 and 1.5.
    EXPECT_EQ(TextOf("Actors/Ace.xml"),
              "<Actor at=\"1,2\">\n  <Level value=\"0.5\" />\n  <Level value=\"1.5\" />\n</Actor>\n");
    // Bob has no position, so the attribute is left out altogether, not written empty.
    EXPECT_THAT(TextOf("Actors/Bob"), testing::StartsWith("<Actor>"));
}

TEST_F(PackerTest, TextTablesOfAllFeaturesAreMerged)
{
    // Neither file states its kind: both texts.yaml and a name ending in .texts.yaml are taken as
    // text tables.
    content.Write("Store/texts.yaml", "STORE_TITLE: Store\nSTORE_HINT: \"Two\\nlines\"");
    content.Write("Guild/Chat.texts.yaml", "'%CHEER': [Hooray]");
    Pack();

    EXPECT_EQ(Localization::Get("STORE_HINT"), "Two\nlines");
    EXPECT_EQ(Localization::Get("%CHEER"), "Hooray");
}

TEST_F(PackerTest, RefusesEveryFaultAtOnceNamingFileAndLine)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a.yaml", "tag: x\nNoSuchThing:", "2: error: unknown component 'NoSuchThing'"},
        {"b.yaml", "PackedGun:\n  muzzle: $\n  powr: 1", "3: error: PackedGun has no field 'powr'"},
        {"c.yaml", "children:\n  - Gun:\n      PackedGun: {}", "3: error: c/Gun: PackedGun.muzzle must be set"},
        {"d.yaml", "PackedGun:\n  muzzle: $\n  shot: Nowhere", "3: error: d: PackedGun.shot: there is no"},
        {"e.yaml", "PackedGun:\n  muzzle: $\n  onFire: OnBang", "3: error: e: no component has the handler 'OnBang'"},
        {"f.yaml", "PackedGun:\n  muzzle: $\n  power: much", "3: error: f: PackedGun.power"},
        {"g.yaml", "tag: x\nextends: g", "1: error: 'g' uses itself"},
        {"h.yaml", "tag: x\ntag: y", "2: error: 'tag' is given twice"},
        {"i.yaml", "tag: x\nlayer: $(nobody)", "2: error: unknown name 'nobody'"},
        {"j.yaml", "kind: test-slow\nword: NO_TEXT", "2: error: there is no text 'NO_TEXT'"},
        {"k.yaml", "kind: data\nPackedNote:\n  text: Nowhere", "3: error: PackedNote.text: there is no"},
        {"l.yaml", "kind: poem", "1: error: unknown kind of source 'poem'"},
        {"m.xml", "<A>\n<B>\n</A>", "3: error: Start-end tags mismatch"},
        {"n.xml", "<A>\n<B path='FX/Gone.prefab'/></A>", "2: error: there is no asset 'FX/Gone.prefab'"},
        {"o.json", "{\"a\": }", "1: error: "},
        {"p.yaml", "kind: texts\nA: one\n---\nkind: texts\na: two", "5: error: a has another text at content/p.yaml:2"},
    };
    // All the files are written before the one pack, so no fault may hide another.
    for (const auto& [file, text, fault] : cases)
        content.Write(file, text);

    const std::string faults = content.Pack();
    for (const auto& [file, text, fault] : cases)
        EXPECT_THAT(faults, HasSubstr(fmt::format("content/{}:{}", file, fault)));
    // With any fault at all, no output folder is left behind.
    EXPECT_FALSE(Files::Exists(content.Output()));
}

TEST_F(PackerTest, AnUnchangedRunRedoesNoSlowWorkAndTouchesNoFile)
{
    content.Write("texts.yaml", "HI: Hi\nBYE: Bye");
    content.Write("Slow.yaml", "kind: test-slow\nword: HI");
    content.Write("server/old.json", "{}");
    slowRuns = 0;
    Pack();
    const auto resources = content.Output() / Resources::fileName;
    // Gives the file an artificial time, so that a second pack that wrote it again would show.
    std::filesystem::last_write_time(resources, {});
    Pack();
    EXPECT_EQ(slowRuns, 1);
    EXPECT_TRUE(std::filesystem::last_write_time(resources) == std::filesystem::file_time_type());

    content.Write("Slow.yaml", "kind: test-slow\nword: BYE");
    // Removing a source must also remove what an earlier pack made from it, which is checked
    // below.
    Files::Delete(TempFolder() / "sources/server");
    Pack();
    EXPECT_EQ(TextOf("Slow"), "BYE!");
    EXPECT_FALSE(Files::Exists(content.Output() / "server/old.json"));
}

TEST_F(PackerTest, AnAtlasPageIsOnlyAsLargeAsItsSpritesNeedAndTheirCoordinatesFollowIt)
{
    content.Write("UI/Atlas.yaml", "kind: atlas");
    content.Write("UI/Test.sprites.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-size="64 64">
  <g id="Red" data-size="20 10"><rect width="20" height="10" fill="#f00"/></g>
  <g id="Blue" data-size="10 10"><rect width="10" height="10" fill="#00f"/></g>
</svg>)");
    Pack();

    // Drawn at two pixels a unit with a gutter of four round each, the two stand side by side on one shelf.
    const Handle<Texture> page = Atlas::Shared().Page(0);
    // Red takes 48 by 28 pixels with its gutter and Blue 28 by 28. Side by side they need 76 by
    // 28, which fits the next powers of two, 128 by 32.
    EXPECT_EQ(page->Width(), 128);
    EXPECT_EQ(page->Height(), 32);
    EXPECT_TRUE(page->GetSampling().mipmaps);
    for (const auto& [name, color] : {std::pair("Red", Color32(255, 0, 0)), {"Blue", Color32(0, 0, 255)}})
    {
        const AtlasSprite& sprite = *Atlas::Shared().Find(name);
        // Two opposite points a tenth inside the sprite, clear of its blended edges.
        for (const Vector2 corner : {Vector2(0.1f, 0.1f), Vector2(0.9f, 0.9f)})
        {
            const Vector2 uv{sprite.uv.x + corner.x * sprite.uv.width, sprite.uv.y + corner.y * sprite.uv.height};
            // Texture coordinates count up from the bottom while pixel rows count down from the
            // top, hence the 1 - uv.y.
            EXPECT_EQ(page->Pixels().At(static_cast<int>(uv.x * 128), static_cast<int>((1 - uv.y) * 32)), color)
                << name;
        }
    }
}

TEST_F(PackerTest, BundlesReachOneAnotherAndTakeTheirAssetsWhenUnloaded)
{
    // Words/Kept lies in a bundled folder but is listed as built in, so it loads from the
    // resources before any bundle is opened.
    content.Write("packing.yaml", "kind: packing\nbundles: { notes: [Notes], words: [Words] }\nbuiltIn: [Words/Kept]");
    content.Write("Words/Hello.txt", "hello");
    content.Write("Words/Kept.txt", "kept");
    content.Write("Notes/Note.yaml", "kind: data\nPackedNote: { text: Words/Hello }");
    content.Write("Notes/Stage.yaml", "kind: scene\nchildren: [Floor]");
    Pack();
    EXPECT_EQ(TextOf("Words/Kept"), "kept");
    const AssetBundle manifest(Archive::Open(content.Release() / "BundleManifest.bundle"));
    EXPECT_THAT(manifest.LoadAsset(BundleManifest::assetName).As<BundleManifest>()->GetDirectDependencies("notes"),
                ElementsAre("words"));

    const auto words = OpenBundle("words");
    const auto notes = OpenBundle("notes");
    const auto note = notes->LoadAsset("Assets/_BundledAssets/Notes/Note.asset").As<PackedNote>();
    EXPECT_EQ(note->text->Text(), "hello");
    // An asset in a bundle can't be reached through the resources, even while its bundle is open.
    EXPECT_FALSE(Resources::Load<TextAsset>("Words/Hello"));
    words->Unload();
    // Unloading takes the text away, so the handle in the note turns empty although the note's own
    // bundle is still loaded.
    EXPECT_FALSE(note->text);

    // Scenes are packed into a bundle of their own, named after the folder's bundle with -scenes
    // added.
    const auto scenes = OpenBundle("notes-scenes");
    EXPECT_FALSE(notes->HasScenes());
    EXPECT_TRUE(scenes->ContainsScene("Assets/_BundledAssets/Notes/Stage.scene"));
    Scenes::Load("Assets/_BundledAssets/Notes/Stage.scene");
    Step();
    EXPECT_TRUE(SceneObject::Find("Floor"));
}

TEST_F(PackerTest, RefusesDependenciesThatCouldNotBeLoaded)
{
    content.Write("packing.yaml", "kind: packing\nbundles: { a: [A], b: [B] }");
    // The two guns need each other, which makes bundles a and b depend on one another in a circle.
    // BuiltIn belongs to no bundle, yet needs an asset that does. The doubled braces come out as
    // single ones.
    for (const auto& [from, to] : {std::pair("A/Gun", "B/Gun"), {"B/Gun", "A/Gun"}, {"BuiltIn", "A/Gun"}})
        content.Write(fmt::format("{}.yaml", from), fmt::format("PackedGun: {{ muzzle: $, shot: {} }}", to));

    const std::string faults = content.Pack();
    EXPECT_THAT(faults, HasSubstr("the built-in 'BuiltIn' needs 'A/Gun', which is in the bundle 'a'"));
    EXPECT_THAT(faults, HasSubstr("the bundle 'a' depends on itself"));
}

TEST(ArchiveTest, RefusesAFileOfAnyOtherLength)
{
    const Archive::Item item{"A/b", "text", "bytes"};
    const std::string whole = Archive::Build({&item, 1});
    // Every shorter length is tried, down to an empty file, and one byte too many is refused
    // further on.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(Archive::FromBytes(whole.substr(0, length)), FormatError) << length;
    EXPECT_THROW(Archive::FromBytes(whole + "x"), FormatError);
    const Archive archive = Archive::FromBytes(whole);
    // The lookup passes over case, a doubled slash and the extension, so this finds A/b.
    EXPECT_EQ(archive.Read(*archive.Find("a//B.txt").at(0)), "bytes");
}

} // namespace
} // namespace engine
