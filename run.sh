#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/scripts/deps.sh" game
bash "$here/scripts/build.sh" build -DPOKO_TESTS=OFF -DPOKO_BENCH=OFF
cd "$here/build/bin"
exec ./pokopoko
