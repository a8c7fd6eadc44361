#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's private prefix and display.
# Starts the shared session when none is running (so a single test can be run by hand).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
state=${BITRA_WINE_DIR:-$here/../build/wine}
if ! { [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; }; then
    "$here/wine-session.sh" start
fi
state=$(cd "$state" && pwd)
export WINEPREFIX=$state/prefix WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY=$(cat "$state/display")
exec wine "$@"
