#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Quiet when there is
# nothing to install or build.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/scripts/deps.sh" game
cmake -S "$here" -B "$here/build" -G Ninja -DPOKO_TESTS=OFF -DPOKO_BENCH=OFF -DPOKO_TOOLS=OFF >/dev/null
# The build runs quietly; a line says so when it takes more than a moment,
# and its log is shown only when it fails.
log="$here/build/run-build.log"
cmake --build "$here/build" >"$log" 2>&1 &
build=$!
for _ in 1 2 3 4 5 6; do
  kill -0 "$build" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$build" 2>/dev/null && echo "Building the game..."
if ! wait "$build"; then
  tail -n 40 "$log"
  exit 1
fi
echo "Keys: arrows (or W A S D) walk, B held dashes, C swings, V calls the party, Alt+Enter or F11 full screen, F12 screenshot, Escape quits (in the adventure edition it pauses)."
# A relative record file is kept in the folder the game was started from.
export POKOPOKO_START_DIR="${POKOPOKO_START_DIR:-$PWD}"
cd "$here/build/bin"
exec ./pokopoko "$@"
