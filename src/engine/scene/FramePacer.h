// Keeps the real-time loop on a steady beat. Each frame is due one period after the one before it was due, not one
// period after it began, so that a late wake-up or a slow frame is made up by the next one instead of lost. A loop
// that falls more than a frame behind starts a fresh beat rather than rushing through the frames it missed.
#pragma once

namespace engine
{

class FramePacer
{
public:
    // The first frame begins at `start`.
    FramePacer(double period, double start) : period(period), due(start) {}

    // When the next frame should begin, told the time now that this one's work is done.
    double NextDue(double now);

private:
    double period;
    double due;
};

} // namespace engine
