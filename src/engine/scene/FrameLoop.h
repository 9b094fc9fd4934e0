// One frame: input; fixed steps; start hooks; updates; delayed calls and routines; animation; after-update hooks;
// layout; drawing; after-draw hooks; deferred destruction and scene changes.
#pragma once

namespace engine
{

enum class FramePhase
{
    Input,
    // Inside each fixed step, after the FixedUpdate hooks.
    Simulation,
    Animation,
    // After the LateUpdate hooks, whether or not the frame is drawn.
    Layout,
    // Only while drawing is on.
    Draw,
    EndOfFrame,
};

// Declared at namespace scope, it gives an engine system its turn in every frame. Within a phase, lower orders go
// first.
class FrameSystem
{
public:
    FrameSystem(FramePhase phase, void (*run)(), int order = 0);
};

namespace FrameLoop
{

inline constexpr float frameTime = 1.0f / 60;

// Runs one frame of that length.
void Step(float elapsed = frameTime);
// How long the last Step took on the machine's clock, scene changes and end-of-frame work included.
double LastStepSeconds();
// Runs frames, 60 a second on a steady beat, until a quit is requested; then tells the components.
void RunInRealTime();

// Off by default.
void SetDrawing(bool drawing);

void RequestQuit();
bool QuitRequested();
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
// The quit hooks, then the work that they posted.
void NotifyQuit();

// Back to a fresh start: no objects, no pending work, no RunState, time 0. Not from inside a frame.
void Reset();

} // namespace FrameLoop
} // namespace engine
