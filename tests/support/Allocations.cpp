/*
 * Backs the global new and delete with malloc and free, and adds one to a per-thread counter at
 * each new. Where the replacement is compiled out the counter stays at 0, so a test must ask
 * Counted before it trusts a difference between two readings.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define GLIMMETS_OWN_NEW 0
#elif defined(__SANITIZE_THREAD__)
#define GLIMMETS_OWN_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define GLIMMETS_OWN_NEW 0
#endif
#endif
#ifndef GLIMMETS_OWN_NEW
#define GLIMMETS_OWN_NEW 1
#endif

namespace glimmets
{
namespace
{
thread_local std::int64_t allocations = 0;
}

bool Allocations::Counted()
{
    return GLIMMETS_OWN_NEW;
}

std::int64_t Allocations::SoFar()
{
    return allocations;
}

} // namespace glimmets

#if GLIMMETS_OWN_NEW

// The array and non-throwing forms of the standard library come through these two.
void* operator new(std::size_t size)
{
    ++glimmets::allocations;
    // malloc may answer a request for 0 bytes with null, which would look like a failure here, so
    // such a request asks for 1 byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
