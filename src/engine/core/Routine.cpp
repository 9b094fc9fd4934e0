/*
 * Builds the waits that routines await and steps the coroutines themselves. Awaiting leaves a
 * pointer to the wait or child in the promise; Advance checks these before it resumes anything.
 * Exceptions rest in the promise until Step, or the awaiting parent, calls RethrowError.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine
{
namespace
{
// Frame lengths are floats, so sixty sixtieths can fall a hair short of a second.
constexpr double timeTolerance = 1e-6;
} // namespace

Wait NextFrame()
{
    return {};
}

Wait NextFixedStep()
{
    return {.phase = Wait::Phase::FixedStep};
}

Wait EndOfFrame()
{
    return {.phase = Wait::Phase::EndOfFrame};
}

Wait Seconds(float seconds)
{
    // The end is fixed when Seconds is called, not when the wait is first checked.
    return {[end = Time::PreciseNow() + seconds - timeTolerance] { return Time::PreciseNow() >= end; }};
}

Wait RealSeconds(float seconds)
{
    return {[end = Time::Realtime() + seconds - timeTolerance] { return Time::Realtime() >= end; }};
}

Wait Until(std::function<bool()> condition)
{
    return {.isOver = std::move(condition), .alwaysSuspends = false};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The previous coroutine ends up in taken and is destroyed with it. Assigning a routine to
    // itself leaves it unchanged.
    Routine taken(std::move(other));
    std::swap(coroutine, taken.coroutine);
    return *this;
}

Routine::~Routine()
{
    if (coroutine)
        coroutine.destroy();
}

bool Routine::Step()
{
    if (Advance())
        return true;
    RethrowError();
    return false;
}

bool Routine::Advance()
{
    // Held by value: whatever holds this routine may move while it runs.
    const auto running = coroutine;
    while (running && !running.done())
    {
        promise_type& promise = running.promise();
        // The child goes first; once it has finished, the parent resumes within the same step.
        if (promise.child && promise.child->Advance())
            return true;
        if (promise.wait && promise.wait->isOver && !promise.wait->isOver())
            return true;
        // Cleared before resuming, since the awaited objects live in the coroutine's frame and may
        // be gone once it runs on.
        promise.child = nullptr;
        promise.wait = nullptr;
        promise.current.reset();
        running.resume();
        // A newly awaited child starts at once, in the next turn of the loop, instead of a step
        // later.
        if (!promise.child)
            return !running.done();
    }
    return false;
}

void Routine::RethrowError()
{
    // The exchange clears the error, so it is thrown once.
    if (coroutine && coroutine.promise().error)
        std::rethrow_exception(std::exchange(coroutine.promise().error, nullptr));
}

// Needs a coroutine, which callers check. A child has one, because an empty routine counts as done
// and is not suspended on.
const Routine::promise_type& Routine::Innermost() const
{
    const promise_type& promise = coroutine.promise();
    return promise.child ? promise.child->Innermost() : promise;
}

const std::any& Routine::Current() const
{
    static const std::any nothing;
    return coroutine ? Innermost().current : nothing;
}

Wait::Phase Routine::WaitingPhase() const
{
    const Wait* wait = coroutine ? Innermost().wait : nullptr;
    return wait ? wait->phase : Wait::Phase::Update;
}

void RunningRoutine::Stop() const
{
    if (running)
        *running = false;
}

Wait RunningRoutine::operator co_await() const
{
    // The copy keeps the shared flag alive for as long as the wait lasts.
    return Until([routine = *this] { return !routine.IsRunning(); });
}

} // namespace engine
