/*
 * Checks the life of scene objects: the order of component hooks, delayed calls and routines,
 * placement, templates and scene loads. The tests hang Probe components on objects, step frames
 * and look at the trace, to which a probe adds its object's name and the hook that ran. The trace
 * is shared by the whole file, so the fixture clears it before each test.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine
{
namespace
{

std::string trace;

std::string TakeTrace()
{
    // Empties the trace as it reads it, so the next check covers only the hooks that ran since.
    return std::exchange(trace, "");
}

// Writes each hook to the trace, then runs what the test has planted for it.
struct Probe : Component
{
    static void Describe(Type<Probe>& type)
    {
        type.Field("power", &Probe::power);
        type.OptionalField("peer", &Probe::peer);
        type.Method("Boost", &Probe::Boost);
    }

    void Note(const std::string& hook)
    {
        trace += Name() + "." + hook + " ";
        // For a hook with nothing planted, operator[] adds an empty Callback, and calling that has
        // to do nothing. The name is written before the call, so the trace holds the hook even if
        // the planted code throws or destroys this probe.
        planted[hook]();
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    // Counted instead of traced, which keeps fixed steps out of the expected hook sequences.
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Boost(int amount) { power += amount; }

    Routine Count()
    {
        // The wait stands in the loop's step expression, so the first addition comes before it:
        // power is 1 as soon as the routine has started and then grows by one each frame.
        for (;; co_await NextFrame())
            ++power;
    }

    int power = 0;
    int fixedSteps = 0;
    Handle<Probe> peer;
    std::map<std::string, Callback> planted;
};

struct Turret : Component
{
    static void Describe(Type<Turret>& type) { type.Field("target", &Turret::target); }
    Handle<Transform> target;
};

REGISTER_TYPE_AS("SceneTestProbe", Probe, Component);
REGISTER_TYPE_AS("SceneTestTurret", Turret, Component);

class SceneTest : public EngineTest
{
protected:
    SceneTest() { trace.clear(); }

    static Handle<Probe> Make(const std::string& name, const Handle<Probe>& parent = {})
    {
        return SceneObject::Create(name, parent ? &parent->GetTransform() : nullptr)->AddComponent<Probe>();
    }
};

TEST_F(SceneTest, HooksWaitForActivationAndDestructionWaitsForTheFrameEnd)
{
    const std::size_t objectsBefore = Scenes::ObjectCount();
    const auto object = SceneObject::Create("a");
    object->SetActive(false);
    // A component added to an inactive object gets no hook at all, not even awake.
    const auto probe = object->AddComponent<Probe>();
    Step();
    EXPECT_EQ(TakeTrace(), "");

    object->SetActive(true);
    Make("b", probe);
    Step();
    // Awake and enable run as a pair for each object, but every start comes before the first
    // update.
    EXPECT_EQ(TakeTrace(), "a.awake a.enable b.awake b.enable a.start b.start a.update b.update ");

    Destroy(object);
    // Destroy only marks the object: handle and count hold until the frame ends, so both probes
    // still get one more update.
    EXPECT_TRUE(probe);
    EXPECT_EQ(Scenes::ObjectCount(), objectsBefore + 2);
    Step();
    // Parent and child are both disabled before either is destroyed.
    EXPECT_EQ(TakeTrace(), "a.update b.update a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(probe);
    EXPECT_EQ(Scenes::ObjectCount(), objectsBefore);
    EXPECT_THROW(probe->Boost(1), NullReferenceError);
}

TEST_F(SceneTest, AnyHookMayDestroyDeactivateOrAdopt)
{
    for (const std::string hook : {"enable", "start", "update", "disable", "destroy"})
        for (int deed = 0; deed < 5; ++deed)
        {
            SCOPED_TRACE(hook + std::to_string(deed));
            trace.clear();
            const auto parent = Make("p");
            const auto child = Make("c", parent);
            const auto sibling = Make("s", parent);
            const Handle<SceneObject> root = parent->GetObject();
            root->SetActive(false);
            const std::array<Callback, 5> deeds{
                [=] { DestroyImmediate(root); }, [=] { DestroyImmediate(child->GetObject()); },
                [=] { DestroyImmediate(sibling); }, [=] { root->SetActive(false); }, [=] { Make("n", parent); }};
            // Planted while the root is inactive, so the enable hook set off by the activation
            // below already finds its deed.
            child->planted[hook] = deeds.at(deed);
            root->SetActive(true);
            Step(2);
            // The deed may have destroyed the root already, so this also covers a handle whose
            // object is gone. If the root is still there, its disable and destroy hooks run now.
            DestroyImmediate(root);
            Step();

            const auto count = [](const std::string& word) {
                size_t total = 0;
                for (size_t at = 0; (at = trace.find(word, at)) != std::string::npos; ++at)
                    ++total;
                return total;
            };
            // Whatever the deed cut short, each enable needs its disable and each awake its
            // destroy, or a component would be left half alive.
            EXPECT_EQ(count(".enable"), count(".disable"));
            EXPECT_EQ(count(".awake"), count(".destroy"));
            EXPECT_TRUE(Scenes::Roots().empty());
        }
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn)
{
    ExpectError("boom (in Probe on a)");
    Make("a")->planted["update"] = [] { throw Error("boom"); };
    Make("b");
    Step();
    EXPECT_TRUE(trace.ends_with("a.update b.update "));
}

TEST_F(SceneTest, TimeScaleZeroStopsFixedStepsAndDelayedCallsButNotUpdates)
{
    const auto probe = Make("a");
    int calls = 0;
    probe->Invoke("Ring", 0.5f, [&] { ++calls; });
    Time::SetTimeScale(0);
    RunFor(1);
    // Neither number can be negative, so a sum of 0 means both are 0.
    EXPECT_EQ(probe->fixedSteps + calls, 0);
    EXPECT_TRUE(trace.ends_with("a.update "));

    Time::SetTimeScale(1);
    RunFor(1);
    // 50 steps in one second make a fixed step 0.02 seconds long. The second spent at time scale
    // zero is not made up for.
    EXPECT_EQ(probe->fixedSteps, 50);
    EXPECT_EQ(calls, 1);
}

// Waits on the world outside go on while the game is paused, and come in their turn among the scaled calls.
TEST_F(SceneTest, RealTimeCallsAndWaitsGoOnAtTimeScaleZero)
{
    const auto probe = Make("a");
    std::string rung;
    probe->InvokeRealtime("Late", 0.5f, [&] { rung += 'r'; });
    probe->InvokeRealtime("Gone", 0.1f, [&] { rung += 'x'; });
    probe->CancelInvoke("Gone");
    struct Waiter
    {
        // A static function with a parameter, since a coroutine keeps its own copy of its
        // parameters, whereas the captures of a lambda would be lost with the lambda object before
        // the routine resumes.
        static Routine Run(std::string* rung)
        {
            co_await RealSeconds(0.3f);
            *rung += 'w';
        }
    };
    probe->StartRoutine(Waiter::Run(&rung));
    Time::SetTimeScale(0);
    RunFor(0.4f);
    // After 0.4 seconds only the routine's wait of 0.3 is over. The call due at 0.5 falls into the
    // next 0.2 seconds, and the cancelled one leaves no x.
    EXPECT_EQ(rung, "w");
    RunFor(0.2f);
    EXPECT_EQ(rung, "wr");

    Time::SetTimeScale(1);
    probe->Invoke("Scaled", 0.1f, [&] { rung += 's'; });
    probe->InvokeRealtime("Real", 0.2f, [&] { rung += 'r'; });
    RunFor(0.5f);
    EXPECT_EQ(rung, "wrsr");
}

TEST_F(SceneTest, DelayedCallsStackCancelByNameAndFireWhileInactive)
{
    const auto probe = Make("a");
    probe->GetObject().SetActive(false);
    std::string rung;
    probe->Invoke("A", 0, [&] { rung += 'a'; });
    probe->Invoke("A", 0, [&] { rung += 'a'; });
    probe->Invoke("B", 0, [&] { rung += 'b'; });
    probe->InvokeRepeating("C", 0.25f, 0.25f, [&] { rung += 'c'; });
    probe->CancelInvoke("B");
    // Even a delay of 0 does not fire inside Invoke, which is why B can still be cancelled.
    EXPECT_EQ(rung, "");
    RunFor(0.8f);
    // The second A joins the first instead of replacing it, and C fires at 0.25, 0.5 and 0.75
    // seconds.
    EXPECT_EQ(rung, "aaccc");
}

TEST_F(SceneTest, ARoutineOutlastsDisablingButNotDeactivation)
{
    const auto probe = Make("a");
    const RunningRoutine counting = probe->StartRoutine(probe->Count());
    EXPECT_EQ(probe->power, 1);
    probe->SetEnabled(false);
    Step(2);
    EXPECT_EQ(probe->power, 3);

    probe->GetObject().SetActive(false);
    // Activating the object again at once does not revive the routine: deactivation has ended it
    // for good.
    probe->GetObject().SetActive(true);
    Step(2);
    EXPECT_EQ(probe->power, 3);
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalPlacement)
{
    Transform& parent = Make("p")->GetTransform();
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("c")->GetTransform();
    child.SetPosition({5, 0, 0});

    child.SetParent(parent);
    EXPECT_EQ(child.Position(), (Vector3{5, 0, 0}));
    // The child lies (4, 0, 0) from the parent. The turn by 90 degrees about y lays the parent's z
    // axis along the world's x axis, and the scale of 2 halves the 4 to 2.
    EXPECT_EQ(child.LocalPosition(), (Vector3{0, 0, 2}));
    EXPECT_EQ(child.WorldScale(), Vector3::one);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(child), ArgumentError);
    child.SetParent({}, Keep::Local);
    // Without a parent the kept local position (0, 0, 2) is the world position too.
    EXPECT_EQ(child.Position(), (Vector3{0, 0, 2}));
}

TEST_F(SceneTest, AChildMovesToAnyPlaceAmongItsSiblings)
{
    Transform& parent = Make("p")->GetTransform();
    for (const char* name : {"a", "b", "c", "d"})
        Make(name)->GetTransform().SetParent(parent);
    const auto names = [&] {
        std::string order;
        for (const Transform* child : parent.ChildList())
            order += child->GetObject().Name();
        return order;
    };
    parent.Find("c")->SetSiblingIndex(0);
    EXPECT_EQ(names(), "cabd");
    // The index is the place after the move: with c taken out, a, b and d remain, and 3 puts it
    // behind them. With four children, 3 is therefore the last valid index.
    parent.Find("c")->SetSiblingIndex(3);
    EXPECT_EQ(names(), "abdc");
    parent.Find("b")->SetSiblingIndex(1);
    EXPECT_EQ(names(), "abdc");
    EXPECT_THROW(parent.Find("a")->SetSiblingIndex(4), OutOfRangeError);
}

// The two objects refer to each other by "$" and name, so one reference leads down to a child and
// the other up to its parent.
const char* const pairTemplate = R"({"name": "a", "components": {"SceneTestProbe": {"power": 3, "peer": "$b"}},
    "children": [{"name": "b", "components": {"SceneTestProbe": {"peer": "$a"}}}]})";

TEST_F(SceneTest, ACopyHasItsFieldsAndItsOwnReferences)
{
    const auto original = Templates::Build(Json::Parse(pairTemplate));
    // Building a template runs no hooks; instantiating it wakes the copy at once, without a step.
    EXPECT_EQ(trace, "");
    const auto copy = Instantiate(original)->GetComponent<Probe>();
    EXPECT_EQ(trace, "a.awake a.enable b.awake b.enable ");
    EXPECT_EQ(copy->peer->GetObject().Parent(), &copy->GetObject());
    // Going to the peer and back ends at the copy, so neither reference still leads into the
    // template.
    EXPECT_EQ(copy->peer->peer, copy);

    EXPECT_TRUE(Scenes::SendMessage("a", "Boost", Json(2)));
    // The message finds the copy by name and makes 3 + 2 = 5, while the template of the same name
    // keeps its 3.
    EXPECT_EQ(copy->power, 5);
    EXPECT_EQ(original->GetComponent<Probe>()->power, 3);
}

TEST_F(SceneTest, ABadTemplateNamesTheObjectAndTheCause)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Nonesuch": {}})", "x: There is no class named 'Nonesuch'"},
        {R"({"SceneTestProbe": {"powr": 1}})", "x: SceneTestProbe has no field 'powr'"},
        {R"({"SceneTestProbe": {"power": "a"}})", "x: SceneTestProbe.power: expected an integer but found text"},
        {R"({"SceneTestProbe": {"peer": "$y"}})", "x: SceneTestProbe.peer: there is no object '$y'"},
        {R"({"SceneTestTurret": {}})", "x: SceneTestTurret.target must be set"},
    };
    for (const auto& [components, message] : cases)
        try
        {
            Templates::Build(Json::Object{{"name", "x"}, {"components", Json::Parse(components)}});
            ADD_FAILURE() << components;
        }
        catch (const FormatError& error)
        {
            EXPECT_STREQ(error.what(), message);
        }
}

TEST_F(SceneTest, LoadsAreDeferredAndSpareWhatIsKept)
{
    // The source is shared by all scenes, so the previous one is kept here and put back at the
    // end.
    const auto previous = Scenes::SetSource(
        [](const std::string&) -> Json { return Json::Object{{"children", Json::Array{Json::Parse(pairTemplate)}}}; });
    const auto kept = Make("kept");
    KeepAcrossScenes(kept->GetObject());
    Make("old");
    Scenes::Load("One");
    Scenes::Load("Two", Scenes::Mode::Additive);
    EXPECT_EQ(Scenes::ActiveName(), "");
    Step();
    // The old scene is destroyed before the first object of the new one wakes.
    EXPECT_NE(trace.find("old.destroy a.awake"), std::string::npos);
    // The kept object and one root "a" from each of the two loaded scenes.
    EXPECT_EQ(Scenes::Roots().size(), 3u);

    Scenes::Unload("Two");
    Step();
    EXPECT_EQ(Scenes::Roots().size(), 2u);
    EXPECT_TRUE(kept);
    Scenes::SetSource(previous);
}

} // namespace
} // namespace engine
