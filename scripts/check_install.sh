#!/usr/bin/env bash
# Installs a build into a temporary prefix, validates the desktop entry and
# the AppStream metainfo, and starts the installed launcher headless from
# another folder: it must find its pictures and data files and still be
# running when stopped after a few seconds.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/pokopoko lib/pokopoko/pokopoko share/applications/pokopoko.desktop \
         share/metainfo/org.pokopoko.runners.metainfo.xml \
         share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/pokopoko.png; do
  [ -e "$prefix/$f" ] || { echo "install check: $f is missing"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/pokopoko.desktop"
if ! out="$(appstreamcli validate --no-net "$prefix/share/metainfo/org.pokopoko.runners.metainfo.xml" 2>&1)"; then
  echo "$out"; exit 1
fi

# Its own runtime and configuration folders, so a game already running on
# this machine does not make this one a second instance.
mkdir -m 700 "$prefix/run" "$prefix/config" "$prefix/elsewhere"
status=0
(cd "$prefix/elsewhere" && POKO_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  XDG_RUNTIME_DIR="$prefix/run" XDG_CONFIG_HOME="$prefix/config" \
  timeout 5 "$prefix/bin/pokopoko" >"$prefix/out.txt" 2>"$prefix/err.txt") || status=$?
if [ "$status" -ne 124 ]; then
  echo "install check: the installed game stopped by itself (status $status)"; cat "$prefix/err.txt"; exit 1
fi
if grep -E "picture (folder )?not found|cannot read the picture|none of the data files" "$prefix/err.txt"; then
  echo "install check: the installed game did not find its files"; exit 1
fi
echo "install check: the installed tree validates and starts"
