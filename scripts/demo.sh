#!/usr/bin/env bash
# Builds everything for Windows and runs the demo through the host stand-in under Wine: the
# plug-in registers its actions, an editor is attached to a rectangle with demo/sample.bin,
# a byte is clicked, a copy saved and the editor's picture written to build/demo/demo.png;
# then the file is converted to hex text and back.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-prereqs.sh
# The product itself runs the demo, natively or under emulation (scripts/windows-preset.sh says
# which).
bash scripts/windows-preset.sh >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows
rm -rf build/demo
mkdir -p build/demo
cp demo/demo.nbs demo/sample.bin build/demo/
cd build/demo
trap '../../cmake/wine-session.sh stop win32' EXIT
../../cmake/wine-run.sh ../windows/bitrahost.exe --trace demo.nbs
cmp sample.bin sample.saved.bin && cmp sample.bin sample.copy.bin && cmp sample.bin sample.var.bin
/usr/bin/convert demo.bmp demo.png  # Debian's ImageMagick, whatever else is on PATH
echo "picture of the editor: build/demo/demo.png (drawn by the 32-bit build)"
echo "round trip: sample.bin -> sample.hex ($(stat -c %s sample.hex) hex digits) -> identical copies"
