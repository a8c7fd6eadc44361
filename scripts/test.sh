#!/usr/bin/env bash
# Builds and runs every test suite: the native unit tests under ASan/UBSan, and the
# cross-built unit and end-to-end tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-prereqs.sh
bash scripts/check-format.sh
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows
# A short run of every fuzz target; scripts/fuzz.sh 3600 is the long run.
bash scripts/fuzz.sh 15
