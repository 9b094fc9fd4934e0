/*
 * Exercises the small building blocks of the game one at a time: singleton lifetimes, the bus of
 * named events, countdown texts, localised strings, XML parsing, growth formulas, angle arithmetic
 * and debug assertions. Most tests run on the engine fixture, while the two plain bus tests go
 * without it to show that a callback doesn't outlive its test. Three small singletons provide the
 * lifetimes to be checked, one of them created in the middle of a reset. Near the end, a macro is
 * redefined around a single test, so that test has to stay between the push and the pop.
 */
#include "engine/core/Clock.h"
#include "engine/core/Localization.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/FormulaValue.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/MathUtil.h"
#include "game/foundation/SingletonBehavior.h"
#include "game/foundation/TarnwickDebug.h"
#include "game/foundation/TimeUtils.h"
#include "game/foundation/TimerUpdater.h"
#include "game/foundation/XMLUtils.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{
using FoundationTest = EngineTest;

// Only the reset of Early touches this type, so it doesn't exist yet when the walk begins.
struct Late : Singleton<Late>
{
};

struct Early : Singleton<Early>
{
    void Reset(SingletonResetMode mode) override
    {
        // This creates a singleton while the manager is walking its list. The walk must therefore
        // look at the list as it grows and not at a length taken at the start.
        Late::Instance();
        Singleton::Reset(mode);
    }
};

struct Placed : SingletonBehavior<Placed>
{
    // Sends an event in place of real clean-up, so that a test can count how often this hook runs.
    void OnDestroyDerived() override { EventManager::NotifyEvent("gone"); }
};

TEST_F(FoundationTest, AResetAlsoReachesSingletonsMadeDuringIt)
{
    Early::Instance();
    SingletonManager::Instance().Reset(SingletonResetMode::Zozi);
    EXPECT_FALSE(Early::Exists());
    EXPECT_FALSE(Late::Exists());
}

// The walk takes the same place again after a reset that shortened the list, and steps over one that stays.
TEST_F(FoundationTest, AResetWalkStaysOnAPlaceThatShrankAndStepsOverWhatStays)
{
    struct Counted : ISingleton
    {
        explicit Counted(bool leaves) : leaves(leaves) {}
        void Reset(SingletonResetMode) override
        {
            ++resets;
            if (leaves)
                SingletonManager::Instance().Unregister(this);
        }
        bool leaves;
        int resets = 0;
    };
    Counted twice(true), stays(false);
    SingletonManager& manager = SingletonManager::Instance();
    // The manager is itself something that can be registered. If the walk reset it like the
    // others, Reset would call itself without end.
    manager.Register(&manager);
    // Each reset of the first object removes one of its two entries. With [twice, twice, stays],
    // removing place 0 moves the second entry into it, and a walk that went on to place 1 would
    // miss that entry and count one reset instead of two.
    for (Counted* registered : {&twice, &twice, &stays})
        manager.Register(registered);
    manager.Reset(SingletonResetMode::Data);
    EXPECT_EQ(twice.resets, 2);
    EXPECT_EQ(stays.resets, 1);
    manager.Reset(SingletonResetMode::Data);
    EXPECT_EQ(twice.resets, 2);
    EXPECT_EQ(stays.resets, 2);
    // The object is a local, so it has to leave the manager before it goes out of scope.
    manager.Unregister(&stays);
}

TEST_F(FoundationTest, TheFirstPlacedSingletonWins)
{
    int farewells = 0;
    EventManager::RegisterToEvent("gone", [&] { ++farewells; });
    // Unlike the plain singletons above, one that lives in the scene is not created on demand:
    // asking for it before it is placed throws.
    EXPECT_THROW(Placed::Instance(), InvalidOperationError);
    const Handle<Placed> first = Spawn<Placed>();
    const Handle<Placed> second = Spawn<Placed>();
    // The surplus instance is gone once this frame has run, and its handle then tests false.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Placed::Instance(), first.Get());

    DestroyImmediate(first->GetObject());
    EXPECT_FALSE(Placed::Exists());
    // The callback was registered before either instance was spawned, so a count of one shows that
    // the rejected duplicate went without running the hook.
    EXPECT_EQ(farewells, 1);
}

TEST_F(FoundationTest, TheBusNotifiesASnapshotIgnoringCase)
{
    std::string heard;
    const NotificationEvent listener = [&](const std::string& name, const EventArgs*) { heard += name; };
    EventManager::RegisterToEvent("A.b", listener);
    EventManager::RegisterToEvent("A.b", [&] {
        heard += "!";
        EventManager::UnregisterFromEvent("a.B", listener);
    });
    // Registering the same listener again moves it behind the lambda and doesn't add a second
    // call. The first notification gives "!" and then "a.b", because the listener removed by the
    // lambda is still in the snapshot. The second gives only "!". The name reaches the listener in
    // lower case.
    EventManager::RegisterToEvent("A.b", listener);

    EXPECT_TRUE(EventManager::NotifyEvent("A.B"));
    EXPECT_TRUE(EventManager::NotifyEvent("A.B"));
    EXPECT_EQ(heard, "!a.b!");
    EventManager::ClearAllEventRegistration();
    EXPECT_FALSE(EventManager::NotifyEvent("A.B"));
}

