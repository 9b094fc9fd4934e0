/*
 * Checks two kinds of animator add-on, each on an animator spawned from inline JSON and advanced
 * by stepping the game. The first test watches the effects of one short state through a string of
 * callbacks, a bool and a trigger on a second animator. The other switches an object off and on
 * and compares its parameters.
 */
#include "game/fx/animation/KinExternalController.h"
#include "game/fx/animation/KinetryStateEvent.h"
#include "game/fx/animation/PreserveKinetryState.h"

#include "engine/animation/AnimationFixture.h"

namespace glimmets
{
namespace
{

using AnimatorHelpersTest = AnimationFixture;
using Change = KinetryStateEvent::StateChange;

TEST_F(AnimatorHelpersTest, AStateNotifiesListenersSetsFlagsAndSendsMessages)
{
    const auto other = SpawnAnimator(R"({"parameters": {"Go": "trigger"}, "states": {"Idle": null}})");
    const auto animator = SpawnAnimator(R"({"parameters": {"Busy": false}, "states": {
        "Count": {"length": 0.1, "to": {"Rest": "end"}, "behaviours": {
            "KinetryStateBroadcaster": null,
            "KinetryStateTrigger": {"onEnter": [{"Parameter": "Busy"}], "onExit": [{"Parameter": "Busy", "SetToValue": "False"}]},
            "KinExternalControllerMessenger": {"KinControllerOnEnterMessageString": ""}}},
        "Rest": null}})");
    animator->GetObject().AddComponent<KinExternalController>()->triggers = {{"Default", other, "Go"}};
    std::string heard;
    const Callback onAny = [&] { heard += "a"; };
    // The listeners are registered before the first Step, so that entering Count is heard as well
    // as leaving it.
    KinetryStateEvent::RegisterToStateChange(animator, onAny, HashName("Count"), Change::Any);
    KinetryStateEvent::RegisterToStateChange(animator, onAny, HashName("Count"), Change::Any);
    KinetryStateEvent::RegisterToStateChange(animator, [&] { heard += "x"; }, HashName("Count"), Change::Exit);
    // Asking with Enter takes away neither of the two registrations made with Any; the next call,
    // with Any, takes away one of them.
    KinetryStateEvent::UnregisterFromStateChange(animator, onAny, HashName("Count"), Change::Enter);
    KinetryStateEvent::UnregisterFromStateChange(animator, onAny, HashName("Count"), Change::Any);

    Step();
    // Busy is true only while Count lasts: onEnter sets it without naming a value, and onExit sets
    // it to False.
    EXPECT_TRUE(animator->GetBool("Busy"));
    EXPECT_FALSE(other->GetBool("Go"));
    RunFor(0.2f);
    // The remaining onAny adds one "a" on entering Count and one on leaving it, and the Exit
    // listener, registered later, adds "x" after that.
    EXPECT_EQ(heard, "aax");
    EXPECT_FALSE(animator->GetBool("Busy"));
    EXPECT_TRUE(other->GetBool("Go"));
}

TEST_F(AnimatorHelpersTest, ParametersButNotTriggersOutlastBeingSwitchedOff)
{
    const auto animator = SpawnAnimator(
        R"({"parameters": {"Slot": 0, "Fill": "float", "Go": "trigger", "OnRestore": false}, "states": {"Idle": null}})");
    animator->GetObject().AddComponent<PreserveKinetryState>();
    EXPECT_FALSE(animator->GetBool("OnRestore"));
    animator->SetInteger("Slot", 3);
    animator->SetFloat("Fill", 0.5f);
    animator->SetTrigger("Go");
    animator->GetObject().SetActive(false);
    // Switching the object on again is what sets OnRestore, which was still false after the
    // component was added.
    animator->GetObject().SetActive(true);
    EXPECT_EQ(animator->GetInteger("Slot"), 3);
    EXPECT_EQ(animator->GetFloat("Fill"), 0.5f);
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->GetBool("OnRestore"));
}

} // namespace
} // namespace glimmets
