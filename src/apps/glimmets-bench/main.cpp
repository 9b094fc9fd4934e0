// Runs the benchmarks that the other files of this folder register, or with "long-play" first, only that one.
#include "apps/glimmets-bench/LongPlay.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "long-play") == 0)
        return LongPlay(argc - 1, argv + 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