// Plain tests share no fixture that would clear the bus: a callback left by one, holding what was local to it, must
// not be reached from another, whichever runs first.
bool isLeftCallbackHeard = false;

TEST(NotificationBus, HearsACallbackForAsLongAsItsTestLasts)
{
    EventManager::RegisterToEvent("Left.Behind", [] { isLeftCallbackHeard = true; });
    EXPECT_TRUE(EventManager::NotifyEvent("Left.Behind"));
    // Reading the flag also clears it, so the next test finds it false in whichever order the two
    // run.
    EXPECT_TRUE(std::exchange(isLeftCallbackHeard, false));
}

TEST(NotificationBus, ForgetsTheCallbacksOfEarlierTests)
{
    EXPECT_FALSE(EventManager::NotifyEvent("Left.Behind"));
    EXPECT_FALSE(isLeftCallbackHeard);
}

TEST_F(FoundationTest, WritesCompactTimers)
{
    Localization::AddTexts("DAY_P = {0} days\nDAY = {0} day\nD = {0}d\nH = {0}h\nM = {0}m\nS = {0}s\nS00 = {0:00}s",
                           "TIMER_COMPACT_");
    // At most two units are shown. Seconds after minutes use the padded S00 text, as in "5m 03s",
    // and a zero second unit is dropped without the next one taking its place, so 2h 0m 10s is
    // "2h". Three days lose their five hours, while one day keeps its four.
    const std::pair<TimeSpan, const char*> cases[] = {
        {{1, 5, 30}, "1h 5m"},    {{0, 5, 3}, "5m 03s"},   {{0, 0, 4}, "4s"},      {{2, 0, 10}, "2h"},
        {{3, 5, 0, 0}, "3 days"}, {{1, 0, 9, 0}, "1 day"}, {{1, 4, 1, 0}, "1d 4h"}};
    for (const auto& [span, expected] : cases)
        EXPECT_EQ(TimeUtils::FormatTimerAsCompact(span, 2, false), expected);
    EXPECT_EQ(TimeUtils::FormatTimerAsCompact({0, 0, 45}, 2, true), "");
}

TEST_F(FoundationTest, ACountdownReportsEachChangeOnce)
{
    // The target lies one day, 2 hours, 3 minutes and 4 seconds after this moment, which gives
    // 01:02:03:04.
    Clock::Set(DateTime(2030, 1, 1));
    TimerUpdater timer(DateTime(2030, 1, 2, 2, 3, 4), TimerUpdater::Direction::Countdown,
                       TimerUpdater::Format::StopWatch);
    EXPECT_TRUE(timer.UpdateTimer());
    EXPECT_EQ(timer.Text(), "01:02:03:04");
    // Two days lead past the target. The text turns empty, which counts as one last change, and
    // the update after it has nothing to report.
    Clock::Skip(TimeSpan::FromDays(2));
    EXPECT_TRUE(timer.UpdateTimer());
    EXPECT_FALSE(timer.UpdateTimer());
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(timer.Text(), "");
}

TEST_F(FoundationTest, LocalisesTextsAddedFromXml)
{
    // The comment line is dropped, a line is split at its first equals sign only, and a written
    // backslash-n becomes a line break. Nothing after the blank line is taken, so the last text
    // stays unknown and its key comes back in capitals.
    const XmlNode node =
        XmlDocument::Parse(
            "<t><![CDATA[\n  // note = no\n  Cost = {0:N1} = a\\nb\n  %Tips = only\n\n  Late = no]]></t>")
            .Root();
    LocalizeUtils::AddFromXMLCData(node, "x_");
    // The locale is itself a localised text, so it must be added before InitLocale. It is what
    // turns 1234.5 into "1.234,5".
    Localization::AddTexts("LOCALE_ID = de-DE");
    LocalizeUtils::InitLocale();
    EXPECT_EQ(LocalizeUtils::GetString("x_cost", 1234.5), "1.234,5 = a\nb");
    EXPECT_EQ(LocalizeUtils::GetStringFromGroup("x_tips"), "only");
    EXPECT_EQ(LocalizeUtils::GetString("x_late"), "X_LATE");
    // HasString is stricter than GetString, which found a text under this same spelling.
    EXPECT_FALSE(LocalizeUtils::HasString("x_cost"));
}

