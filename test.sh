#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs="$(nproc)"
bash "$here/scripts/deps.sh" tests

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy POKO_HEADLESS=1

# Line tables (-g1) are debug information enough for a backtrace, and build
# a quarter faster than full debug information.
bash "$here/scripts/build.sh" build -DPOKO_TESTS=ON -DPOKO_BENCH=ON -DPOKO_TOOLS=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
ctest --test-dir "$here/build" --output-on-failure -j "$jobs"
bash "$here/scripts/check_install.sh" "$here/build"

# The library alone: installed from this build, the examples built against
# it and run headless for a few frames each.
bash "$here/scripts/check_examples.sh" "$here/build"

# The sanitizer build is made with clang, which also builds the fuzz targets
# there; their tests fuzz each reader for 20 s from its seed inputs. It
# leaves out the benchmarks and the tools no test runs, which the normal build
# has built. A folder configured earlier with another compiler is made afresh.
if [ -f "$here/build-asan/CMakeCache.txt" ] &&
   ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$here/build-asan/CMakeCache.txt"; then
  rm -rf "$here/build-asan"
fi
CC=clang CXX=clang++ bash "$here/scripts/build.sh" build-asan -DPOKO_SANITIZE=ON -DPOKO_FUZZ=ON \
  -DPOKO_BENCH=OFF -DPOKO_TOOLS=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build-asan" --output-on-failure -j "$jobs"
