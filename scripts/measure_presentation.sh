#!/usr/bin/env bash
# Measures the processor share of the game and the showcase on each
# presentation path, side by side in one run, on a desktop without a
# graphics card: a private Xvfb (1920 x 1080, 24 bits, its software OpenGL)
# with openbox, and SDL's dummy video driver. Also the time from the start
# to the first picture in the window.
#
#   scripts/measure_presentation.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR (default build) holds bin/pokopoko and bin/pokoshowcase;
# SECONDS (default 10) is how long each case is measured, after 3 s to
# settle. Needs Xvfb, openbox, xdotool and ImageMagick's import. Only the
# processes this script starts are stopped.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
seconds="${2:-10}"
settle=3
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "measure_presentation: $tool is missing" >&2; exit 1; }
done
[[ -x "$build/bin/pokopoko" && -x "$build/bin/pokoshowcase" ]] ||
  { echo "measure_presentation: no bin/pokopoko and bin/pokoshowcase in $build" >&2; exit 1; }

scratch="$(mktemp -d)"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display number nobody uses.
display=""
for n in $(seq 90 140); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "measure_presentation: no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
started+=($!)
for _ in $(seq 50); do DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY="$display" openbox >"$scratch/openbox.log" 2>&1 &
started+=($!)
sleep 1

ticks="$(getconf CLK_TCK)"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# run NAME PROGRAM PATH DRIVER SETTINGS [W H]: starts the program with its
# own settings and runtime folders (its window resized to W x H when given),
# and prints its processor share.
run() {
  local name="$1" program="$2" path="$3" driver="$4" settings="$5" width="${6:-}" height="${7:-}"
  local home="$scratch/$name-$path"
  mkdir -p "$home/config/pokopoko" "$home/runtime"
  chmod 700 "$home/runtime"
  printf '%s' "$settings" >"$home/config/pokopoko/settings.conf"
  local -a environment=(env -u POKO_HEADLESS -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "DISPLAY=$display"
    SDL_AUDIODRIVER=dummy "XDG_CONFIG_HOME=$home/config" "XDG_RUNTIME_DIR=$home/runtime"
    "POKO_PRESENTATION=$path")
  [[ -n "$driver" ]] && environment+=("SDL_VIDEODRIVER=$driver")
  (cd "$build/bin" && exec "${environment[@]}" "./$program" >"$home/log" 2>&1) &
  local pid=$!
  started+=("$pid")
  sleep "$settle"
  if [[ -n "$width" ]]; then
    local id
    id="$(DISPLAY="$display" xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)"
    [[ -n "$id" ]] && DISPLAY="$display" xdotool windowsize "$id" "$width" "$height"
    sleep 1
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    printf '%-34s %-8s ended early: %s\n' "$name" "$path" "$(head -c 200 "$home/log")"
    return
  fi
  local before after
  before="$(cpu_ticks "$pid")"
  sleep "$seconds"
  after="$(cpu_ticks "$pid")"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v p="$path" -v d="$((after - before))" -v t="$ticks" -v s="$seconds" \
    'BEGIN { printf "%-34s %-8s %5.1f %% of a core\n", n, p, 100 * d / (t * s) }'
}

# first_frame PATH: the time from the start to a window whose picture is not
# all black (screenshots are taken as fast as they come, ~30-60 ms apart).
first_frame() {
  local path="$1" home="$scratch/start-$1"
  mkdir -p "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  local start now id="" mean
  start="$(date +%s%N)"
  (cd "$build/bin" && exec env -u POKO_HEADLESS -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "DISPLAY=$display" \
    SDL_AUDIODRIVER=dummy "XDG_CONFIG_HOME=$home/config" "XDG_RUNTIME_DIR=$home/runtime" \
    "POKO_PRESENTATION=$path" ./pokopoko >"$home/log" 2>&1) &
  local pid=$!
  started+=("$pid")
  local deadline=$((start + 20000000000)) shown=0
  while (($(date +%s%N) < deadline)); do
    [[ -z "$id" ]] && id="$(DISPLAY="$display" xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)"
    if [[ -n "$id" ]]; then
      mean="$(DISPLAY="$display" import -window "$id" -format '%[fx:mean]' info: 2>/dev/null || echo 0)"
      if awk -v m="$mean" 'BEGIN { exit !(m > 0.02) }'; then shown=1; break; fi
    fi
    sleep 0.01
  done
  now="$(date +%s%N)"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ((shown)); then
    printf '%-34s %-8s %5d ms\n' "start to first picture" "$path" "$(((now - start) / 1000000))"
  else
    printf '%-34s %-8s no picture within 20 s\n' "start to first picture" "$path"
  fi
}

echo "Xvfb $display 1920x1080x24 with openbox; ${seconds} s per case after ${settle} s"
for path in texture surface; do run "game windowed 800x600" pokopoko "$path" "" ""; done
for path in texture surface; do run "game windowed 1200x900" pokopoko "$path" "" "" 1200 900; done
for path in texture surface; do run "game full screen 1920x1080" pokopoko "$path" "" $'fullscreen = on\n'; done
for path in texture surface; do run "showcase windowed" pokoshowcase "$path" "" ""; done
for path in texture surface; do run "game, SDL dummy video driver" pokopoko "$path" dummy ""; done
for path in texture surface; do first_frame "$path"; done
