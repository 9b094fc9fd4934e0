/*
 * Runs the pacer on a simulated clock, so nothing sleeps, and compares the frame starts with lists
 * worked out by hand.
 */
#include "engine/scene/FramePacer.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

constexpr double period = 10;

// When each frame begins, on a clock where frame i works for works[i] and every sleep wakes `oversleep` late.
std::vector<double> FrameStarts(const std::vector<double>& works, double oversleep)
{
    FramePacer pacer(period, 0);
    std::vector<double> starts{0};
    for (const double work : works)
    {
        const double now = starts.back() + work;
        const double due = pacer.NextDue(now);
        // A due time that is not after now means no sleep, hence no oversleep. In the first case
        // work ends at 4, the frame is due at 10 and starts at 11; the next is due at 20, not 21,
        // and starts at 21.
        starts.push_back(due > now ? due + oversleep : now);
    }
    return starts;
}

struct Pacing
{
    const char* story;
    std::vector<double> works;
    double oversleep;
    std::vector<double> starts;
};

TEST(FramePacerTest, FramesKeepTheirBeatThroughLateWakeUpsAndSlowFramesButNotThroughLongStalls)
{
    const std::vector<Pacing> cases{
        {"late wake-ups are not added up", {4, 4, 4, 4}, 1, {0, 11, 21, 31, 41}},
        {"a slow frame is made up by the next", {13, 4, 4}, 0, {0, 13, 20, 30}},
        {"a frame late by a whole period still keeps the beat", {20, 4, 4}, 0, {0, 20, 24, 30}},
        {"a long stall starts a fresh beat instead of a burst", {35, 4, 4}, 0, {0, 35, 45, 55}},
    };
    for (const Pacing& pacing : cases)
        EXPECT_EQ(FrameStarts(pacing.works, pacing.oversleep), pacing.starts) << pacing.story;
}

} // namespace
} // namespace engine
