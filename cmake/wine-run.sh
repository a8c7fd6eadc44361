#!/usr/bin/env bash
# Runs a Windows program under the Wine of its own architecture, in the build's private prefix
# and display. Starts the shared session when none is running (so a single test can be run by hand).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
wine_use_session "$(pe_arch "$1")"
exec "$WINE" "$@"
