// What the C allocator holds from the system without using it, and when it gives that back. Freed memory stays with
// the allocator in the holes between blocks still in use, so a long run would hold ever more of it; the game gives it
// back at screen changes, where a few milliseconds go unnoticed: at once when much has come to lie unused since the
// last time, otherwise at most once in a while.
#pragma once

#include <cstddef>

namespace engine::Allocator
{

// Game seconds, unscaled, that pass at least between two give-backs of small amounts.
inline constexpr double giveBackInterval = 30;
// Resident memory that the allocator keeps unused beyond what it kept right after the last give-back: once a look at a
// screen change finds this much, it gives back whether or not the interval has passed, as so much would show in the
// process's size.
inline constexpr std::size_t giveBackAtOnce = 8 * 1024 * 1024;
// Game seconds, unscaled, that pass at least between two looks at how much is kept unused, as a look costs some tenths
// of a millisecond.
inline constexpr double lookInterval = 5;
// Blocks at least this large are mapped on their own and go back to the system as soon as they are freed, rather
// than leaving holes among the small blocks that live on.
inline constexpr std::size_t ownMappingSize = 128 * 1024;

// Settles the allocator's settings. The first give-back does so too.
void Configure();

// Notes that a screen has changed: at the start of the next frame the allocator gives back the pages that it holds
// unused, if the interval has passed or, at most once a look interval, it finds that much has come to lie unused. The
// run's first change only starts the interval.
void NoteScreenChange();

// Since the run began, for tests and benchmarks.
struct Record
{
    // Frames after a screen change.
    int screenChanges = 0;
    int giveBacks = 0;
    // Of the last give-back: how long it took, how much less resident memory the process then had, and how much the
    // allocator still kept unused, in bytes.
    double lastMilliseconds = 0;
    double lastReleased = 0;
    double keptAfterLast = 0;
};
const Record& Recorded();
int GiveBackCount();

struct Statistics
{
    // In blocks handed out, mapped ones included.
    std::size_t inUse = 0;
    // Free within the allocator's heaps, whether or not its pages are still resident.
    std::size_t heldFree = 0;
    // The process's resident memory that no file backs: the heap's pages, and those of thread stacks and drivers.
    std::size_t residentAnonymous = 0;
};
Statistics Now();

} // namespace engine::Allocator
