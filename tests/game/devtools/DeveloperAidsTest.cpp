/*
 * Exercises small developer aids in a bare engine: build markers, overlays, debug shapes, collider
 * outlines, the preview scene and a prefab spawner. Most tests spawn a component, change its
 * public state and step the frame loop, because the effect appears only once an update has run.
 * Timed effects are reached by skipping the clock and then stepping. The spawner test adds a
 * watcher component to see a state that is gone by the time a step returns.
 */
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"
#include "game/devtools/guilds/NewGuildEventTestListener.h"
#include "game/devtools/preview/AnimPreviewSceneController.h"
#include "game/devtools/visual/BuildMarkers.h"
#include "game/devtools/visual/DebugDraw.h"
#include "game/devtools/visual/EditorHooks.h"
#include "game/devtools/visual/TestComponents.h"
#include "support/DataTest.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{

using DeveloperAids = EngineTest;

TEST_F(DeveloperAids, MarkersHideWhatPlayersMustNotSee)
{
    const auto inRelease = Spawn<DeactivateSceneObjectInRelease>();
    const auto beyondQA = Spawn<DeactivateSceneObjectBeyondQA>();
    const auto inQA = Spawn<DeactivateSceneObjectInQA>();
    const auto inDistribution = Spawn<DeactivateSceneObjectInDistribution>();
    // The first two objects stay active only in developer builds, so the expectation follows the
    // build flag. The other two survive their start in either build, and the first of them goes
    // only when told to below.
    EXPECT_EQ(inRelease->GetObject().ActiveSelf(), bool(GLIMMETS_DEVELOPER));
    EXPECT_EQ(beyondQA->GetObject().ActiveSelf(), bool(GLIMMETS_DEVELOPER));
    EXPECT_TRUE(inQA->GetObject().ActiveSelf());
    EXPECT_TRUE(inDistribution->GetObject().ActiveSelf());
    inQA->DeactivateSceneObject();
    EXPECT_FALSE(inQA->GetObject().ActiveSelf());
}

TEST_F(DeveloperAids, EachRunOfTheCallbackTestAddsAHundredToTheEvent)
{
    const auto test = Spawn<glimmets::Test>();
    for (const size_t expected : {100u, 200u})
    {
        test->runTest = true;
        Step();
        EXPECT_FALSE(test->runTest);
        // Listeners of earlier runs stay on the event, so it grows from 100 to 200, while the list
        // has 100 after each run.
        EXPECT_EQ(test->actions.Count(), expected);
        EXPECT_EQ(test->actionList.size(), 100u);
    }
}

// Lines of the guild-event overlay fade in their third second and go after it, however many go in one step.
TEST_F(DeveloperAids, GuildEventLinesFadeAndGoTogether)
{
    const auto overlay = Spawn<NewGuildEventTestListener>();
    const auto shown = [&] {
        std::vector<std::pair<std::string, float>> lines;
        for (const auto& notification : overlay->Notifications())
            lines.emplace_back(notification.text, notification.color.a);
        return lines;
    };
    overlay->AddNotification("first");
    // After both skips the first line is 3.75 s old and gone. The other two are 2.25 s old, a
    // quarter of the way through their fading second, so alpha is near 0.75, and the three steps
    // take off a little more.
    Clock::Skip(TimeSpan::FromSeconds(1.5));
    overlay->AddNotification("second");
    overlay->AddNotification("third");
    Clock::Skip(TimeSpan::FromSeconds(2.25));
    Step(3);
    const auto faded = shown();
    ASSERT_EQ(faded.size(), 2u);
    for (const auto& [text, alpha] : faded)
        EXPECT_NEAR(alpha, 0.7f, 0.05f) << text;
    EXPECT_EQ(faded[0].first, "second");
    // At over 3.25 s both remaining lines are past their third second.
    Clock::Skip(TimeSpan::FromSeconds(1));
    Step(3);
    EXPECT_TRUE(shown().empty());
}

