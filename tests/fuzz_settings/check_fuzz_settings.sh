#!/usr/bin/env bash
# What fuzz/run.sh gives the targets: each reader an input as large as its largest real file (an
# 800 x 600 picture in 24 bits is 1,440,054 bytes), and LeakSanitizer the suppressions of the
# libraries' own leaks. Run by CTest as fuzz_settings.
set -euo pipefail
cd "$(dirname "$0")/../.."
eval "$(sed -n '/^max_len_of() {/,/^}/p' fuzz/run.sh)"
eval "$(sed -n '/^asan_options_of() {/,/^}/p' fuzz/run.sh)"
status=0
check_at_least() {
  local got
  got=$(max_len_of "$1")
  if [ "$got" -lt "$2" ]; then
    echo "fuzz/run.sh gives $1 at most $got bytes, less than $2" >&2
    status=1
  fi
}
check_at_least bmp 1440054
check_at_least archive 1048576
check_at_least script_parse 262144
if ! grep -q 'LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp' fuzz/run.sh; then
  echo "fuzz/run.sh does not hand fuzz/lsan.supp to LeakSanitizer" >&2
  status=1
fi
if ! grep -qE '^leak:ov_open_callbacks$' fuzz/lsan.supp; then
  echo "fuzz/lsan.supp has no entry for libvorbisfile's leak" >&2
  status=1
fi
# The targets that run the whole engine change the working folder: the corpus must be absolute.
if ! grep -q 'work=$PWD/build-fuzz/corpus/' fuzz/run.sh; then
  echo "fuzz/run.sh hands the targets a relative corpus folder" >&2
  status=1
fi
# The suppression names a frame only the slow unwinder reaches in libvorbisfile's stacks.
for target in ogg_vorbis sound_image; do
  if ! ASAN_OPTIONS=x asan_options_of "$target" | grep -q 'fast_unwind_on_malloc=0'; then
    echo "fuzz/run.sh does not unwind $target's allocations slowly" >&2
    status=1
  fi
done
exit $status
