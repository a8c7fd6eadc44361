#!/usr/bin/env bash
# Renders the attached editor through the host stand-in under Wine (docs/editor/pictures.nbs)
# and writes the pictures as docs/editor/*.png. The attached editors take no drops, so the
# picture of a drop in progress comes from the drag-and-drop test of the win32 suite, which
# holds a drag over an editor with drag and drop switched on. Needs the built 32-bit host,
# plug-in and tests (build/windows, run natively or under emulation: scripts/windows-preset.sh
# says which; BITRA_PICTURES_BUILD names another build folder); and xclip, which offers the
# text whose paste opens the format-selection dialog. The pictures are drawn in a Wine session of their
# own, whose prefix has the Marlett font of the caption buttons (scripts/picture-session.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/windows-preset.sh >/dev/null
build=$(cd "${BITRA_PICTURES_BUILD:-build/windows}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/bitra-editor.XXXXXX")
offer=
source scripts/picture-session.sh
cleanup() {
    if [ -n "$offer" ]; then kill "$offer" 2>/dev/null || true; fi
    picture_session_stop
    rm -rf "$work"
}
trap cleanup EXIT
cp docs/editor/pictures.nbs "$work/"
export BITRA_HOST_EXE="$build/bitrahost.exe" BITRA_HOST_TESTS="$PWD/tests/host"
picture_session_start "$BITRA_HOST_EXE"
source tests/host/x11-display.sh
# Another program owns the clipboard, offering plain text, while the script runs.
timeout 60 xclip -quiet -i -selection clipboard <<<'CA FE' >/dev/null 2>&1 &
offer=$!
sleep 0.5
(cd "$work" && "$OLDPWD/cmake/wine-run.sh" "$BITRA_HOST_EXE" pictures.nbs)
BITRA_DOC_PICTURES="$work" cmake/wine-run.sh "$build/tests/win32/win32_tests.exe" \
    --gtest_filter='*TheDropMarkerShowsWhileTheDragIsHeld' >/dev/null
for picture in "$work"/*.bmp; do
    name=$(basename "$picture" .bmp)
    # Few colours are drawn: a palette keeps the files small.
    /usr/bin/convert "$picture" -strip -define png:exclude-chunks=date,time -colors 64 \
        "PNG8:docs/editor/$name.png"
done
echo "pictures of the editor: docs/editor/ (drawn by $build)"
