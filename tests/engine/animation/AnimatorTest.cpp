/*
 * Runs a controller written as JSON through its states by setting parameters and stepping frames.
 * Behaviours attached to some states write each entry and exit to a shared journal, so a test can
 * compare the whole path as one string, while parameters, scale and current state show the rest.
 */
#include "AnimationFixture.h"

#include "engine/core/Time.h"

namespace engine
{
namespace
{

// Holds "+tag" for an entry and "-tag" for an exit. It is global because the behaviours are made
// from the controller's text and the tests hold no handle to them.
std::string journal;

class JournalBehaviour : public StateBehaviour
{
public:
    static void Describe(Type<JournalBehaviour>& type)
    {
        type.Field("tag", &JournalBehaviour::tag);
        type.Field("hides", &JournalBehaviour::hides);
    }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override
    {
        journal += "+" + tag;
        if (hides)
            animator.GetObject().SetActive(false);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { journal += "-" + tag; }

private:
    std::string tag;
    bool hides = false;
};
REGISTER_TYPE(JournalBehaviour);

class AnimatorTest : public AnimationFixture
{
protected:
    // This body runs after the animator member has been made, yet the journals still begin with
    // "+s": the start state is entered later, not on spawning.
    AnimatorTest() { journal.clear(); }

    Handle<Animator> animator = SpawnAnimator(R"({
        "parameters": {"Open": false, "Hit": "trigger", "Slot": 1, "Done": false},
        "states": {
            "Shut": {"behaviours": {"JournalBehaviour": {"tag": "s"}}, "to": {"Opening": "Open & Slot > 1"}},
            "Opening": {"clip": {"length": 0.1, "self": {"scale": [2, 3]}}, "to": {"Wide": "end"}},
            "Wide": {"set": {"Done": true}, "behaviours": {"JournalBehaviour": {"tag": "w"}}, "to": {"Gone": "Hit"}},
            "Gone": {"behaviours": {"JournalBehaviour": {"tag": "g", "hides": true}}}},
        "layers": {"Other": {"states": {"Calm": null, "Third": null}, "any": {"Third": "Slot == 3"}}}})");
};

TEST_F(AnimatorTest, FollowsConditionsAndClipEndsWhileTheGameIsPaused)
{
    Time::SetTimeScale(0);
    animator->SetBool("Open", true);
    // Shut needs both conditions, and Slot is still 1, so nothing may move yet.
    Step(2);
    EXPECT_TRUE(animator->CurrentState().IsName("Shut"));
    animator->SetInteger("Slot", 3);
    Step(4);
    // One frame takes the transition and three play 0.05 of the clip's 0.1 seconds, halfway from 2
    // to 3, although the time scale is zero.
    EXPECT_NEAR(animator->GetTransform().LocalScale().x, 2.5f, 1e-3);
    EXPECT_TRUE(animator->CurrentState(1).IsName("Third"));
    Step(5);
    EXPECT_TRUE(animator->GetBool("Done"));
    EXPECT_EQ(animator->GetTransform().LocalScale(), Vector3::one);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndAStateMayDeactivateTheObject)
{
    // The trigger is set in Shut, where no transition asks for it, and must last until Wide uses
    // it. Opening has no behaviour and so leaves no mark in the journal.
    animator->SetTrigger("Hit");
    animator->SetBool("Open", true);
    animator->SetInteger("Slot", 2);
    RunFor(0.3f);
    EXPECT_EQ(journal, "+s-s+w-w+g-g");
    EXPECT_FALSE(animator->IsInitialized());
    // Deactivation ends the last state and puts the parameters back to the values in the
    // controller's text.
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetInteger("Slot"), 1);
}

TEST_F(AnimatorTest, EveryEnterHasOneExit)
{
    SceneObject& object = animator->GetObject();
    object.SetActive(false);
    object.SetActive(true);
    Step();
    object.SetActive(false);
    object.SetActive(true);
    Step();
    Destroy(object);
    Step(2);
    // The first toggle comes before any step and leaves no trace; the second toggle and the
    // destruction each close an entry.
    EXPECT_EQ(journal, "+s-s+s-s");
}

TEST_F(AnimatorTest, UnknownNamesAreRefused)
{
    // In turn: an unknown target state, an unknown parameter, an unknown key, and a controller
    // without states.
    for (const char* json : {R"({"states": {"A": {"to": {"B": "end"}}}})",
                             R"({"states": {"A": {"to": {"A": "Flag"}}}})", R"({"states": {"A": {"clips": 1}}})", "{}"})
        EXPECT_THROW(Make<AnimatorController>(json), FormatError) << json;
}

} // namespace
} // namespace engine
