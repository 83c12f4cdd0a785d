#!/bin/sh
# Starts the installed game in its program folder, where it reads its
# pictures and data files: <prefix>/bin/pokopoko runs
# <prefix>/lib/pokopoko/pokopoko from inside <prefix>/lib/pokopoko.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/pokopoko" || exit 1
exec ./pokopoko "$@"
