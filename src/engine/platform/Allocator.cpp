#include "engine/platform/Allocator.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>

namespace engine
{
namespace
{

struct State
{
    bool screenChanged = false;
    std::optional<double> lastGiveBack;
    double lastLook = 0;
    // What the allocator kept unused right after the last give-back: pages that it cannot give back, and those of other
    // owners that are counted with it.
    std::int64_t keptAfterGiveBack = 0;
    Allocator::Record record;
};

RunState<State> state;

// Resident pages that no file backs, from the second and third of the kernel's figures: all resident pages, and those
// shared with files.
std::size_t ResidentAnonymous()
{
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    std::array<char, 256> text{};
    const ::ssize_t length = ::read(file, text.data(), text.size() - 1);
    ::close(file);
    if (length <= 0)
        return 0;
    unsigned long long size = 0, resident = 0, shared = 0;
    if (std::sscanf(text.data(), "%llu %llu %llu", &size, &resident, &shared) != 3 || shared > resident)
        return 0;
    return static_cast<std::size_t>(resident - shared) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Resident memory that is not in blocks handed out; less than nothing where blocks are handed out but not yet touched.
std::int64_t KeptUnused(const Allocator::Statistics& now)
{
    return static_cast<std::int64_t>(now.residentAnonymous) - static_cast<std::int64_t>(now.inUse);
}

void GiveBack()
{
    // Settled only now, as the start frees many large blocks in quick succession, which the allocator's own sliding
    // threshold serves more quickly.
    if (state->record.giveBacks == 0)
        Allocator::Configure();
    const auto started = std::chrono::steady_clock::now();
    const std::size_t before = ResidentAnonymous();
    ::malloc_trim(0);
    const Allocator::Statistics after = Allocator::Now();
    state->keptAfterGiveBack = KeptUnused(after);
    Allocator::Record& record = state->record;
    ++record.giveBacks;
    record.keptAfterLast = static_cast<double>(state->keptAfterGiveBack);
    record.lastReleased = static_cast<double>(before) - static_cast<double>(after.residentAnonymous);
    record.lastMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Much kept would show in the process's size, and gives back enough to be worth its milliseconds at any change. A look
// costs some tenths of a millisecond itself, so it comes at most once a look interval.
bool MuchIsKept(double now)
{
    // Before the first give-back there is nothing to measure from, and the start's own frames go first.
    if (state->record.giveBacks == 0 || now - state->lastLook < Allocator::lookInterval)
        return false;
    state->lastLook = now;
    const std::int64_t beyond = KeptUnused(Allocator::Now()) - state->keptAfterGiveBack;
    return beyond >= static_cast<std::int64_t>(Allocator::giveBackAtOnce);
}

// At the start of a frame, so that what the last frame destroyed at its end is free by then.
void GiveBackIfDue()
{
    if (!std::exchange(state->screenChanged, false))
        return;
    ++state->record.screenChanges;
    const double now = Time::Realtime();
    // The first change, that of the start, only starts the interval: a start has freed little yet, and its first frames
    // are those that a player waits for.
    if (!state->lastGiveBack)
    {
        state->lastGiveBack = now;
        return;
    }
    // Small amounts wait for the interval, so that a player flicking between screens does not pay for them each time.
    if (now - *state->lastGiveBack < Allocator::giveBackInterval && !MuchIsKept(now))
        return;
    state->lastGiveBack = state->lastLook = now;
    GiveBack();
}

const FrameSystem giveBack(FramePhase::Input, GiveBackIfDue, std::numeric_limits<int>::min());

} // namespace

void Allocator::Configure()
{
    // Fixed, the threshold no longer grows after a large block is freed, which would let later large blocks into the
    // shared heap.
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(ownMappingSize));
}

void Allocator::NoteScreenChange()
{
    state->screenChanged = true;
}

const Allocator::Record& Allocator::Recorded()
{
    return state->record;
}

int Allocator::GiveBackCount()
{
    return state->record.giveBacks;
}

Allocator::Statistics Allocator::Now()
{
    const struct mallinfo2 info = ::mallinfo2();
    return {.inUse = info.uordblks + info.hblkhd, .heldFree = info.fordblks, .residentAnonymous = ResidentAnonymous()};
}

} // namespace engine
