#!/usr/bin/env bash
# Fuzzes every target for SECONDS (default 60), starting from the seeds in
# fuzz/corpus/<reader>/ and from what earlier runs found (kept in
# <build>/fuzz/found/<reader>/). Prints the executions of each target and
# fails if any target crashed, leaked, timed out or ran out of memory; the
# input that did it is left in <build>/fuzz/found/<reader>/.
# Usage: fuzz/run.sh [--build-dir DIR] [--fresh] [--jobs N] [SECONDS]
#   --build-dir DIR  use the fuzz targets already built in DIR instead of
#                    building build-asan first
#   --fresh          forget what earlier runs found: start from the seeds
#   --jobs N         targets fuzzed at a time (default: one per core; 0: all)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="" fresh=0 jobs="$(nproc)" seconds=60
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build="$2"; shift 2 ;;
    --fresh) fresh=1; shift ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) seconds="$1"; shift ;;
  esac
done

if [ -z "$build" ]; then
  build="$here/build-asan"
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$build/CMakeCache.txt"; then
    rm -rf "$build"
  fi
  CC=clang CXX=clang++ bash "$here/scripts/build.sh" build-asan -DPOKO_SANITIZE=ON -DPOKO_FUZZ=ON \
    -DPOKO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy POKO_HEADLESS=1
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_one() {
  local target="$1" reader="${1#fuzz_}"
  local found="$build/fuzz/found/$reader"
  if [ "$fresh" = 1 ]; then rm -rf "$found"; fi
  mkdir -p "$found/corpus"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$found/" "$found/corpus" "$here/fuzz/corpus/$reader" \
    > "$found/log.txt" 2>&1
}

targets=()
for src in "$here"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
if [ "$jobs" -le 0 ]; then jobs="${#targets[@]}"; fi
pids=()
failed=0
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$target" &
  pids+=("$!")
done
for i in "${!targets[@]}"; do
  reader="${targets[$i]#fuzz_}"
  log="$build/fuzz/found/$reader/log.txt"
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  printf '%-16s %-7s %12s executions in %s s\n' "$reader" "$status" "${runs:-?}" "$seconds"
  if [ "$status" = FAILED ]; then
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -5
    echo "  (whole log: $log)"
  fi
done
exit "$failed"
