// Building the transition tables of the 800 x 600 screen (goal: under 30 ms on one core).
#include <benchmark/benchmark.h>

#include "effects/transition_tables.h"

static void BM_TransitionTablesBuild(benchmark::State& state) {
  for (auto _ : state) {
    TransitionTables tables(800, 600);
    benchmark::DoNotOptimize(tables.angle());
  }
  state.SetLabel("800x600");
}
BENCHMARK(BM_TransitionTablesBuild)->Unit(benchmark::kMillisecond);
