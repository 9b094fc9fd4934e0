/*
 * Feeds hand-placed finger positions to a drag aim and checks the rotation, the share of power and
 * the pause at the screen edges. Positions are normalized by the screen width, so y runs up to
 * height divided by width rather than to 1.
 */
#include "game/aiming/launch/DragAim.h"
#include "engine/render/Screen.h"
#include "support/GameTest.h"

namespace glimmets
{

namespace
{

using DragAimTest = GameTest;

TEST_F(DragAimTest, ThePivotAimsAwayFromTheFingerOncePulledFarEnough)
{
    DragAim aim;
    aim.SetPivot({0.5f, 0.5f});
    EXPECT_FALSE(aim.AimPivot({0.5f, 0.48f}));
    // The finger is 0.2 left of the pivot, so the pull is 0.2 long and the shot points right, at
    // 90 degrees. The 0.02 pull before it was too short to aim.
    EXPECT_NEAR(*aim.AimPivot({0.3f, 0.5f}), 0.2f, 1e-5f);
    EXPECT_NEAR(aim.AimRotation(), 90, 0.01f);
    EXPECT_GT(DragAim::PowerShare(0.04f, false), 0);
    EXPECT_EQ(DragAim::PowerShare(0.04f, true), 0);
    EXPECT_FLOAT_EQ(DragAim::PowerShare(0.5f, false), 1);
}

TEST_F(DragAimTest, AnAnchoredAimTurnsByABoundedAngleAndCancelsOutsideItsCone)
{
    DragAim aim;
    aim.SetPivot({0.5f, 0.5f});
    ASSERT_TRUE(aim.AimAnchored({0.5f, 0.4f}));
    EXPECT_NEAR(aim.AimRotation(), 0, 0.01f);
    aim.AimAnchored({0.45f, 0.3f});
    EXPECT_NEAR(aim.AimRotation(), 10, 0.01f);
    aim.AimAnchored({0.9f, 0.1f});
    EXPECT_NEAR(aim.AimRotation(), -45, 0.01f);
    EXPECT_FALSE(aim.AimAnchored({0.8f, 0.52f}));
    EXPECT_TRUE(aim.AnchorIsActive());
}

TEST_F(DragAimTest, TheEdgesOfTheScreenAndALiftedFingerPause)
{
    const float top = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    EXPECT_FALSE(DragAim::IsNormalizedInputOnScreenEdge(0.5f, 0.98f * top));
    // NaN fails ordered comparisons, so a plain "below the low edge or above the high edge" test
    // would miss it.
    for (const Vector2 place : {Vector2{0.001f, 1}, {0.999f, 1}, {0.5f, 0.02f * top}, {0.5f, top}, {NAN, NAN}})
        EXPECT_TRUE(DragAim::IsNormalizedInputOnScreenEdge(place.x, place.y)) << place.x << ", " << place.y;
}

} // namespace

} // namespace glimmets
