// The routines and delayed calls that components have started. Components are its only clients.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class TimedWork
{
public:
    RunningRoutine Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StepRoutines(Wait::Phase phase);

    // An interval of 0 means once. Real-time calls count Time::Realtime, which the time scale does not stop.
    void Schedule(Component& owner, std::string name, float delay, float interval, Callback callback,
                  bool realTime = false);
    bool IsScheduled(const Component& owner, std::string_view name) const;
    // Without a name, all of the owner's.
    void Cancel(const Component& owner, std::optional<std::string_view> name);
    void RunDueCalls();

    // Frees the routines that have ended. Not while one is running.
    void Sweep();

private:
    struct StartedRoutine
    {
        Handle<Component> owner;
        Routine routine;
        bool running = true;
        int lastFrame = 0;
    };

    struct DelayedCall
    {
        Handle<Component> owner;
        std::string name;
        double due;
        float interval;
        Callback callback;
        bool realTime = false;
    };

    static void Step(StartedRoutine& started);

    std::vector<std::shared_ptr<StartedRoutine>> routines;
    std::vector<DelayedCall> calls;
};

} // namespace engine
