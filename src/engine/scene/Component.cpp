/*
 * Turns changes in the enabled flag and in the object's activity into Awake, OnEnable and
 * OnDisable, and passes routines and delayed calls on to the world's work. RunDueHooks compares
 * what the state asks for with what was last announced, so a call with nothing changed runs no
 * hook. RunHook logs what a hook throws, and the caller goes on.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine
{

REGISTER_TYPE(Component);

void Component::Describe(Type<Component>& type)
{
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool value)
{
    // Before Awake the new value is only stored; RunDueHooks reads it when the object first
    // becomes active.
    if (std::exchange(enabled, value) != value && awake)
        RunDueHooks();
}

void Component::RunDueHooks()
{
    // Each hook may change what is due, so the state is read afresh after it.
    if (!awake && object->ActiveInHierarchy() && !beingDestroyed)
    {
        // Set before the hook, so that a SetEnabled inside Awake, which comes back into this
        // method, cannot run Awake twice.
        awake = true;
        RunHook(&Component::Awake);
    }
    // Stands before the early return below, because a disabled component has no hook due when its
    // object goes inactive, yet its routines must still end. Disabling alone leaves them running.
    if (!object->ActiveInHierarchy() && !keepsRoutines)
        StopAllRoutines();

    const bool shouldRun = awake && IsActiveAndEnabled() && !beingDestroyed;
    // Stored before the hook runs: if OnEnable disables the component, the nested call sees
    // running as true and sends OnDisable.
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    World::Get().SetRunning(*this, shouldRun);
    RunHook(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)())
{
    try
    {
        (this->*hook)();
    }
    catch (...)
    {
        ReportFailure();
    }
}

void Component::ReportFailure() const noexcept
{
    try
    {
        // Rethrows the exception being handled to learn its type, so this method may only be
        // called from within a catch block.
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Write(LogLevel::Exception,
                   fmt::format("{} (in {} on {})", error.what(), ReadableName(typeid(*this)), object->Path()));
    }
    catch (...)
    {
        LogCurrentException();
    }
}

RunningRoutine Component::StartRoutine(Routine routine)
{
    if (IsDestroyed() || (!object->ActiveInHierarchy() && !keepsRoutines))
    {
        Log::Warning(fmt::format("A routine was not started because {} is inactive", object->Path()));
        return {};
    }
    // Set before Start, because the first step runs at once and may call StopAllRoutines, which
    // does nothing while this is false.
    hasStartedRoutines = true;
    return World::Get().Work().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(hasStartedRoutines, false))
        World::Get().Work().StopRoutines(*this);
}

void Component::Invoke(std::string name, float delay, Callback callback)
{
    InvokeRepeating(std::move(name), delay, 0, std::move(callback));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, Callback callback)
{
    if (!callback)
        callback = DescribedMethod(name);
    World::Get().Work().Schedule(*this, std::move(name), delay, interval, std::move(callback));
}

void Component::InvokeRealtime(std::string name, float delay, Callback callback)
{
    if (!callback)
        callback = DescribedMethod(name);
    World::Get().Work().Schedule(*this, std::move(name), delay, 0, std::move(callback), true);
}

Callback Component::DescribedMethod(const std::string& name)
{
    const Bound<MethodInfo> method = FindMethod(*this, name);
    // The name is looked up when the call is scheduled, so a wrong one throws at the caller and
    // not later, when the call is due.
    if (!method)
        throw ArgumentError(fmt::format("{} describes no method '{}'", ReadableName(typeid(*this)), name));
    return [method] { method->invoke(method.object, {}); };
}

void Component::CancelInvoke(std::string_view name)
{
    World::Get().Work().Cancel(*this, name);
}

void Component::CancelInvoke()
{
    World::Get().Work().Cancel(*this, std::nullopt);
}

} // namespace engine
