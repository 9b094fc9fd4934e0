#include "engine/platform/FatalSignals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace engine::FatalSignals
{
namespace
{

// Everything the handler touches is ready before any signal comes: it may run with the heap in ruins, so it takes no
// lock, allocates nothing and writes with write(2) alone.

constexpr std::array caught = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int MaxFrames = 64;

const char* program = "";
std::array<struct sigaction, caught.size()> before{};
// The thread that is reporting; another that fails meanwhile waits for it to end the process.
std::atomic<pid_t> reporter = 0;
// A fault from running out of stack can only be reported on a stack of its own, one for each thread.
constexpr std::size_t StackBytes = 64 * 1024;
alignas(16) std::array<char, StackBytes> ownStack;

const char* Name(int signal)
{
    switch (signal)
    {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "an unknown signal";
    }
}

void Write(std::string_view text)
{
    while (!text.empty())
    {
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

// Digits of a number, in its base, without any formatting library.
void WriteNumber(unsigned long long number, unsigned base)
{
    std::array<char, 24> digits{};
    size_t start = digits.size();
    do
    {
        digits[--start] = "0123456789abcdef"[number % base];
        number /= base;
    } while (number > 0 && start > 0);
    Write({digits.data() + start, digits.size() - start});
}

struct sigaction& ActionBefore(int signal)
{
    for (size_t i = 0; i < caught.size(); ++i)
        if (caught[i] == signal)
            return before[i];
    return before[0];
}

void Report(int signal, const siginfo_t* info)
{
    Write(program);
    Write(": fatal signal ");
    Write(Name(signal));
    if (info && info->si_code <= 0)
    {
        Write(", sent by process ");
        WriteNumber(static_cast<unsigned long long>(info->si_pid), 10);
    }
    else if (info && signal != SIGABRT)
    {
        Write(" at address 0x");
        WriteNumber(reinterpret_cast<std::uintptr_t>(info->si_addr), 16);
    }
    Write("; the stack:\n");
    std::array<void*, MaxFrames> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), MaxFrames), STDERR_FILENO);
}

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    const int savedError = errno;
    const pid_t self = gettid();
    pid_t nobody = 0;
    if (reporter.compare_exchange_strong(nobody, self))
        Report(signal, info);
    else if (nobody != self)
        for (;;)
            pause();

    // Whatever was there before takes over. A fault comes back as soon as the handler returns, with its own address;
    // a signal that was sent is sent again.
    sigaction(signal, &ActionBefore(signal), nullptr);
    errno = savedError;
    if (!info || info->si_code <= 0 || signal == SIGABRT)
        raise(signal);
}

} // namespace

void Install(const char* programName)
{
    program = programName;
    // Once only: a second time would take this handler for the one that was there before.
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    // The first backtrace loads the library that unwinds, which must not happen inside the handler.
    std::array<void*, 2> frames{};
    backtrace(frames.data(), static_cast<int>(frames.size()));

    stack_t stack{};
    stack.ss_sp = ownStack.data();
    stack.ss_size = ownStack.size();
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = &OnFatalSignal;
    // The signal stays open to itself, so that sending it again from the handler ends the process at once.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < caught.size(); ++i)
        sigaction(caught[i], &action, &before[i]);
}

ThreadStack::ThreadStack() : stack(std::make_unique<char[]>(StackBytes))
{
    stack_t own{};
    own.ss_sp = stack.get();
    own.ss_size = StackBytes;
    stack_t old{};
    if (sigaltstack(&own, &old) != 0)
    {
        stack.reset();
        return;
    }
    before = old.ss_sp;
    beforeSize = old.ss_size;
    beforeFlags = old.ss_flags & SS_DISABLE;
}

ThreadStack::~ThreadStack()
{
    if (!stack)
        return;
    stack_t old{};
    old.ss_sp = before;
    old.ss_size = beforeSize;
    old.ss_flags = beforeFlags;
    sigaltstack(&old, nullptr);
}

} // namespace engine::FatalSignals
