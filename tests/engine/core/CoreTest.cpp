/*
 * Pins down the basics that the rest of the engine builds on: events, nested routines, JSON and
 * its mapping to described types, rotations, readable type names and random numbers. Most tests
 * compare exact results, so a change in the order of handlers, in the JSON text or in how odd
 * input is treated shows up here.
 */
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/TypeInfo.h"
#include "support/EngineTest.h"

#include <limits>

namespace engine
{
namespace
{

using CoreTest = EngineTest;

// Being Tracked lets an event notice that the handler's owner has gone. One method takes the
// event's argument and the other ignores it; both may be handlers.
struct Tally : Tracked
{
    void Add(int amount) { total += amount; }
    void Double() { total *= 2; }
    int total = 0;
};

TEST_F(CoreTest, AnEventRemovesTheLatestMatchAndSkipsDeadOwners)
{
    Event<int> event;
    Tally tally;
    event += {&tally, &Tally::Add};
    event += {&tally, &Tally::Double};
    event += {&tally, &Tally::Add};
    // Removing the later Add leaves Add, then Double: (0 + 3) * 2 = 6. Removing the earlier one
    // would leave Double, then Add, and a total of 3.
    event -= {&tally, &Tally::Add};
    auto doomed = std::make_unique<Tally>();
    // The owner dies during the call itself, so whether it lives must be checked just before its
    // handler runs, not when the call begins.
    event += [&] { doomed.reset(); };
    event += {doomed.get(), [] { FAIL() << "Its owner is gone"; }};
    event(3);
    EXPECT_EQ(tally.total, 6);
}

TEST_F(CoreTest, AnEventCallsASnapshot)
{
    Event<int> event;
    Tally tally;
    event += [&] { event.Clear(); };
    event += {&tally, &Tally::Add};
    // The first handler clears the list, yet Add still runs in this call; the second call finds
    // nothing to run, so the total stays 1.
    event(1);
    event(1);
    EXPECT_EQ(tally.total, 1);
}

Routine Inner()
{
    co_yield 7;
    co_await Seconds(1);
    throw Error("inner");
}

// The inner error surfaces at the co_await, where an ordinary catch takes it. The routine keeps
// only the pointer, so the string must outlive it.
Routine Outer(std::string* caught)
{
    try
    {
        co_await Inner();
    }
    catch (const Error& error)
    {
        *caught = error.what();
    }
}

TEST_F(CoreTest, ANestedRoutineYieldsWaitsAndThrowsThroughItsParent)
{
    std::string caught;
    Routine routine = Outer(&caught);
    EXPECT_TRUE(routine.Step());
    EXPECT_EQ(std::any_cast<int>(routine.Current()), 7);
    EXPECT_TRUE(routine.Step());
    // These are frames of the engine, not steps of the routine. After 59 of 60 the second is not
    // over and the routine still waits; one more frame lets it throw, catch and finish.
    Step(59);
    EXPECT_TRUE(routine.Step());
    Step();
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(caught, "inner");
}

TEST_F(CoreTest, JsonKeepsOrderAndKindsAndRefusesBadText)
{
    const char* text = R"({"z":1,"a":[5000000000,1.5,null,"é\""],"m":{}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(json["z"].GetKind(), Json::Kind::Int32);
    EXPECT_EQ(json["a"].At(0).GetKind(), Json::Kind::Int64);
    // 5000000000 is above 2147483647, the largest 32-bit value, and is refused rather than cut
    // short.
    EXPECT_THROW(json["a"].At(0).AsInt(), InvalidCastError);
    // In turn: an unclosed object, text after the value, no text, and nesting so deep that it must
    // end in an error rather than exhaust the stack.
    for (const std::string& bad : {std::string("{"), std::string("1 2"), std::string(), std::string(100000, '[')})
        EXPECT_THROW(Json::Parse(bad), FormatError);
}

// Compact text is written straight from the value; each kind, and text that must be escaped or is not plain ASCII,
// comes out as it always has.
TEST_F(CoreTest, JsonWritesEveryKindAsCompactText)
{
    // Some results are easy to break: 1.0 keeps its fraction, so it does not read back as an
    // integer; 0.1f is written in its short form, not as the nearest double; a repeated key is
    // written twice; byte 7f stays as it is; and a byte that is not valid UTF-8 becomes the
    // replacement character, ef bf bd.
    const std::vector<std::pair<Json, std::string>> cases{
        {Json(), "null"},
        {Json::Object{{"t", true}, {"f", false}, {"n", nullptr}}, R"({"t":true,"f":false,"n":null})"},
        {Json::Array{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::max(), 0, -7},
         "[-2147483648,9223372036854775807,0,-7]"},
        {Json::Array{1.5, 1.0, 1e300, -0.25, 0.1f}, "[1.5,1.0,1e+300,-0.25,0.1]"},
        {Json::Object{
             {"a", Json::Array{}}, {"o", Json::Object{}}, {"a", Json::Array{Json(Json::Array{Json::Object{}}), 3}}},
         R"({"a":[],"o":{},"a":[[{}],3]})"},
        {Json("plain text, ~ and {}"), R"("plain text, ~ and {}")"},
        {Json("q\"b\\s/\n\t\x01\x7f"), R"("q\"b\\s/\n\t\u0001)"
                                       "\x7f\""},
        {Json::Object{{"k\"\xc3\xa9", "\xc3\xa9\xe2\x82\xac"}}, "{\"k\\\"\xc3\xa9\":\"\xc3\xa9\xe2\x82\xac\"}"},
        {Json("bad \xff byte"), "\"bad \xef\xbf\xbd byte\""},
        {Json(Json::Binary{1, 255}), "[1,255]"},
        {Json(Json::Date{1'700'000'000'000}), "1700000000000"},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(json.Dump(), text);
}

struct Named
{
    static void Describe(Type<Named>& type) { type.Field("name", &Named::name); }
    std::optional<std::string> name;
};

struct Item : Named
{
    enum class Grade
    {
        Plain,
        Fine
    };
    friend ENUM_NAMES(Grade, Plain, Fine);

    static void Describe(Type<Item>& type)
    {
        // The base comes first, so its name is written ahead of the item's own fields.
        type.Base<Named>();
        type.Field("grade", &Item::grade);
        type.Field("weight", &Item::weight);
        type.Field("parts", &Item::parts);
        type.Field("costs", &Item::costs);
    }

    Grade grade{};
    float weight = 0.1f;
    std::vector<Named> parts;
    // Keeps the order of insertion: b stays ahead of a, where a std::map would sort them.
    OrderedMap<std::string, int> costs;
};

TEST_F(CoreTest, MappingSkipsUnknownMembersKeepsDefaultsAndWritesNulls)
{
    // The unknown x is dropped, while "Grade" and "fine" match despite their case. The missing
    // weight keeps its default, the missing name is written as null, and the grade is written as
    // its number, 1.
    const auto item =
        FromJson<Item>(Json::Parse(R"({"x":1,"Grade":"fine","parts":[{"name":"p"}],"costs":{"b":2,"a":1}})"));
    EXPECT_EQ(ToJson(item).Dump(),
              R"({"name":null,"grade":1,"weight":0.1,"parts":[{"name":"p"}],"costs":{"b":2,"a":1}})");
    EXPECT_THROW(FromJson<Item>(Json::Parse(R"({"weight":"heavy"})")), FormatError);
}

TEST_F(CoreTest, RotationsAreLeftHandedAndSurviveDegenerateInput)
{
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    // Angles come back from 0 up to 360, so -110 returns as 250.
    EXPECT_LT(Vector3::Distance(Quaternion::Euler(20, -110, 35).EulerAngles(), {20, 250, 35}), 1e-3f);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    for (const Vector3 direction : {Vector3::up, Vector3::back, Vector3{1, 2, 3}.Normalized()})
        EXPECT_EQ(Quaternion::LookRotation(direction) * Vector3::forward, direction);
    // Opposite directions have no single arc between them, so only the angle halfway is checked,
    // not the side it passes. A zero vector has no direction at all, and the next line expects a
    // plain linear blend.
    EXPECT_NEAR(Vector3::Angle(Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f), Vector3::back), 90, 1e-3);
    EXPECT_EQ(Vector3::Slerp(Vector3::zero, Vector3::up, 0.5f), Vector3::up / 2);
}

TEST_F(CoreTest, TypeNamesReadAsTheyAreWritten)
{
    EXPECT_EQ(ReadableName(typeid(OrderedMap<std::string, std::vector<int>>)),
              "OrderedMap<std::string, std::vector<int, std::allocator<int> > >");
    EXPECT_EQ(ReadableName(typeid(std::list<std::string>)), "std::list<std::string, std::allocator<std::string > >");
}

TEST_F(CoreTest, RandomIntegersExcludeTheUpperEnd)
{
    std::set<int> seen;
    // With three possible values, the chance that 200 draws miss one is negligible.
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

} // namespace
} // namespace engine
