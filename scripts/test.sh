#!/usr/bin/env bash
# Builds and runs every test suite: the native unit tests under ASan/UBSan, and the
# cross-built 32-bit product's unit, Windows and end-to-end tests under Wine, in full, on every
# machine: natively where this machine runs 32-bit programs, otherwise under emulation
# (cmake/wine-emulation.sh). The 64-bit test vehicle (preset windows64) is not part of this run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-prereqs.sh
bash scripts/check-format.sh
bash scripts/windows-preset.sh >/dev/null
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows
# A short run of every fuzz target; scripts/fuzz.sh 3600 is the long run.
bash scripts/fuzz.sh 15
