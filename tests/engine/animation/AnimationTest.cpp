/*
 * Plays clips written as JSON on a spawned player, steps frames and checks what the clips did. A
 * listener on the player's own object joins the text of the events into one string, which shows
 * their order and number, and a child called Body takes the tracks that move, scale or hide
 * something. Clip text reaches both by name: an event calls a described method, a track drives a
 * child or a described field.
 */
#include "AnimationFixture.h"

#include "engine/core/Time.h"

namespace engine
{
namespace
{

class ClipListener : public Component
{
public:
    static void Describe(Type<ClipListener>& type)
    {
        type.Field("glow", &ClipListener::glow);
        type.Method("Note", &ClipListener::Note);
    }

    // The text is added before the callback runs, so a handler that counts by the length of what
    // was heard includes the current event.
    void Note(const std::string& text)
    {
        heard += text;
        onNote();
    }

    std::string heard;
    Color glow;
    Callback onNote;
};

class AnimationTest : public AnimationFixture
{
protected:
    AnimationState& Add(const std::string& name, std::string_view json)
    {
        return player->AddClip(Make<AnimationClip>(json, name), name);
    }

    // Event keys are fractions of the length: in 0.1 seconds, b is due at 0.05 and c at the end.
    static constexpr auto attack = R"({"length": 0.1, "events": {"0": "Note a", "0.5": "Note b", "1": "Note c"}})";

