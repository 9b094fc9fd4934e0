/*
 * Keeps the routines and delayed calls of components and runs those that are due. Stopping or
 * cancelling only marks an entry; it is removed later, in Sweep for routines and at the end of
 * RunDueCalls for calls. This lets routines and callbacks start, stop or cancel others while the
 * lists are being walked.
 */
#include "engine/scene/TimedWork.h"

#include "engine/core/Time.h"

namespace engine
{

RunningRoutine TimedWork::Start(Component& owner, Routine routine)
{
    const auto started = std::make_shared<StartedRoutine>();
    started->owner = owner;
    started->routine = std::move(routine);
    routines.push_back(started);
    // The first step runs before the caller gets its result. The routine is listed by then, so
    // StopRoutines can reach it even from inside that step.
    Step(*started);
    return RunningRoutine({started, &started->running});
}

void TimedWork::Step(StartedRoutine& started)
{
    started.lastFrame = Time::FrameCount();
    // Stays false when the step throws, so a failed routine ends like a finished one.
    bool more = false;
    Guarded([&] { more = started.routine.Step(); });
    if (!more)
        started.running = false;
}

void TimedWork::StopRoutines(const Component& owner)
{
    for (const auto& started : routines)
        if (started->owner == &owner)
            started->running = false;
}

void TimedWork::StepRoutines(Wait::Phase phase)
{
    // With the count taken first, routines started during this walk are left for a later one.
    // Indexing also survives the list growing.
    for (size_t i = 0, count = routines.size(); i < count; ++i)
    {
        StartedRoutine& started = *routines[i];
        // Start may have stepped it earlier in this frame, and Update must not step it a second
        // time.
        const bool steppedThisFrame = phase == Wait::Phase::Update && started.lastFrame == Time::FrameCount();
        if (started.running && !steppedThisFrame && started.routine.WaitingPhase() == phase)
            Step(started);
    }
}

namespace
{
double NowOn(bool realTime)
{
    return realTime ? Time::Realtime() : Time::PreciseNow();
}
} // namespace

void TimedWork::Schedule(Component& owner, std::string name, float delay, float interval, Callback callback,
                         bool realTime)
{
    // Makes calls due slightly early, so that rounding does not cost them a frame. A delay of 0 is
    // due even if the clock has not moved.
    constexpr double tolerance = 1e-6;
    calls.push_back(
        {owner, std::move(name), NowOn(realTime) + delay - tolerance, interval, std::move(callback), realTime});
}

bool TimedWork::IsScheduled(const Component& owner, std::string_view name) const
{
    return std::any_of(calls.begin(), calls.end(),
                       [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; });
}

void TimedWork::Cancel(const Component& owner, std::optional<std::string_view> name)
{
    // The entries stay in place because RunDueCalls may be holding indices into the list.
    for (DelayedCall& call : calls)
        if (call.owner == &owner && (!name || call.name == *name))
            call.owner = nullptr;
}

void TimedWork::RunDueCalls()
{
    // The two clocks run apart, so calls are ordered by how long they have been due: the longest first.
    const auto lateness = [this](size_t i) { return NowOn(calls[i].realTime) - calls[i].due; };
    std::vector<size_t> due;
    for (size_t i = 0; i < calls.size(); ++i)
        if (lateness(i) >= 0)
            due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) { return lateness(a) > lateness(b); });

    for (const size_t index : due)
    {
        DelayedCall& call = calls[index];
        if (!call.owner)
            continue;
        // Settled before the callback runs, so inside it a one-time call no longer counts as
        // scheduled. A repeating call advances from its due time, not from now: due at 1.0 with an
        // interval of 0.5, it is next due at 1.5 however late it ran.
        if (call.interval > 0)
            call.due += call.interval;
        else
            call.owner = nullptr;
        // Runs a copy, since the callback may schedule more calls and so move the entries in
        // memory.
        Guarded(Callback(call.callback));
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void TimedWork::Sweep()
{
    // Freeing a routine runs destructors that may start others, so the list is settled first.
    std::vector<Routine> ended;
    std::erase_if(routines, [&](const auto& started) {
        if (!started->running)
            ended.push_back(std::move(started->routine));
        return !started->running;
    });
}

} // namespace engine
