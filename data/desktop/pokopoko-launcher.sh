#!/bin/sh
# Starts the installed game in its program folder, where it reads its
# pictures and data files: <prefix>/bin/pokopoko runs
# <prefix>/lib/pokopoko/pokopoko from inside <prefix>/lib/pokopoko.
here=$(dirname "$(readlink -f "$0")")
# A relative record file is kept in the folder the game was started from.
POKOPOKO_START_DIR=${POKOPOKO_START_DIR:-$PWD}
export POKOPOKO_START_DIR
cd "$here/../lib/pokopoko" || exit 1
exec ./pokopoko "$@"
