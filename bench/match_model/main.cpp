// The one main of the board-model benchmarks; add measured paths in other files here.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
