// A benchmark of what long play keeps in memory, run on its own rather than among the timed benchmarks:
//     glimmets-bench long-play [--profile NAME] [--seed N] [--minutes M]
#pragma once

int LongPlay(int argc, char** argv);
