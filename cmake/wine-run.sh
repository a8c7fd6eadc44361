#!/usr/bin/env bash
# Runs a Windows program under the Wine of its own architecture, in the build's private prefix
# and display. Starts the shared session when none is running (so a single test can be run by hand).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
arch=$(pe_arch "$1")
wine_select "$arch"
if ! { [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; }; then
    "$here/wine-session.sh" start "$arch"
fi
export DISPLAY=$(cat "$state/display")
exec "$WINE" "$@"
