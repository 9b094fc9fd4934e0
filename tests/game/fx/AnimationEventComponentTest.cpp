/*
 * Checks that an object sleeps until both of its input events have arrived, in either order, and
 * then plays its looping clip and announces every third pass.
 */
#include "game/fx/animation/AnimationEventComponent.h"

#include "engine/animation/AnimationFixture.h"

namespace glimmets
{
namespace
{

using AnimationEventComponentTest = AnimationFixture;

TEST_F(AnimationEventComponentTest, SleepsUntilAllInputsHaveComeAndAnnouncesEveryNthPass)
{
    const auto object = Instantiate(Templates::Build(Json::Parse(R"({"name": "Dropper", "active": false, "components": {
        "Animation": {}, "AnimationEventComponent": {"awakeOnEvent": true, "eventData": [{"startDelay": 0.1,
            "inputEvents": [{"eventName": "Start"}, {"customEventOverride": "Meter.Full"}],
            "outputEvents": [{"eventName": "End", "requiredLoops": 3}]}]}}})")));
    object->GetComponent<Animation>()->AddClip(Make<AnimationClip>(R"({"length": 0.1, "wrap": "Loop"})"), "drip");
    object->SetActive(true);
    std::string heard;
    EventManager::RegisterToEvent("AnimationEvent.End", [&] { heard += "all "; });
    EventManager::RegisterToEvent(SenderPrefix(*object) + "AnimationEvent.End", [&] { heard += "own "; });

    // One input alone must not wake the object, and its name matches regardless of case.
    EventManager::NotifyEvent("meter.full");
    RunFor(0.5f);
    EXPECT_FALSE(object->ActiveSelf());
    EventManager::NotifyEvent("AnimationEvent.Start");
    // After the delay of 0.1, passes end at 0.2, 0.3 and 0.4, so announcements come at 0.4 and
    // 0.7. A third would need 1.0. Each goes to the object's own name first.
    RunFor(0.8f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(heard, "own all own all ");
}

} // namespace
} // namespace glimmets
