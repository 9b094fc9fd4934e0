// What the C allocator holds from the system without using it, and when it gives that back. Freed memory stays with
// the allocator in the holes between blocks still in use, so a long run would hold ever more of it; the game gives it
// back at screen changes, where a few milliseconds go unnoticed, at most once in a while.
#pragma once

#include <cstddef>

namespace engine::Allocator
{

// Game seconds, unscaled, that pass at least between two give-backs.
inline constexpr double giveBackInterval = 30;
// Blocks at least this large are mapped on their own and go back to the system as soon as they are freed, rather
// than leaving holes among the small blocks that live on.
inline constexpr std::size_t ownMappingSize = 128 * 1024;

// Settles the allocator's settings. The first give-back does so too.
void Configure();

// Notes that a screen has changed: at the start of the next frame the allocator gives back the pages that it holds
// unused, unless it did so within the interval. The run's first change only starts the interval.
void NoteScreenChange();
// How often it has given back since the run began, for tests.
int GiveBackCount();

struct Statistics
{
    // In blocks handed out, mapped ones included.
    std::size_t inUse = 0;
    // Free within the allocator's heaps, whether or not its pages are still resident.
    std::size_t heldFree = 0;
};
Statistics Now();

} // namespace engine::Allocator
