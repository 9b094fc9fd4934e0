#include "engine/platform/FatalSignals.h"

#include "engine/core/ThreadPool.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/platform/Platform.h"

#include <csignal>
#include <cstdlib>
#include <gmock/gmock.h>
#include <regex>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine
{

// Out of line and outside any unnamed namespace, so that the stack names it.
[[gnu::noinline]] void FatalSignalsTestFault(int signal)
{
    if (signal == SIGSEGV)
    {
        // A real fault, which no sanitizer sees coming: reading a page that may not be read.
        auto* page = static_cast<volatile char*>(mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        static_cast<void>(*page);
    }
    else if (signal == SIGABRT)
    {
        // Called through a pointer, so that the call is not the function's last instruction, whose return address
        // would name whatever follows it.
        void (*volatile abortNow)() = &std::abort;
        abortNow();
    }
    else
        raise(signal);
    // Something after the call, so that it is not made as a jump that leaves this frame off the stack.
    asm volatile("" ::: "memory");
}

// Calls itself until the stack runs out; the test never makes `depth` negative.
[[gnu::noinline]] int FatalSignalsTestOverflow(int depth)
{
    std::array<volatile char, 1024> frame{};
    frame[0] = static_cast<char>(depth);
    if (depth < 0)
        return 0;
    return FatalSignalsTestOverflow(depth + 1) + frame[0];
}

namespace
{

using testing::ContainsRegex;

// What any report holds: the signal's name, then the frames, one a line.
testing::Matcher<const std::string&> ReportOf(const std::string& name, int leastFrames)
{
    return testing::Truly([=](const std::string& output) {
        const std::regex frame(R"(\[0x[0-9a-f]+\]\n)");
        const auto frames = std::distance(std::sregex_iterator(output.begin(), output.end(), frame), {});
        return output.find("fatal signal " + name) != std::string::npos && frames >= leastFrames;
    });
}

void FailWithDefaultsBefore(int signal)
{
    // Whatever the build's sanitizers put there, the system's own action comes before ours here.
    std::signal(signal, SIG_DFL);
    FatalSignals::Install("glimmets-tests");
    FatalSignalsTestFault(signal);
}

class FatalSignalsTest : public testing::Test
{
protected:
    FatalSignalsTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(FatalSignalsTest, EachNamesItselfAndItsStackAndStillEndsTheProcess)
{
    const std::pair<int, const char*> signals[] = {
        {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}};
    for (const auto& [signal, name] : signals)
    {
        SCOPED_TRACE(name);
        EXPECT_EXIT(FailWithDefaultsBefore(signal), testing::KilledBySignal(signal), ReportOf(name, 3));
        // The frames are named where the program exports its symbols, as the test program does.
        EXPECT_EXIT(FailWithDefaultsBefore(signal), testing::KilledBySignal(signal),
                    ContainsRegex("FatalSignalsTestFault"));
    }
}

TEST_F(FatalSignalsTest, AFaultSaysWhereItReadAndASentSignalWhoSentIt)
{
    EXPECT_EXIT(FailWithDefaultsBefore(SIGSEGV), testing::KilledBySignal(SIGSEGV),
                ContainsRegex("glimmets-tests: fatal signal SIGSEGV at address 0x[0-9a-f]+; the stack:"));
    EXPECT_EXIT(FailWithDefaultsBefore(SIGBUS), testing::KilledBySignal(SIGBUS),
                ContainsRegex("glimmets-tests: fatal signal SIGBUS, sent by process [0-9]+; the stack:"));
}

void OnSignalBefore(int)
{
    constexpr std::string_view text = "the handler from before\n";
    static_cast<void>(write(STDERR_FILENO, text.data(), text.size()));
    _exit(3);
}

TEST_F(FatalSignalsTest, AHandlerThatWasThereBeforeStillRunsAfterTheReport)
{
    const auto failAfterAnotherHandler = [](int signal) {
        std::signal(signal, &OnSignalBefore);
        FatalSignals::Install("glimmets-tests");
        // A second install must not take its own handler for the one from before.
        FatalSignals::Install("glimmets-tests");
        FatalSignalsTestFault(signal);
    };
    for (const int signal : {SIGSEGV, SIGFPE})
        EXPECT_EXIT(failAfterAnotherHandler(signal), testing::ExitedWithCode(3),
                    ContainsRegex("fatal signal SIG[A-Z]+.*the stack:.*\\[0x.*the handler from before"));
}

// A thread that has run out of its stack is reported as the main thread is, on a stack of its own: the engine's
// workers make theirs, as every thread that the program starts does.
TEST_F(FatalSignalsTest, AThreadThatRunsOutOfStackIsReportedToo)
{
    const auto overflowOn = [](const std::function<void(std::function<void()>)>& start) {
        std::signal(SIGSEGV, SIG_DFL);
        FatalSignals::Install("glimmets-tests");
        start([] { FatalSignalsTestOverflow(0); });
        for (;;)
            pause();
    };
    const auto aWorker = [](std::function<void()> work) { ThreadPool::Run(std::move(work)); };
    const auto aThreadOfItsOwn = [](std::function<void()> work) {
        std::thread([work] {
            const FatalSignals::ThreadStack stack;
            work();
        }).detach();
    };
    EXPECT_EXIT(overflowOn(aWorker), testing::KilledBySignal(SIGSEGV), ReportOf("SIGSEGV", 3));
    EXPECT_EXIT(overflowOn(aThreadOfItsOwn), testing::KilledBySignal(SIGSEGV),
                ContainsRegex("fatal signal SIGSEGV at address 0x[0-9a-f]+; the stack:.*FatalSignalsTestOverflow"));
}

TEST(FatalSignalsProcessTest, TheServerKilledWithSegvNamesTheSignalAndItsStack)
{
    const TemporaryFolder data;
    const auto program = Platform::ProgramFolder() / "glimmets-server";
    // No core is wanted from a test, and a sanitizer's report, which would end the process its own way, is not either.
    const std::string quiet = "ulimit -c 0; export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0 "
                              "TSAN_OPTIONS=${TSAN_OPTIONS:+$TSAN_OPTIONS:}handle_segv=0; ";
    const std::string command = fmt::format("echo $$; exec '{}' --data '{}' --listen 127.0.0.1:0 --profile '' 2>&1",
                                            program.string(), data.Path().string());
    FILE* output = popen((quiet + command).c_str(), "r");
    ASSERT_TRUE(output);
    int process = 0;
    std::array<char, 100> address{};
    ASSERT_EQ(fscanf(output, "%d Listening on %99s", &process, address.data()), 2);
    kill(process, SIGSEGV);
    std::string rest;
    for (std::array<char, 4096> piece{}; const size_t size = fread(piece.data(), 1, piece.size(), output);)
        rest.append(piece.data(), size);
    const int status = pclose(output);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << status;
    EXPECT_THAT(rest,
                ContainsRegex(fmt::format("glimmets-server: fatal signal SIGSEGV, sent by process {}", getpid())));
    EXPECT_THAT(rest, ReportOf("SIGSEGV", 3));
}

} // namespace
} // namespace engine
