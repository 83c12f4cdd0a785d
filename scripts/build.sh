#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), passing any
# further arguments to CMake.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-build}"; shift || true
cmake -S "$here" -B "$here/$dir" -G Ninja "$@" >/dev/null
cmake --build "$here/$dir"
