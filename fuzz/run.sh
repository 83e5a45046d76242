#!/usr/bin/env bash
# fuzz/run.sh [SECONDS] — builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs every target SECONDS seconds (default 60),
# starting from a copy of its seed corpus. Crashes land in fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTSUMUGI_FUZZ=ON -DTSUMUGI_BENCH=OFF -DTSUMUGI_DEMO=OFF >/dev/null
targets=()
for source in fuzz/*/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  targets+=("$name")
done
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

status=0
for name in "${targets[@]}"; do
  work=build-fuzz/corpus/$name
  findings=fuzz/findings/$name
  mkdir -p "$work" "$findings"
  if [ -d "fuzz/corpus/$name" ]; then cp -n fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true; fi
  echo "fuzz: $name for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/fuzz_"$name" "$work" -max_total_time="$seconds" \
       -artifact_prefix="$findings/" -print_final_stats=1 -rss_limit_mb=4096 2> "build-fuzz/$name.log"; then
    echo "fuzz: $name FOUND A PROBLEM (see build-fuzz/$name.log and $findings/)"
    status=1
  fi
  grep -E 'stat::number_of_executed_units|cov:' "build-fuzz/$name.log" | tail -2 || true
done
exit $status
