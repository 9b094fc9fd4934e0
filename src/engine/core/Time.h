// Frame time, in seconds. The frame loop advances it; for the date, see Clock.
#pragma once

namespace engine::Time
{

inline constexpr float fixedDeltaTime = 0.02f;
inline constexpr float maximumDeltaTime = 1.0f / 3.0f;

// Scaled length of this frame; inside a fixed step, the fixed step.
float DeltaTime();
float UnscaledDeltaTime();
inline float FixedDeltaTime()
{
    return fixedDeltaTime;
}

// Scaled time since the start, as of this frame's beginning.
float Now();
double PreciseNow();
float UnscaledNow();
double PreciseUnscaledNow();

// Unscaled time that also moves within a frame when the game runs in real time. Any thread.
double Realtime();

int FrameCount();
float TimeScale();
void SetTimeScale(float scale);

// By default the clock is stepped by hand; the real-time loop makes Realtime follow the machine.
void FollowRealTime(bool follow);
// Moves Realtime on without a frame, as slow work or a sleeping machine would.
void SkipRealtime(double seconds);

// For the frame loop.
void BeginFrame(float elapsed);
// Enters the next fixed step, or answers false when none is due.
bool NextFixedStep();
void Reset();

} // namespace engine::Time
