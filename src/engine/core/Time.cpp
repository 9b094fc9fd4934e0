/*
 * Keeps the clocks that the frame loop advances. BeginFrame adds the elapsed time to the scaled
 * and unscaled totals and to a debt, which NextFixedStep pays off one step at a time until it
 * answers false. The frame state has no lock and belongs to the loop's thread; the values behind
 * Realtime are atomic.
 */
#include "engine/core/Time.h"

namespace engine::Time
{
namespace
{

struct FrameClock
{
    double now = 0;
    double unscaledNow = 0;
    double owedToFixedSteps = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

FrameClock frameClock;
std::atomic<double> realtimeOffset = 0;
std::atomic<bool> followsRealTime = false;

double MachineSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

float DeltaTime()
{
    return frameClock.inFixedStep ? fixedDeltaTime : frameClock.delta;
}

float UnscaledDeltaTime()
{
    return frameClock.unscaledDelta;
}

float Now()
{
    return static_cast<float>(frameClock.now);
}

double PreciseNow()
{
    return frameClock.now;
}

float UnscaledNow()
{
    return static_cast<float>(frameClock.unscaledNow);
}

double PreciseUnscaledNow()
{
    return frameClock.unscaledNow;
}

double Realtime()
{
    return realtimeOffset + (followsRealTime ? MachineSeconds() : 0);
}

int FrameCount()
{
    return frameClock.frame;
}

float TimeScale()
{
    return frameClock.scale;
}

void SetTimeScale(float scale)
{
    // A negative scale becomes zero, so scaled time can stop but not run backwards.
    frameClock.scale = std::max(scale, 0.0f);
}

void FollowRealTime(bool follow)
{
    const double current = Realtime();
    followsRealTime = follow;
    // The new offset lets Realtime go on from the same value. At 12 seconds with the machine at
    // 500, following sets it to -488.
    realtimeOffset = current - (follow ? MachineSeconds() : 0);
}

void SkipRealtime(double seconds)
{
    realtimeOffset += seconds;
}

void BeginFrame(float elapsed)
{
    ++frameClock.frame;
    frameClock.unscaledDelta = elapsed;
    frameClock.unscaledNow += elapsed;
    // The limit applies before the scale. At scale 1 a frame of one second adds a third of a
    // second, which is 16 fixed steps and a rest that is carried over.
    frameClock.delta = std::min(elapsed, maximumDeltaTime) * frameClock.scale;
    frameClock.now += frameClock.delta;
    frameClock.owedToFixedSteps += frameClock.delta;
    // When following the machine, Realtime has already moved, and adding the frame would count it
    // twice.
    if (!followsRealTime)
        SkipRealtime(elapsed);
}

bool NextFixedStep()
{
    // The call that answers false also ends the fixed step, so DeltaTime gives the frame's length
    // again. At scale 0 no step is due, whatever is still owed.
    frameClock.inFixedStep = frameClock.scale > 0 && frameClock.owedToFixedSteps >= fixedDeltaTime;
    if (frameClock.inFixedStep)
        frameClock.owedToFixedSteps -= fixedDeltaTime;
    return frameClock.inFixedStep;
}

void Reset()
{
    frameClock = {};
    followsRealTime = false;
    realtimeOffset = 0;
}

} // namespace engine::Time
