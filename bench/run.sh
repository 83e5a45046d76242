#!/usr/bin/env bash
# bench/run.sh [REPETITIONS] — builds every benchmark, runs each binary (the median of
# REPETITIONS runs, default 5) and prints the goal table of bench/goals.tsv: kernel, our time,
# the anchor's time in the same binary, the ratio, the goal and whether it is met. The JSON
# results stay in build/bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
reps=${1:-5}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTSUMUGI_BENCH=ON >/dev/null
binaries=$(cd bench && ls */*_benchmark.cpp | xargs -n1 basename | sed 's/\.cpp$//')
cmake --build build -j "$(nproc)" --target $binaries >/dev/null
out=build/bench/results
mkdir -p "$out"
for b in $binaries; do
  echo "running $b" >&2
  build/bench/$b --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$out/$b.json" 2>/dev/null
done
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 bench/report.py bench/goals.tsv "$out"
