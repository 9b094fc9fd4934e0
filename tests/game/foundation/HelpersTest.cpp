/*
 * Checks the general-purpose helpers: ordered and limited collections, dictionaries stored as
 * JSON, JSON files, version and name handling, colour gradients and reparenting. Most tests pair a
 * normal result with the nearest input that is refused, since the helpers differ in how they
 * refuse: some throw, some return false with an error text, and a search returns -1. The
 * dictionary test needs a type of its own with a codec, which is why the namespaces are closed and
 * reopened halfway down.
 */
#include "game/foundation/LevelBasedValue.h"
#include "game/foundation/collections/ClampedList.h"
#include "game/foundation/collections/IndexableDictionary.h"
#include "game/foundation/collections/SerializableDictionary.h"
#include "game/foundation/helpers/CollectionUtils.h"
#include "game/foundation/helpers/FileUtils.h"
#include "game/foundation/helpers/JsonFileUtils.h"
#include "game/foundation/helpers/ObjectUtils.h"
#include "game/foundation/helpers/ReflectionUtils.h"
#include "game/foundation/helpers/StringUtils.h"
#include "game/foundation/helpers/ValueUtils.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{
using HelpersTest = EngineTest;

TEST_F(HelpersTest, CollectionsKeepTheirOrderAndLimits)
{
    IndexableDictionary<char, int> indexed;
    indexed.Add('a', 1);
    indexed.Add('b', 2);
    // Setting a key that is already there puts it behind the others, so the values read 2, 3 and
    // not 3, 2.
    indexed.Set('a', 3);
    EXPECT_EQ(indexed.GetValueEnumerator(), (std::vector{2, 3}));
    EXPECT_EQ(SearchUtil::BinarySearchForIndex(7, std::vector{1, 3, 5, 7, 9}), 3);
    EXPECT_EQ(SearchUtil::BinarySearchForIndex(4, std::vector{1, 3, 5, 7, 9}), -1);

    // The buffer starts at 32 and doubles to 64, but the next step stops at the limit of 100 and
    // doesn't go on to 128.
    ClampedList<int> clamped(100);
    std::vector<int> capacities;
    while (!clamped.IsFull())
    {
        clamped.Add(0);
        if (capacities.empty() || capacities.back() != clamped.Capacity())
            capacities.push_back(clamped.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector{32, 64, 100}));
    EXPECT_THROW(clamped.Add(0), OutOfRangeError);

    // Full by its limit while its first buffer still has room; a place before the start is refused.
    ClampedList<int> small(10);
    for (int i = 0; i < 10; ++i)
        small.Add(i);
    EXPECT_TRUE(small.IsFull());
    // Insert accepts an eleventh element because the buffer of 32 has room for it, without regard
    // to the limit of 10.
    small.Insert(0, -1);
    EXPECT_EQ(small.Capacity(), 32);
    EXPECT_THROW(small.Insert(-1, 0), OutOfRangeError);
    EXPECT_EQ(small.Size(), 11);
    EXPECT_EQ(small.Items().front(), -1);
}

class ScoreTable : public SerializableDictionary<std::string, int>
{
};
} // namespace
} // namespace glimmets

// The macro takes the qualified name at global scope, ahead of the first conversion of this type.
// The warning expected below still names the type without its namespace.
SERIALIZABLE_DICTIONARY_CODEC(glimmets::ScoreTable);

