/*
 * Posts raw touches, text and keys to Input and checks what each following frame reports. Posted
 * events are queued, and Step runs the frame that makes them visible, so several events posted
 * together may be spread over several frames.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine
{

using InputTest = EngineTest;

TEST_F(InputTest, ADragPostedAtOnceShowsEveryPhaseInAFrameOfItsOwn)
{
    Input::PostPress({10, 10});
    Input::PostMove({20, 10});
    Input::PostRelease({30, 10});

    using enum TouchPhase;
    // The move and the release are merged into the Moved frame, which therefore shows x = 30 and
    // never 20; Ended then repeats that position.
    for (const auto& [phase, x] : {std::pair{Began, 10}, {Moved, 30}, {Ended, 30}})
    {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position.x, x);
    }
    Step();
    EXPECT_THROW(Input::GetTouch(0), OutOfRangeError);
}

TEST_F(InputTest, BackspaceGoesBackOnlyOutsideATextField)
{
    Input::PostKey(Key::Backspace);
    Step();
    EXPECT_TRUE(Input::BackPressed());

    Input::SetTextEntry(true);
    Input::PostText("ab");
    // The key was posted after the text, so it is held back for one frame; reported together, the
    // order of typing and deleting would be lost.
    Input::PostKey(Key::Backspace);
    Step();
    EXPECT_EQ(Input::TypedText(), "ab");
    EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
    Step();
    EXPECT_TRUE(Input::KeyPressed(Key::Backspace));
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(InputTest, TheBackKeyGoesOnlyToItsLatestHolder)
{
    // Holders are told apart by address alone, so the equal values of these two do not matter.
    const int sheet = 0, alert = 0;
    Input::HoldBack(&sheet);
    Input::HoldBack(&alert);
    Input::PostKey(Key::Escape);
    Step();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(Input::BackPressed(&sheet));
    EXPECT_TRUE(Input::BackPressed(&alert));

    // No Step follows: the press of the current frame passes to the next holder as soon as the
    // latest one lets go, and to callers without a holder once none is left.
    Input::ReleaseBack(&alert);
    EXPECT_TRUE(Input::BackPressed(&sheet));
    Input::ReleaseBack(&sheet);
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_FALSE(Input::BackPressed(&sheet));
}

} // namespace engine
