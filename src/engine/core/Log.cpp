/*
 * Prints messages to stderr and passes them to the registered listeners, all under one lock. A
 * listener joins the shared list when built and leaves it when destroyed, and Write walks that
 * list in order of registration. The printed level filters stderr alone.
 */
#include "engine/core/Log.h"

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"

#include <cstdio>

namespace engine
{
namespace
{

struct LogState
{
    // Recursive, since a hook may log or build a listener on the thread that already holds the
    // lock.
    std::recursive_mutex mutex;
    std::vector<Log::Listener*> listeners;
    LogLevel printedLevel = LogLevel::Warning;
    bool insideHook = false;
};

LogState& State()
{
    return Immortal<LogState>();
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    static constexpr std::array labels = {"info", "warning", "error", "exception"};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (level >= state.printedLevel)
        fmt::print(stderr, "[{}] {}\n", labels.at(static_cast<size_t>(level)), message);

    // What a hook logs is printed but not heard again, or it would never end.
    if (std::exchange(state.insideHook, true))
        return;
    const std::string text(message);
    // Walked by index, as a hook that builds a listener may reallocate the vector.
    for (size_t i = 0; i < state.listeners.size(); ++i)
        Guarded([&] { state.listeners[i]->hook(level, text); });
    state.insideHook = false;
}

void Log::Exception(const std::exception& exception)
{
    Write(LogLevel::Exception, exception.what());
}

void Log::SetPrintedLevel(LogLevel level)
{
    const std::scoped_lock lock(State().mutex);
    State().printedLevel = level;
}

Log::Listener::Listener(Hook hook) : hook(std::move(hook))
{
    const std::scoped_lock lock(State().mutex);
    State().listeners.push_back(this);
}

Log::Listener::~Listener()
{
    // Waits for a Write on another thread to finish, so the hook is not destroyed while it runs
    // there.
    const std::scoped_lock lock(State().mutex);
    std::erase(State().listeners, this);
}

void LogCurrentException() noexcept
{
    try
    {
        // Needs an exception in flight, so call this from a catch block; without one, the program
        // terminates.
        throw;
    }
    catch (const std::exception& exception)
    {
        Log::Exception(exception);
    }
    catch (...)
    {
        Log::Write(LogLevel::Exception, "An exception of an unknown kind");
    }
}

} // namespace engine