TEST_F(FoundationTest, ReadsXmlAttributes)
{
    // The vector has a fourth number, which is ignored, and the colour has channels outside 0 to
    // 255, which are clamped: 300 becomes 255 and -5 becomes 0.
    const XmlNode node =
        XmlDocument::Parse("<n one='1' v='(1.5, 2,3,9)' short='1,2' c='300,128,-5,255' e='timestamp'/>").Root();
    // A missing required attribute yields the empty value of its type and doesn't throw, whereas
    // text that is present but malformed throws, as the later lines show.
    EXPECT_EQ(XMLUtils::ParseRequired<int>(node, "missing"), 0);
    EXPECT_EQ(XMLUtils::ParseRequired<std::optional<std::string>>(node, "missing"), std::nullopt);
    EXPECT_EQ(XMLUtils::ParseOptional(node, "one", 2.0f), 1);
    EXPECT_EQ(XMLUtils::ParseRequiredEnum<TimerUpdater::Direction>(node, "e"), TimerUpdater::Direction::TimeStamp);
    EXPECT_EQ(XMLUtils::FormatVector3ForXML(XMLUtils::ParseRequiredVector3(node, "v")), "(1.5000, 2.0000, 3.0000)");
    EXPECT_EQ(XMLUtils::FormatColor255ForXML(XMLUtils::ParseColorAttributeOrFail(node, "c")), "(255, 128, 0, 255)");
    EXPECT_THROW(XMLUtils::ParseRequired<bool>(node, "one"), FormatError);
    EXPECT_THROW(XMLUtils::ParseRequiredVector3(node, "short"), OutOfRangeError);
    EXPECT_FALSE(XMLUtils::GetXmlNode("<open>", "a"));
}

TEST_F(FoundationTest, FormulasEvaluateAndReadBack)
{
    const PolynomialValue formula(XmlDocument::Parse("<f expGrowth='2' linearGrowth='3' baseValue='1'/>").Root());
    // 2 * 2^2 + 3 * 2 + 1 = 15.
    EXPECT_EQ(formula.GetValue(2), 15);
    const XmlNode written = XMLUtils::CreateNode("f");
    formula.ToXML(written);
    // The exponent was never given, so it isn't written either, and reading the node back still
    // yields a square.
    EXPECT_FALSE(written.HasAttribute("exp"));
    EXPECT_EQ(PolynomialValue(written).ToString(), "2x^2 + 3x + 1");
    // Growth of 0.5 a level would be well past 3 at level 10, so the limit decides. With negative
    // growth below, the same limit acts as a floor.
    EXPECT_EQ(XMLUtils::StringToLevelBasedValue("(1,0.5,3)")->CalcValue(10), 3);
    EXPECT_EQ(LevelBasedValue(-1, -0.5f, -3).PredictValue(10), -3);
}

TEST_F(FoundationTest, NormalisesAnglesAndBoundsPositions)
{
    EXPECT_EQ(MathUtil::NormalizeAngle360(-90), 270);
    // In float, 360 minus so small an angle rounds to 360 itself, which has to be folded back to 0
    // to stay below the full turn.
    EXPECT_EQ(MathUtil::NormalizeAngle360(-1e-9f), 0);
    // Both ends of the half turn are kept as they come: -180 stays, and 540 becomes 180.
    EXPECT_EQ(MathUtil::NormalizeAngle180(Vector3{190, -180, 540}), (Vector3{-170, -180, 180}));
    EXPECT_FLOAT_EQ(MathUtil::AngleBetweenVectors(Vector3::right, Vector3::forward, Vector3::up), -90);
    EXPECT_EQ(MathUtil::GetCentreOfAll(std::array{Vector3::zero, Vector3{4, 0, 2}}), (Vector3{2, 0, 1}));
    // Values go down to a step that is coarser for larger numbers, so 187 becomes 180 and not the
    // nearer 190.
    EXPECT_EQ(MathUtil::ClipToSignificantValue(47), 45);
    EXPECT_EQ(MathUtil::ClipToSignificantValue(187), 180);
}

// The calls below are compiled as a build without the debug switch compiles them.
#pragma push_macro("ENGINE_DEBUG")
#undef ENGINE_DEBUG
#define ENGINE_DEBUG 0
TEST_F(FoundationTest, WithoutTheDebugSwitchACallVanishesWithItsArguments)
{
    int evaluated = 0;
    // The argument has a side effect, so the counter tells a call that was removed from one that
    // ran and did nothing.
    const auto text = [&evaluated] {
        ++evaluated;
        return std::string("x");
    };
    TarnwickDebug::Log(text());
    EXPECT_EQ(evaluated, 0);
    EXPECT_NO_THROW(TarnwickDebug::LogException(text()));
    EXPECT_NO_THROW(TarnwickDebug::Assert(false, text()));
    TARNWICK_DEBUG(LogError(text()));
    EXPECT_EQ(evaluated, 0);
}
#pragma pop_macro("ENGINE_DEBUG")

#if GLIMMETS_DEVELOPER
TEST_F(FoundationTest, AssertionsThrowOrLog)
{
    // There is no argument for place 5, so formatting this message would fail. An assertion that
    // holds must not build it.
    TARNWICK_DEBUG(Assert(true, "{5} is never formatted", 1));
    EXPECT_THROW(TarnwickDebug::Assert(false, "x"), Error);
    // The expected error is announced before the soft assertion, which logs its message where the
    // hard one throws.
    ExpectError("ASSERTION FAILED: got 7");
    TarnwickDebug::AssertSoft(false, "got {0}", 7);
}
#endif
} // namespace
} // namespace glimmets
