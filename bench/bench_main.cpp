#include <benchmark/benchmark.h>

// The benchmarks register themselves from their own sources; this only runs them.
BENCHMARK_MAIN();
