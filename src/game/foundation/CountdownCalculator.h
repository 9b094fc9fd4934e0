// Estimates when a job will end from how far it has come since the calculator was made.
#pragma once

#include "engine/core/Clock.h"
#include "game/Prelude.h"

namespace glimmets
{
struct CountdownCalculator
{
    /// Takes a fraction of 1. Without progress, the estimates are the largest values there are.
    void UpdateCompletionPercentage(double fraction)
    {
        percentComplete = fraction;
        if (!(fraction > 0))
        {
            expected = DateTime::MaxValue();
            remaining = elapsed = TimeSpan::MaxValue();
            return;
        }
        elapsed = Clock::Now() - start;
        const double totalSeconds = elapsed.TotalSeconds() / fraction;
        expected = start.AddSeconds(totalSeconds);
        remaining = TimeSpan::FromSeconds(totalSeconds * (1 - fraction));
    }

    DateTime start = Clock::Now();
    DateTime expected;
    TimeSpan remaining;
    TimeSpan elapsed;
    double percentComplete = 0;
};
} // namespace glimmets