    Handle<Animation> player = Spawn<Animation>();
    Handle<ClipListener> listener = player->GetObject().AddComponent<ClipListener>();
    Transform& body = SceneObject::Create("Body", player->GetTransform())->GetTransform();
};

TEST_F(AnimationTest, EventsComeOncePerPassAtAnyFrameLength)
{
    AnimationState& state = Add("attack", attack);
    for (const float frame : {0.001f, 1 / 60.0f, 0.05f, 0.1f, 0.31f})
        for (const WrapMode mode : {WrapMode::Once, WrapMode::ClampForever, WrapMode::Loop})
        {
            listener->heard.clear();
            state.wrapMode = mode;
            player->Stop();
            player->Play("attack");
            while (player->IsPlaying() && state.Time() < 0.301f)
                FrameLoop::Step(frame);
            // The loop ends past 0.3 seconds: three passes and the a of a fourth. Steps of 0.05
            // overshoot to about 0.35, where another b is due, so only the first ten letters are
            // compared.
            if (mode == WrapMode::Loop)
                EXPECT_EQ(listener->heard.substr(0, 10), "abcabcabca") << frame;
            else
                EXPECT_EQ(listener->heard, "abc") << frame;
        }
}

TEST_F(AnimationTest, EventsComeOnAHiddenModelAndNotAgainWhilePaused)
{
    Add("attack", attack);
    player->Play("attack");
    Time::SetTimeScale(0);
    // The a is due at time zero, and frames in which no time passes must not bring it again.
    Step(3);
    EXPECT_EQ(listener->heard, "a");
    Time::SetTimeScale(1);
    player->GetObject().SetActive(false);
    RunFor(0.2f);
    EXPECT_EQ(listener->heard, "abc");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, AClipAskedForAgainWhileItFadesOutStartsOver)
{
    Add("attack", attack);
    Add("idle", R"({"wrap": "Loop"})");
    player->Play("attack");
    Step(4);
    player->CrossFade("idle", 0.1f);
    EXPECT_TRUE(player->IsPlaying("attack") && player->IsPlaying("idle"));
    // Four frames of 1/60 second have brought a and b. The restart gives all three letters again,
    // and the c of the first pass never comes.
    player->CrossFade("attack", 0.05f);
    RunFor(0.2f);
    EXPECT_EQ(listener->heard, "ababc");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, AHandlerMayReplayOrDestroyThePlayer)
{
    Add("once", R"({"length": 0.05, "events": {"1": "Note x"}})");
    // The first two calls replay the clip from inside its own event and the third destroys the
    // object, all while the player is still delivering that event.
    listener->onNote = [&] {
        if (listener->heard.size() < 3)
            player->Play("once");
        else
            DestroyImmediate(player->GetObject());
    };
    player->Play("once");
    EXPECT_TRUE(RunUntil([&] { return !player; }, 1));
}

TEST_F(AnimationTest, AddedEventsBelongToOnePlayerAndSeekingSkipsEarlierOnes)
{
    AnimationState& state = Add("attack", attack);
    const auto other = Spawn<Animation>();
    other->GetObject().AddComponent<ClipListener>();
    other->AddClip(state.Clip(), "attack");
    // This time is in seconds, so the event falls at the clip's end, after c. It belongs to the
    // state: on the shared clip, the other player would run it too and add a second mark.
    state.AddEvent({0.1f, "", {}, [&] { listener->heard += "!"; }});
    other->Play("attack");
    player->Play("attack");
    // The seek passes a but lands exactly on b, which still comes.
    state.SetTime(0.05f);
    RunFor(0.2f);
    EXPECT_EQ(listener->heard, "bc!");
}

TEST_F(AnimationTest, AFinishedClipHoldsItsPoseAndTheQueueGoesOn)
{
    Add("first", R"({"length": 0.1, "Body": {"position": [0, [1, 2, 3]], "active": [true, false]},
                     "self": {"glow": ["#000000", "#FF0000"]}, "Missing": {"scale": 2}})");
    Add("second", R"({"length": 0.1, "events": {"0": "Note 2nd"}})");
    player->Play("first");
    player->PlayQueued("second");
    RunFor(0.3f);
    EXPECT_EQ(body.LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(body.GetObject().ActiveSelf());
    EXPECT_EQ(listener->glow, Color::red);
    EXPECT_EQ(listener->heard, "2nd");
}

TEST_F(AnimationTest, RelativeTracksMixAroundTheRestingPlacementAndReturnToIt)
{
    body.SetLocalPosition({5, 1, 0});
    body.SetLocalEulerAngles({0, 90, 0});
    Add("up", R"({"wrap": "Loop", "Body": {"move.y": 4, "squash": 4, "turn.x": 120}})");
    Add("still", R"({"wrap": "Loop"})");
    player->Play("up");
    Step();
    // Squashing keeps the volume: 4 along y leaves 1 / sqrt(4) = 0.5 on the other two axes.
    EXPECT_EQ(body.LocalScale(), (Vector3{0.5f, 4, 0.5f}));
    EXPECT_EQ(body.LocalRotation(), Quaternion::Euler(120, 90, 0));

    player->CrossFade("still", 0.2f);
    FrameLoop::Step(0.1f);
    // Halfway through the fade the offset counts half: the resting 1 plus 4 * 0.5.
    EXPECT_NEAR(body.LocalPosition().y, 3, 1e-4);
    // This writes back a y of 3 that still holds the clip's offset. The new x must stay, while y
    // must return to 1.
    body.SetLocalPosition(body.LocalPosition().WithX(7));
    RunFor(0.2f);
    EXPECT_EQ(body.LocalPosition(), (Vector3{7, 1, 0}));
    EXPECT_EQ(body.LocalScale(), Vector3::one);
    EXPECT_EQ(body.LocalRotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(AnimationTest, MalformedClipsAreRefused)
{
    // In turn: an unknown key, an unknown easing, an event past the end, and keys with different
    // numbers of components.
    for (const char* json : {R"({"lenght": 1})", R"({"self": {"move": {"0 wobbly": 1}}})",
                             R"({"events": {"1.5": "Note"}})", R"({"self": {"move": [[1, 2], [1, 2, 3]]}})"})
        EXPECT_THROW(Make<AnimationClip>(json), FormatError) << json;
}

} // namespace
} // namespace engine
