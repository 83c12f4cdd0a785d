#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Quiet when there is
# nothing to install or build.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/scripts/deps.sh" game
cmake -S "$here" -B "$here/build" -G Ninja -DPOKO_TESTS=OFF -DPOKO_BENCH=OFF -DPOKO_TOOLS=OFF >/dev/null
if ! cmake --build "$here/build" -- -n 2>/dev/null | grep -q '^ninja: no work to do'; then
  echo "Building the game..."
  log="$here/build/run-build.log"
  if ! cmake --build "$here/build" >"$log" 2>&1; then
    tail -n 40 "$log"
    exit 1
  fi
fi
echo "Keys: arrows (or W A S D) walk, B held dashes, C swings, V calls the party, Alt+Enter or F11 full screen, F12 screenshot, Escape quits."
cd "$here/build/bin"
exec ./pokopoko
