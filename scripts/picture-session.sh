# shellcheck shell=bash
# Sourced by the picture scripts (dialog-pictures.sh, editor-pictures.sh): the Wine session that
# draws the pictures, apart from the tests' sessions, in build/pictures-wine (or
# BITRA_PICTURES_WINE_DIR). Its prefix holds Wine's Marlett font, so that the caption buttons
# show their glyphs and not the letters that stand for them (an "r" for the close box).
#
# Marlett is the Wine project's own font (LGPL-2.1+), from Debian's fonts-wine package. The
# package is unpacked here, not installed: installed, it gives every prefix Wine's other fonts too
# (MS Sans Serif among them), and the tests measure text in the fonts their prefix has.
#   picture_session_start PROGRAM.exe    starts the session for PROGRAM's architecture
#   picture_session_stop                 stops it (by its own server and display)

picture_session_start() {
    local root fonts
    source cmake/wine-env.sh
    picture_arch=$(pe_arch "$1")
    root=${BITRA_PICTURES_WINE_DIR:-$PWD/build/pictures-wine}
    mkdir -p "$root"
    export BITRA_WINE_DIR=$root/win32 BITRA_WINE64_DIR=$root/win64
    cmake/wine-session.sh start "$picture_arch"
    wine_select "$picture_arch"
    fonts=$WINEPREFIX/drive_c/windows/Fonts
    if [ ! -f "$fonts/marlett.ttf" ]; then
        cp "$(picture_marlett "$root")" "$fonts/marlett.ttf"
    fi
}

picture_session_stop() {
    if [ -n "${picture_arch:-}" ]; then cmake/wine-session.sh stop "$picture_arch"; fi
}

# The path of marlett.ttf: Wine's own where fonts-wine is installed, else one unpacked into DIR.
#   picture_marlett DIR
picture_marlett() {
    local unpacked
    if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        echo /usr/share/wine/fonts/marlett.ttf
        return
    fi
    if [ ! -f "$1/marlett.ttf" ]; then
        unpacked=$(mktemp -d "${TMPDIR:-/tmp}/bitra-fonts.XXXXXX")
        if ! (cd "$unpacked" && apt-get download -qq fonts-wine >/dev/null 2>&1); then
            rm -rf "$unpacked"
            echo "cannot fetch Debian's fonts-wine for the Marlett font (apt-get update first?)" >&2
            return 1
        fi
        dpkg-deb -x "$unpacked"/fonts-wine_*.deb "$unpacked/root"
        cp "$unpacked/root/usr/share/wine/fonts/marlett.ttf" "$1/marlett.ttf"
        rm -rf "$unpacked"
    fi
    echo "$1/marlett.ttf"
}
