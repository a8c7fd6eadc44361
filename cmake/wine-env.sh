# Sourced by wine-run.sh and wine-session.sh: the Wine of one architecture and its session state.
#   wine_select win32|win64
# sets WINE, WINESERVER, WINEARCH, WINEPREFIX and $state (the session's folder: build/wine for
# 32-bit programs, build/wine64 for the 64-bit test vehicle). /usr/bin/wine always picks the
# 32-bit loader when wine32 is installed, so the 64-bit loader is called directly.
wine_select() {
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    case "$1" in
    win32)
        WINE=wine WINESERVER=wineserver WINEARCH=win32
        state=${BITRA_WINE_DIR:-$here/../build/wine} ;;
    win64)
        WINE=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64 WINEARCH=win64
        state=${BITRA_WINE64_DIR:-$here/../build/wine64} ;;
    *)
        echo "unknown Wine architecture: $1" >&2; return 2 ;;
    esac
    mkdir -p "$state"
    state=$(cd "$state" && pwd)
    export WINEPREFIX=$state/prefix WINEARCH WINEDEBUG=-all LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml=" WINESERVER
}

# Selects the Wine of an architecture and the display of its session, starting the session when
# none is running (so that a single test can be run by hand).
#   wine_use_session win32|win64
wine_use_session() {
    wine_select "$1" || return
    if ! { [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; }; then
        "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-session.sh" start "$1"
    fi
    export DISPLAY
    DISPLAY=$(cat "$state/display")
}

# The architecture of a PE program: win64 for an x86-64 image, win32 otherwise.
pe_arch() {
    local header machine
    header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    machine=$(od -An -tx2 -j$((header + 4)) -N2 "$1" | tr -d ' ')
    [ "$machine" = 8664 ] && echo win64 || echo win32
}
