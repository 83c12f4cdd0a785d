#!/usr/bin/env bash
# The library as another program sees it. A library-only configure
# (-DPOKO_GAME=OFF) must have no game in it and install the library alone;
# the examples are built against that install with find_package (and one
# with pkg-config), and each runs headless for a few frames, as does the
# game. The library's archive is taken from the normal build given, not
# built a second time.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "examples check: $*"; exit 1; }

cmake -S "$here" -B "$work/library" -G Ninja -DPOKO_GAME=OFF >/dev/null
targets="$(ninja -C "$work/library" -t targets all)"
for game in pokopoko pokogame artgen icons assets; do
  if grep -qE "(^|/)$game(:| )" <<<"$targets"; then fail "the library-only build has $game"; fi
done
cp "$build/libpokolib.a" "$work/library/libpokolib.a"
cmake --install "$work/library" --prefix "$work/usr" >/dev/null
for f in include/pokolib/el/system/el_system.h include/pokolib/el/draw/el_draw.h include/pokolib/platform/window.h \
         lib/libpokolib.a lib/cmake/pokolib/pokolibConfig.cmake lib/cmake/pokolib/pokolibTargets.cmake \
         lib/pkgconfig/pokolib.pc; do
  [ -e "$work/usr/$f" ] || fail "$f is missing from the library's install"
done
[ ! -e "$work/usr/bin" ] || fail "the library's install has bin/"
# The game's build lays out the same library in its component.
cmake --install "$build" --component pokolib --prefix "$work/component" >/dev/null
diff <(cd "$work/usr" && find . | sort) <(cd "$work/component" && find . | sort) ||
  fail "the game build's pokolib component differs from the library-only install"

cmake -S "$here/examples" -B "$work/examples" -G Ninja -DCMAKE_PREFIX_PATH="$work/usr" >/dev/null
cmake --build "$work/examples" >/dev/null
PKG_CONFIG_PATH="$work/usr/lib/pkgconfig" c++ -std=c++20 -o "$work/examples/pkgconfig_01" \
  "$here/examples/01_window_picture_text.cpp" $(PKG_CONFIG_PATH="$work/usr/lib/pkgconfig" pkg-config --cflags --libs pokolib)

# Each program in its own runtime and configuration folders. The first one
# names nothing: it must read the settings file named after its executable
# and leave the game's alone.
mkdir -m 700 "$work/run" "$work/config"
mkdir -p "$work/config/01_window_picture_text" "$work/config/pokopoko"
echo "example-check = 1" >"$work/config/01_window_picture_text/settings.conf"
echo "game-check = 1" >"$work/config/pokopoko/settings.conf"
for program in "$work"/examples/[0-9][0-9]_*; do
  [ -x "$program" ] || continue
  name="$(basename "$program")"
  status=0
  XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" POKO_FRAMES=30 POKO_HEADLESS=1 \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$program" 2>"$work/$name.err" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/$name.err"; fail "$name ended with status $status"; }
done
grep -q "^01_window_picture_text: .*01_window_picture_text/settings.conf line 1: unknown setting 'example-check'" \
  "$work/01_window_picture_text.err" || { cat "$work/01_window_picture_text.err"; fail "01 did not read its own settings"; }
if grep -q "pokopoko\|game-check" "$work"/*.err; then fail "an example read the game's settings"; fi
# The game honours the frame limit as well: it ends by itself, status 0.
mkdir -m 700 "$work/game-run" "$work/game-config"
status=0
(cd "$build/bin" && XDG_RUNTIME_DIR="$work/game-run" XDG_CONFIG_HOME="$work/game-config" POKO_FRAMES=30 \
  POKO_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 ./pokopoko 2>"$work/game.err") || status=$?
[ "$status" -eq 0 ] || { cat "$work/game.err"; fail "the game under POKO_FRAMES ended with status $status"; }
echo "examples check: the library installs alone, and the examples build and run against it"
