#!/usr/bin/env bash
# Builds and runs every test suite: the native unit tests under ASan/UBSan, and the
# cross-built unit and end-to-end tests under Wine. The Windows suites run the 32-bit product
# where this machine runs 32-bit programs, and the 64-bit test vehicle elsewhere; the 32-bit
# product is built, and its shape checked, on every machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-prereqs.sh
bash scripts/check-format.sh
preset=$(bash scripts/windows-preset.sh)
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native
cmake --preset windows >/dev/null
cmake --build --preset windows
if [ "$preset" = windows ]; then
    ctest --preset windows
else
    ctest --preset windows -R '^product\.'
    cmake --preset windows64 >/dev/null
    cmake --build --preset windows64
    ctest --preset windows64
fi
# A short run of every fuzz target; scripts/fuzz.sh 3600 is the long run.
bash scripts/fuzz.sh 15
