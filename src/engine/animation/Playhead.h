#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine
{

// A position in a clip that knows which events it has passed: each comes due exactly once per pass, however long
// the steps are and also at the clip's very start and end.
class Playhead
{
public:
    // Seconds since the clip's start, not wrapped.
    float Time() const { return static_cast<float>(time); }
    // Jumps without passing the events on the way; one that lies exactly at `seconds` is still to come.
    void Seek(float seconds);

    // Moves by `seconds`, which may be negative, and appends the events passed to `due` in order. Returns whether a
    // clip that plays once has reached its end.
    bool Advance(float seconds, float length, WrapMode mode, std::span<const ClipEvent> events,
                 std::vector<ClipEvent>& due);

private:
    double time = 0;
    bool justPlaced = true;
};

} // namespace engine