namespace glimmets
{
namespace
{

TEST_F(HelpersTest, AStoredDictionaryKeepsTheFirstOfARepeatedKey)
{
    using Map = ScoreTable;
    std::vector<std::string> warnings;
    const Log::Listener listener([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            warnings.push_back(message);
    });
    // The third pair repeats "A", so its value 3 is dropped with one warning and "A" keeps 1.
    const auto map = FromJson<Map>(Json::Parse(R"({"keys": ["A", "B", "A"], "values": [1, 2, 3]})"));
    EXPECT_EQ(warnings, std::vector<std::string>{"Duplicate key 'A' in SerializedDictionary 'ScoreTable'"});
    EXPECT_EQ(ToJson(map).Dump(), R"({"keys":["A","B"],"values":[1,2]})");
    // A plain JSON object is also accepted when reading, although writing gives the two parallel
    // lists. Lists of unequal length are refused.
    EXPECT_EQ(FromJson<Map>(Json::Parse(R"({"A": 1, "B": 2})")), map);
    EXPECT_THROW(FromJson<Map>(Json::Parse(R"({"keys": ["A"], "values": []})")), OutOfRangeError);
}

TEST_F(HelpersTest, JsonFilesReportFailuresAsText)
{
    const auto path = TempFolder() / "value.json";
    std::string error;
    EXPECT_FALSE(JsonFileUtils::LoadFromFile<LevelBasedValue>(path, error));
    EXPECT_EQ(error, "Failed to load LevelBasedValue from json: File doesn't exist: \"" + path.string() + "\"");

    // The last argument permits overwriting. The first save succeeds because there is no file yet,
    // and the second is refused because there is.
    EXPECT_TRUE(JsonFileUtils::SaveToFile(LevelBasedValue(1, 2, 3), path, error, false));
    EXPECT_FALSE(JsonFileUtils::SaveToFile(LevelBasedValue(), path, error, false));
    // The path names a file, so nothing can be stored beneath it, even with overwriting allowed.
    EXPECT_FALSE(JsonFileUtils::SaveToFile(LevelBasedValue(), path / "below", error, true));
    // Reading 3 back shows that the refused saves left the first content in place.
    EXPECT_EQ(JsonFileUtils::LoadFromFile<LevelBasedValue>(path, error).value().maxValue, 3);
    EXPECT_EQ(JsonFileUtils::LoadFromStream<int>("// note\n4", error), 4);
    EXPECT_FALSE(JsonFileUtils::LoadFromStream<int>("{", error));
    EXPECT_EQ(JsonStringUtil::ConvertArrayOfStringsToJsonString({"a\"\\"}), R"(["a\"\\"])");
    // A folder counts as contained by itself, with or without a closing slash. Whole path parts
    // are compared, so "/a/bc" is not inside "/a/b" although the text begins alike.
    EXPECT_TRUE(FileUtil::IsContainedBy("/a/b", "/a/b/"));
    EXPECT_FALSE(FileUtil::IsContainedBy("/a/bc", "/a/b"));
}

TEST_F(HelpersTest, HandlesNamesAndVersions)
{
    // Parts are compared as numbers: 10 is above 9, though as text "1.10" would sort before "1.9".
    EXPECT_TRUE(StringUtils::IsVersionGreaterThanOrEqualTo("1.10", "1.9"));
    EXPECT_FALSE(StringUtils::IsVersionGreaterThanOrEqualTo("1.2", "1.2.1"));
    // With true, the last capital of a run begins a new word, as in "UI Button2". With false, a
    // capital that follows another capital gets no space.
    EXPECT_EQ(StringUtils::AddSpacesBeforeCapitals("UIButton2Go", true), "UI Button2 Go");
    EXPECT_EQ(StringUtils::AddSpacesBeforeCapitals("UIButton", false), "UIButton");
    EXPECT_EQ(StringUtils::ToCapitalizedWord("éLAN"), "Élan");
    // Neither the case of the name nor the namespace in front of it has to match.
    EXPECT_EQ(ReflectionUtils::GetAssignableTypeFromString("Any.objectutils").Id(), typeid(ObjectUtils));
    EXPECT_THROW(ReflectionUtils::GetAssignableTypeFromString("Nothing"), TypeLoadError);
    // A class without a namespace goes by a point and its name; its bare name names nothing.
    EXPECT_EQ(ReflectionUtils::GetAssignableTypeFromString(".ObjectUtils").Id(), typeid(ObjectUtils));
    EXPECT_THROW(ReflectionUtils::GetAssignableTypeFromString("ObjectUtils"), TypeLoadError);
}

TEST_F(HelpersTest, BlendsAlongAGradient)
{
    const std::array colors = {Color::red, Color::green, Color::blue};
    EXPECT_EQ(ColorUtils::LerpColors(colors, -1), Color::red);
    // Three colours make two spans of 0.5 each, so 0.25 lies halfway from red to green. A position
    // below 0 is held at the first colour, but one above 1 throws.
    EXPECT_EQ(ColorUtils::LerpColors(colors, 0.25f), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(ColorUtils::LerpColors(colors, 1), Color::blue);
    EXPECT_THROW(ColorUtils::LerpColors(colors, 1.2f), OutOfRangeError);
}

TEST_F(HelpersTest, ReparentingKeepsWhatTheModeNames)
{
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    Transform& child = SceneObject::Create("Child")->GetTransform();
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    TransformExtensions::SetParentBetter(child, parent, TransformExtensions::ParentMode::PreserveLocalPosition);
    // The child keeps its local position of zero and so moves to the parent's place. Its world
    // scale stays at one, which under a parent of scale 2 takes a local scale of one half.
    EXPECT_EQ(child.Position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(child.WorldScale(), Vector3::one);
}
} // namespace
} // namespace glimmets
