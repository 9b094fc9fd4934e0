/*
 * Plays the tutorial's scenes with menus and a player in place: the conversation that gives a
 * token, the first coin's delayed prompt and the mentor's animated figure. Time moves only where a
 * test calls RunFor, so what is checked depends on how long was run before it.
 */
#include "engine/animation/Animation.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/ui/mentor/MentorUIAnimator.h"
#include "game/ui/tutorial/SceneConversation.h"
#include "game/ui/tutorial/SceneFirstCoin.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

constexpr const char* idleClip = "Animations/Glimmet/GlimmetMenuIdle";

using TutorialScenesTest = WithMenus<PlayerTest>;

TEST_F(TutorialScenesTest, LeavingTheConversationGivesItsTokenOnlyOnce)
{
    // The second visit finds the token already given, so the amount stays at 1 instead of reaching
    // 2.
    for (int visit = 0; visit < 2; ++visit)
    {
        const Handle<SceneConversation> conversation = Spawn<SceneConversation>();
        RunFor(0.1f);
        EventManager::NotifyEvent(SceneConversation::FinishEvent);
        RunFor(0.1f);
        // The handle turns empty because the scene removes itself after the finish event.
        EXPECT_FALSE(conversation);
        EXPECT_EQ(Me().GetInventoryAmount("INVENTORY.RED"), 1);
    }
    // It was saved when it was given.
    ASSERT_TRUE(AwaitIdle());
    StartAgain();
    EXPECT_EQ(Me().GetInventoryAmount("INVENTORY.RED"), 1);
}

TEST_F(TutorialScenesTest, TheFirstCoinPromptWaitsTwoSeconds)
{
    const Handle<SceneObject> screen = Instantiate(Resources::Load<SceneObject>("UI/Tutorial/FirstCoin"));
    const auto label = [&](std::string_view name) { return screen->FindDescendant(name)->GetComponent<Label>(); };
    EXPECT_EQ(label("Title")->Text(), "Your first coin!");
    EXPECT_EQ(label("Continue")->Text(), "Tap to continue");
    EXPECT_FALSE(label("Continue")->GetObject().ActiveInHierarchy());
    // Stops a tenth of a second short of the delay, and the next run ends a tenth past it, so a
    // frame's rounding can't decide the outcome.
    RunFor(SceneFirstCoin::promptDelay - 0.1f);
    EXPECT_FALSE(label("Continue")->GetObject().ActiveInHierarchy());
    RunFor(0.2f);
    EXPECT_TRUE(label("Continue")->GetObject().ActiveInHierarchy());
    Destroy(screen);
}

TEST_F(TutorialScenesTest, AMentorLoadsOnItsFirstClipAndGoesBackToThePool)
{
    const Handle<SceneObject> lesson = Instantiate(Resources::Load<SceneObject>("UI/Tutorial/Welcome"));
    RunFor(0.1f);
    const Handle<MentorUIAnimator> mentor = lesson->GetComponentInChildren<MentorUIAnimator>();
    const Handle<Animation> animation = mentor->GetComponentInChildren<Animation>();
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->IsPlaying(idleClip));
    // Kept to show that playing a clip that is already there adds no second state for it.
    const size_t clips = animation->States().size();
    mentor->Play(idleClip);
    EXPECT_EQ(animation->States().size(), clips);

    // The figure must leave the mentor at Shutdown, before the lesson that holds it is destroyed.
    mentor->Shutdown();
    EXPECT_FALSE(mentor->GetComponentInChildren<Animation>());
    Destroy(lesson);
}

TEST_F(TutorialScenesTest, AMentorWithoutClipsPlaysNothing)
{
    const Handle<MentorUIAnimator> mentor = Spawn<MentorUIAnimator>();
    // Points the mentor at a prefab that TryLoad turns down. Play and Shutdown must then cope with
    // having no figure.
    FindField(*mentor, "mentorPrefabPath")->Set(mentor.Get(), std::string("UI/Tutorial/FirstCoin"));
    EXPECT_FALSE(mentor->TryLoad());
    mentor->Play("NoSuchClip");
    mentor->Shutdown();
}

} // namespace

} // namespace glimmets
