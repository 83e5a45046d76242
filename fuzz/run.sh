#!/usr/bin/env bash
# fuzz/run.sh [SECONDS] [TARGET...] — builds the fuzz targets with clang and libFuzzer
# (AddressSanitizer and UndefinedBehaviorSanitizer, no GoogleTest needed) in build-fuzz and runs
# every target (or the named ones) SECONDS seconds (default 60).
#
#   FUZZ_JOBS=N         targets run N at a time, one process each (default: the cores, at most 8)
#   FUZZ_KEEP_CORPUS=1  go on from the corpus the last run grew in build-fuzz/corpus/<target>/;
#                       by default every run starts again from the seed corpus fuzz/corpus/<target>/
#
# The first sanitizer error, crash, leak, timeout (10 s for one input) or out-of-memory ends a
# target's run; its input is saved as fuzz/findings/<target>/<kind>-<hash> and the script exits 1.
# Each target's log is build-fuzz/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}

# The longest input each reader gets: pictures up to 2 MB (an 800 x 600 picture in 24 bits is
# 1,440,054 bytes), whole archives, sounds and movies up to 1 MB, text (scripts, tables, settings,
# input scripts, command lines) up to 256 KB.
max_len_of() {
  case $1 in
    bmp|picture_convert) echo $(( 2 << 20 )) ;;
    archive|lzss|sound_image|riff|mp3_header|ogg_vorbis|movie_probe) echo $(( 1 << 20 )) ;;
    *) echo $(( 256 << 10 )) ;;
  esac
}

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTSUMUGI_FUZZ=ON -DTSUMUGI_TESTS=OFF -DTSUMUGI_BENCH=OFF -DTSUMUGI_DEMO=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*/*_fuzz.cpp; do targets+=("$(basename "$source" _fuzz.cpp)"); done
fi
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# Leaks inside the libraries that are theirs, not ours (each one named in the file).
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0

# The targets that decode Ogg Vorbis: libvorbisfile has no frame pointers, so their allocation
# stacks are taken by the slow unwinder, which reaches the frame the suppression names.
asan_options_of() {
  case $1 in
    ogg_vorbis|sound_image) echo "$ASAN_OPTIONS:fast_unwind_on_malloc=0" ;;
    *) echo "$ASAN_OPTIONS" ;;
  esac
}
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1

# Runs one target; its summary goes to build-fuzz/<target>.summary.
fuzz_one() {
  # Absolute paths: the targets that run the whole engine make the game folder the working one.
  local name=$1 work=$PWD/build-fuzz/corpus/$1 findings=$PWD/fuzz/findings/$1 log=$PWD/build-fuzz/$1.log
  if [ "${FUZZ_KEEP_CORPUS:-0}" != 1 ]; then rm -rf "$work"; fi
  mkdir -p "$work" "$findings"
  if [ -d "fuzz/corpus/$name" ]; then cp -n fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true; fi
  local result=ok
  if ! ASAN_OPTIONS=$(asan_options_of "$name") build-fuzz/fuzz/fuzz_"$name" "$work" -max_total_time="$seconds" -timeout=10 -max_len="$(max_len_of "$name")" \
       -artifact_prefix="$findings/" -print_final_stats=1 -rss_limit_mb=4096 > "$log" 2>&1; then
    result=FOUND
  fi
  # A sanitizer report that did not end the run is still a finding.
  if grep -qE '^SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer|runtime error:' "$log"; then result=FOUND; fi
  local runs
  runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' || echo "?")
  if [ "$result" = ok ]; then
    rmdir "$findings" 2>/dev/null || true
    echo "fuzz: $name: no finding in ${seconds}s, $runs executions" > "build-fuzz/$name.summary"
  else
    echo "fuzz: $name FOUND A PROBLEM after $runs executions (see $log and $findings/: $(ls "$findings" 2>/dev/null | tr '\n' ' '))" \
      > "build-fuzz/$name.summary"
  fi
  cat "build-fuzz/$name.summary"
}

echo "fuzz: ${#targets[@]} targets, ${seconds}s each, $jobs at a time"
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$name" &
  running=$((running + 1))
done
wait

status=0
for name in "${targets[@]}"; do
  if ! grep -q "no finding" "build-fuzz/$name.summary" 2>/dev/null; then status=1; fi
done
exit $status
