#!/usr/bin/env bash
# Renders every property dialog and the about box through the host stand-in under Wine and
# writes them as docs/dialogs/*.png. Needs the built 32-bit host and plug-in (build/windows, run
# natively or under emulation: scripts/windows-preset.sh says which); BITRA_PICTURES_BUILD names
# another build folder. The pictures are drawn in a Wine session of their own, whose prefix has
# the Marlett font of the caption buttons (scripts/picture-session.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/windows-preset.sh >/dev/null
build=$(cd "${BITRA_PICTURES_BUILD:-build/windows}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/bitra-dialogs.XXXXXX")
source scripts/picture-session.sh
trap 'picture_session_stop; rm -rf "$work"' EXIT
picture_session_start "$build/bitrahost.exe"
cp docs/dialogs/dialogs.nbs "$work/"
(cd "$work" && "$OLDPWD/cmake/wine-run.sh" "$build/bitrahost.exe" dialogs.nbs)
for picture in "$work"/*.bmp; do
    name=$(basename "$picture" .bmp)
    /usr/bin/convert "$picture" "docs/dialogs/$name.png"
done
echo "pictures of the dialogs: docs/dialogs/ (drawn by $build)"
