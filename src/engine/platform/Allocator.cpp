#include "engine/platform/Allocator.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

#include <malloc.h>

namespace engine
{
namespace
{

struct State
{
    bool screenChanged = false;
    std::optional<double> lastGiveBack;
    int giveBacks = 0;
};

RunState<State> state;

// At the start of a frame, so that what the last frame destroyed at its end is free by then.
void GiveBackIfDue()
{
    if (!std::exchange(state->screenChanged, false))
        return;
    const double now = Time::Realtime();
    // The first change, that of the start, only starts the interval: a start has freed little yet, and its first frames
    // are those that a player waits for.
    if (!state->lastGiveBack)
    {
        state->lastGiveBack = now;
        return;
    }
    if (now - *state->lastGiveBack < Allocator::giveBackInterval)
        return;
    // Settled only now, as the start frees many large blocks in quick succession, which the allocator's own sliding
    // threshold serves more quickly.
    if (state->giveBacks == 0)
        Allocator::Configure();
    state->lastGiveBack = now;
    ++state->giveBacks;
    ::malloc_trim(0);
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

int Allocator::GiveBackCount()
{
    return state->giveBacks;
}

Allocator::Statistics Allocator::Now()
{
    const struct mallinfo2 info = ::mallinfo2();
    return {.inUse = info.uordblks + info.hblkhd, .heldFree = info.fordblks};
}

} // namespace engine
