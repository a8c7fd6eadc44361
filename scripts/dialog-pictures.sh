#!/usr/bin/env bash
# Renders every property dialog and the about box through the host stand-in under Wine and
# writes them as docs/dialogs/*.png. Needs a built host and plug-in: the 32-bit build, or the
# 64-bit test vehicle where this machine cannot run 32-bit programs.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$(bash scripts/windows-preset.sh)
work=$(mktemp -d "${TMPDIR:-/tmp}/bitra-dialogs.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp docs/dialogs/dialogs.nbs "$work/"
(cd "$work" && "$OLDPWD/cmake/wine-run.sh" "$OLDPWD/build/$preset/bitrahost.exe" dialogs.nbs)
for picture in "$work"/*.bmp; do
    name=$(basename "$picture" .bmp)
    /usr/bin/convert "$picture" "docs/dialogs/$name.png"
done
echo "pictures of the dialogs: docs/dialogs/ (drawn by the $preset build)"
