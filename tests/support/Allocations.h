// Counts the allocations made on the calling thread, for tests of code that must allocate nothing. The test binary
// stands in for the global operator new to count them, except under the address and thread sanitizers, which need
// their own.
#pragma once

#include <cstdint>

namespace glimmets
{

class Allocations
{
public:
    // Whether counting works in this build.
    static bool Counted();
    // Allocations on this thread since it began.
    static std::int64_t SoFar();
};

} // namespace glimmets
