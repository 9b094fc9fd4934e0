// Long work written as a coroutine. A routine takes its parameters by value and does nothing until it is started
// (Component::StartRoutine), awaited by another routine, or stepped by hand. Inside one:
//     co_await NextFrame();   co_await Seconds(1);   co_await Until([this] { return ready; });
//     co_await OtherRoutine();   co_await StartRoutine(...);   co_yield value;
// Never write one as a capturing lambda: the captures die with the lambda.
#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine
{

// What a suspended routine is waiting for.
struct Wait
{
    enum class Phase
    {
        Update,
        FixedStep,
        EndOfFrame
    };

    std::function<bool()> isOver;
    Phase phase = Phase::Update;
    bool alwaysSuspends = true;

    bool await_ready() const { return !alwaysSuspends && isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine)
    {
        routine.promise().wait = this;
    }
    void await_resume() const {}
};

Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();
// Scaled time: it stands still while the time scale is 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Goes straight on when the condition already holds.
Wait Until(std::function<bool()> condition);

class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Wait* wait = nullptr;
        Routine* child = nullptr;
        std::any current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::any value)
        {
            current = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // An empty routine is already done.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Runs on to the next suspension, unless a wait is not over yet. Answers whether more remains; throws what the
    // routine throws.
    bool Step();
    bool IsDone() const { return !coroutine || coroutine.done(); }
    // What the last step yielded, if anything.
    const std::any& Current() const;
    Wait::Phase WaitingPhase() const;

    // An awaited routine runs inside its parent's steps, and its exceptions reach the parent.
    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<promise_type> parent) { parent.promise().child = this; }
    void await_resume() { RethrowError(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}
    bool Advance();
    void RethrowError();
    const promise_type& Innermost() const;

    std::coroutine_handle<promise_type> coroutine;
};

// A routine that the engine is running. Awaiting it waits until it has finished or been stopped.
class RunningRoutine
{
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::shared_ptr<bool> running) : running(std::move(running)) {}

    bool IsRunning() const { return running && *running; }
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;
    Wait operator co_await() const;

private:
    std::shared_ptr<bool> running;
};

} // namespace engine
