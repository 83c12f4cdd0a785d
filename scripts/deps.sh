#!/usr/bin/env bash
# Installs the Debian packages a command needs, skipping what is already
# present. `deps.sh game` (used by run.sh) installs what the game needs to
# build and run; `deps.sh tests` (used by test.sh) adds what the tests,
# benchmarks and tools need. To add a package, add its name to one list.
set -euo pipefail

game_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  libfluidsynth-dev timgm6mb-soundfont
  libpng-dev libx11-dev xdg-user-dirs
)

test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream
  libopenal-dev
  libpixman-1-dev
  clang libclang-rt-14-dev
)

packages=("${game_packages[@]}")
case "${1:-game}" in
  game) ;;
  tests) packages+=("${test_packages[@]}") ;;
  *) echo "usage: deps.sh [game|tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
