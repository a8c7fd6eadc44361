# Sourced by wine-run.sh and wine-session.sh: the Wine of one architecture and its session state.
#   wine_select win32|win64
# sets WINE (runs a program), WINE_INIT (creates the prefix and starts its services),
# WINESERVER, WINEARCH, WINEPREFIX, $state (the session's folder: build/wine for 32-bit programs,
# build/wine64 for the 64-bit test vehicle) and $i386_emulated (the emulation's folder when
# 32-bit programs run under emulation, else empty). /usr/bin/wine always picks the 32-bit
# loader when wine32 is installed, so the 64-bit loader is called directly.
#
# 32-bit programs run natively where the kernel runs 32-bit code, and otherwise under user-mode
# emulation (cmake/wine-emulation.sh, set up when a session starts, in build/wine-i386 or
# BITRA_WINE_EMULATION_DIR, which every session of the checkout shares): the i386 loader under
# qemu-i386 with the native 64-bit wineserver, in a WoW64 prefix of the session's own.
# BITRA_WINE32=emulated forces the emulation, to check that path on a machine that would not
# need it.
# The i386 libraries 32-bit Wine loads, on both roads the same: wine32:i386 needs only some of
# them and recommends the rest, and the install runs without recommendations. The X extensions
# change what Wine does: without XFixes it notices another program's clipboard only by polling
# every 2 s, so a paste right after xclip's offer pastes the earlier clipboard; without XRender,
# XInput2, RandR, Xcursor, Xinerama, Composite and XF86VidMode, fonts, input and window handling
# differ. scripts/install-prereqs.sh installs them where 32-bit programs run natively;
# cmake/wine-emulation.sh unpacks them with wine32 for the emulation.
WINE32_I386_LIBRARIES=(libfreetype6 libfontconfig1 libx11-6 libxext6 libxrender1 libxi6 libxrandr2
    libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1 libgnutls30)

wine_select() {
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    unset WINELOADER
    i386_emulated=
    case "$1" in
    win32)
        state=${BITRA_WINE_DIR:-$here/../build/wine}
        mkdir -p "$state"
        state=$(cd "$state" && pwd)
        if [ "${BITRA_WINE32:-}" != emulated ] && i386_runs_natively "$state"; then
            WINE=wine WINE_INIT=wine WINESERVER=wineserver WINEARCH=win32
            WINEPREFIX=$state/prefix
        else
            i386_emulated=${BITRA_WINE_EMULATION_DIR:-$here/../build/wine-i386}
            WINE=$i386_emulated/root32/usr/lib/wine/wine
            WINE_INIT=$i386_emulated/host/usr/lib/wine/wine64
            WINESERVER=/usr/lib/wine/wineserver64 WINEARCH=win64
            WINEPREFIX=$state/prefix-wow64
        fi ;;
    win64)
        WINE=/usr/lib/wine/wine64 WINE_INIT=/usr/lib/wine/wine64
        WINESERVER=/usr/lib/wine/wineserver64 WINEARCH=win64
        state=${BITRA_WINE64_DIR:-$here/../build/wine64}
        mkdir -p "$state"
        state=$(cd "$state" && pwd)
        WINEPREFIX=$state/prefix ;;
    *)
        echo "unknown Wine architecture: $1" >&2; return 2 ;;
    esac
    export WINEPREFIX WINEARCH WINEDEBUG=-all LC_ALL=C.UTF-8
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

# Succeeds when this machine's kernel runs 32-bit x86 programs. The probe is direct: a minimal
# 32-bit Linux program (exit(0) through int 0x80), kept in DIR; a kernel with 32-bit emulation
# off refuses to execute it ("Exec format error").
#   i386_runs_natively DIR
i386_runs_natively() {
    local probe=$1/probe-i386
    if [ ! -x "$probe" ]; then
        # ELF header (52 bytes), one loadable segment (32 bytes) at 0x08048000, then the code at
        # 0x54: mov eax, 1; xor ebx, ebx; int 0x80.
        {
            printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'
            printf '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00'
            printf '\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00'
            printf '\x00\x00\x00\x00'
            printf '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08'
            printf '\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00'
            printf '\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80'
        } >"$probe.$$"
        chmod +x "$probe.$$"
        mv "$probe.$$" "$probe"
    fi
    "$probe" 2>/dev/null
}

# The architecture of a PE program: win64 for an x86-64 image, win32 otherwise.
pe_arch() {
    local header machine
    header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    machine=$(od -An -tx2 -j$((header + 4)) -N2 "$1" | tr -d ' ')
    [ "$machine" = 8664 ] && echo win64 || echo win32
}
