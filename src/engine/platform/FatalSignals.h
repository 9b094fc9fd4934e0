// Says where the program died. A fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) writes its name and the
// stack that took it to standard error, which is the log, and then ends the process as the signal would have: a core
// is still made where the system keeps cores, and a handler that was there before (a sanitizer's) still has its say.
#pragma once

namespace engine::FatalSignals
{

// Early in main, once. The name starts each line written; it must outlive the process.
void Install(const char* programName);

} // namespace engine::FatalSignals
