#!/usr/bin/env bash
# Starts or stops the one Xvfb display and persistent wineserver that a test run shares.
#   wine-session.sh start [win32|win64]   (idempotent: reuses a live session)
#   wine-session.sh stop [win32|win64]    (stops only this session's own server and display)
# State lives in build/wine (win32, the default) or build/wine64: the private prefix and the
# display number.
set -eEuo pipefail
# A step that fails says which one it was: several run silenced.
trap 'echo "wine-session: failed (exit $?) at line $LINENO: $BASH_COMMAND" >&2' ERR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
wine_select "${2:-win32}"

display_alive() {
    [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null
}

start_display() {
    local n=90
    while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    echo ":$n" >"$state/display"
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && return 0; sleep 0.1; done
    echo "Xvfb did not start on :$n" >&2; exit 1
}

no_debugger() {
    "$WINE_INIT" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
        /v Debugger /d '' /f "$@" >/dev/null 2>&1
}

# A new prefix, booted; false (the reason in $state/wineboot.log) when it did not come up whole.
make_prefix() {
    if [ -d "$WINEPREFIX" ]; then "$WINESERVER" -k 2>/dev/null || true; fi
    rm -rf "$WINEPREFIX"
    "$WINE_INIT" wineboot -i >"$state/wineboot.log" 2>&1 || return 1
    "$WINESERVER" -w || return 1
    if [ -n "$i386_emulated" ] && [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
        echo "the 32-bit half of the prefix $WINEPREFIX was not installed" >>"$state/wineboot.log"
        return 1
    fi
}

show_boot_failure() {
    echo "wine-session: the prefix $WINEPREFIX did not boot; $1. The boot said:" >&2
    tail -n 20 "$state/wineboot.log" >&2 || true
}

# The prefix's settings; a prefix made with an older list is made anew.
prefix_settings=2
init_prefix() {
    [ "$(cat "$WINEPREFIX/.bitra-ready" 2>/dev/null)" = "$prefix_settings" ] && return 0
    if [ -n "$i386_emulated" ]; then "$here/wine-emulation.sh" setup "$i386_emulated"; fi
    # A fresh prefix under emulation once failed to boot with no word said: the boot's output is
    # kept, shown when it fails, and the boot is tried a second time before the run gives up.
    make_prefix || { show_boot_failure "retrying once"; make_prefix; } ||
        { show_boot_failure "giving up"; exit 1; }
    # "Courier New" must be a monospaced face; no window manager, so unmanaged windows close fast.
    "$WINE_INIT" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null 2>&1
    "$WINE_INIT" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # A program that crashes ends at once: no debugger is started (an empty command fails to
    # start), where winedbg under emulation would wait forever. A 64-bit prefix has two views.
    if [ "$WINEARCH" = win64 ]; then
        no_debugger /reg:32
        no_debugger /reg:64
    else
        no_debugger
    fi
    "$WINESERVER" -w
    echo "$prefix_settings" >"$WINEPREFIX/.bitra-ready"
}

case "${1:-}" in
start)
    display_alive || start_display
    export DISPLAY=$(cat "$state/display")
    init_prefix
    # Detached from the caller's pipes: a test runner waits for every holder of its output.
    "$WINESERVER" -p </dev/null >/dev/null 2>&1 || true
    # Start Wine's own background processes now, also detached, so no test run owns them.
    "$WINE_INIT" cmd /c exit </dev/null >/dev/null 2>&1 || true
    ;;
stop)
    if [ -d "$WINEPREFIX" ]; then "$WINESERVER" -k 2>/dev/null || true; fi
    if display_alive; then kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true; fi
    rm -f "$state/xvfb.pid" "$state/display"
    ;;
*)
    echo "usage: $0 start|stop [win32|win64]" >&2; exit 2 ;;
esac
