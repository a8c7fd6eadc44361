#!/usr/bin/env bash
# Builds everything for Windows and runs the demo through the host stand-in under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-prereqs.sh
cmake --preset windows >/dev/null
cmake --build --preset windows
mkdir -p build/demo
cp demo/demo.nbs build/demo/
cd build/demo
trap '../../cmake/wine-session.sh stop' EXIT
../../cmake/wine-run.sh ../windows/bitrahost.exe --trace demo.nbs
