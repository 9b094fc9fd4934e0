#include <gtest/gtest.h>

// Replays depend on every product being rounded before it is added.
TEST(Build, DoesNotFuseMultiplyAndAdd)
{
    volatile float a = 1.0f + 0x1p-12f;
    volatile float c = -(1.0f + 0x1p-11f);
    EXPECT_EQ(a * a + c, 0.0f);
}