TEST_F(DeveloperAids, EditorHooksReachTheirListenersOnly)
{
    // Raising the warning with no listener must do no harm, and the message must not be kept for
    // one that joins later.
    WarningEditorUtil::ShowWarning("nobody hears this");
    std::vector<std::string> heard;
    const auto owner = Spawn<glimmets::Test>();
    WarningEditorUtil::showWarningInEditor() +=
        {owner.Get(), [&](const std::string& message) { heard.push_back(message); }};
    WarningEditorUtil::ShowWarning("careful");
    EXPECT_EQ(heard, std::vector<std::string>{"careful"});
}

TEST_F(DeveloperAids, QueuedShapesLastTheirTimeOnOneDrawer)
{
    DebugDraw::DrawLine(Vector3::zero, Vector3::up, {1, 0, 0, 1}, 0.5f);
    // With a duration of 0 the cube is gone after a single step, while the line needs its half
    // second.
    DebugDraw::DrawSolidCube(Vector3::zero, Vector3::one, {1, 0, 0, 1}, 0);
    EXPECT_EQ(&DebugDraw::Get(), &DebugDraw::Get());
    EXPECT_EQ(DebugDraw::Get().QueuedCount(), 2u);
    Step();
    EXPECT_EQ(DebugDraw::Get().QueuedCount(), 1u);
    // Together with the step above, 0.6 s outlasts the line's 0.5 s.
    RunFor(0.6f);
    EXPECT_EQ(DebugDraw::Get().QueuedCount(), 0u);
}

TEST_F(DeveloperAids, TheCollidersOfEachChildAreOutlined)
{
    const auto outliner = Spawn<DrawWireColliders>();
    const auto both = SceneObject::Create("Both", outliner->GetTransform());
    both->AddComponent<BoxCollider>();
    both->AddComponent<SphereCollider>();
    SceneObject::Create("Neither", outliner->GetTransform());
    Step();
    // A box has 12 edges and one more line is drawn with it; the sphere takes 3 times 24 lines.
    // That makes 85 in all, and the child without colliders adds none.
    const int cubeAndLine = 12 + 1;
    const int sphere = 3 * 24;
    EXPECT_EQ(DebugLines::Count(), cubeAndLine + sphere);
}

TEST_F(DeveloperAids, ThePreviewComplainsOfAModeItCannotShow)
{
    const auto controller =
        SceneObject::Create("Preview")->AddComponent<AnimVfxPreviewTool::AnimPreviewSceneController>();
    // The expected error is announced before the call that raises it.
    ExpectError("Unhandled AnimPreviewSceneController Mode: None");
    controller->UpdateActor({});
}

// Watches whether an object is active after every update of the frame, before the frame's end.
class ActiveAfterUpdates : public Component
{
public:
    Handle<SceneObject> watched;
    // Empty until the first look, so a watcher that never ran can't pass for one that saw an
    // inactive object.
    std::optional<bool> seenActive;

private:
    void LateUpdate() override
    {
        // The handle turns false once the object is destroyed; the last state seen is then kept
        // for the test to read.
        if (watched)
            seenActive = watched->ActiveSelf();
    }
};
REGISTER_TYPE(ActiveAfterUpdates, Component);

using StarShardStand = DataTest;

// A new template on the spawner hides the old stand at once, though it is destroyed only at the frame's end.
TEST_F(StarShardStand, ANewTemplateHidesTheOldStandAtOnce)
{
    const auto spawner = Spawn<TestPrefabSpawner>();
    spawner->heroTag = "nobody";
    spawner->prefab = SceneObject::Create("First");
    Step();
    ASSERT_EQ(spawner->GetTransform().ChildCount(), 1);
    const Handle<SceneObject> old = spawner->GetTransform().GetChild(0)->GetObject();
    const auto watch = Spawn<ActiveAfterUpdates>();
    watch->watched = old;
    // Changing the template does nothing by itself; the next step replaces the stand.
    spawner->prefab = SceneObject::Create("Second");
    Step();
    // Hidden was seen during the step, and the handle below is empty after it, so hiding came
    // before destruction.
    EXPECT_EQ(watch->seenActive, false);
    EXPECT_FALSE(old);
    ASSERT_EQ(spawner->GetTransform().ChildCount(), 1);
    // The name is searched, not compared whole, so the spawned copy may carry additions to it.
    EXPECT_NE(spawner->GetTransform().GetChild(0)->GetObject().Name().find("Second"), std::string::npos);
}

} // namespace
} // namespace glimmets
