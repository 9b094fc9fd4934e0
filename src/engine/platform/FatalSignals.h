// Says where the program died. A fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) writes its name and the
// stack that took it to standard error, which is the log, and then ends the process as the signal would have: a core
// is still made where the system keeps cores, and a handler that was there before (a sanitizer's) still has its say.
#pragma once

#include <cstddef>
#include <memory>

namespace engine::FatalSignals
{

// Early in main, once. The name starts each line written; it must outlive the process.
void Install(const char* programName);

// A stack of its own for the report on the thread that makes it, for as long as it lives: a thread that has run out
// of its stack can be reported only on another, and each thread has its own. Every thread that the program starts
// makes one first thing; main's comes with `Install`. Put back what the thread had before when it goes.
class ThreadStack
{
public:
    ThreadStack();
    ~ThreadStack();
    ThreadStack(const ThreadStack&) = delete;
    ThreadStack& operator=(const ThreadStack&) = delete;

private:
    std::unique_ptr<char[]> stack;
    // What the thread had before, which may be a sanitizer's own.
    void* before = nullptr;
    std::size_t beforeSize = 0;
    int beforeFlags = 0;
};

} // namespace engine::FatalSignals
