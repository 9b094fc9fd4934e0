#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"
#include "game/devtools/preview/AnimPreviewSceneController.h"
#include "game/devtools/visual/BuildMarkers.h"
#include "game/devtools/visual/DebugDraw.h"
#include "game/devtools/visual/EditorHooks.h"
#include "game/devtools/visual/TestComponents.h"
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
        EXPECT_EQ(test->actions.Count(), expected);
        EXPECT_EQ(test->actionList.size(), 100u);
    }
}

TEST_F(DeveloperAids, EditorHooksReachTheirListenersOnly)
{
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
    DebugDraw::DrawSolidCube(Vector3::zero, Vector3::one, {1, 0, 0, 1}, 0);
    EXPECT_EQ(&DebugDraw::Get(), &DebugDraw::Get());
    EXPECT_EQ(DebugDraw::Get().QueuedCount(), 2u);
    Step();
    EXPECT_EQ(DebugDraw::Get().QueuedCount(), 1u);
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
    const int cubeAndLine = 12 + 1;
    const int sphere = 3 * 24;
    EXPECT_EQ(DebugLines::Count(), cubeAndLine + sphere);
}

TEST_F(DeveloperAids, ThePreviewComplainsOfAModeItCannotShow)
{
    const auto controller =
        SceneObject::Create("Preview")->AddComponent<AnimVfxPreviewTool::AnimPreviewSceneController>();
    ExpectError("Unhandled AnimPreviewSceneController Mode: None");
    controller->UpdateActor({});
}

} // namespace
} // namespace glimmets
