#!/usr/bin/env bash
# Prints the preset whose Windows programs the tests, the demo and the pictures run: "windows",
# the 32-bit product itself, on every machine; and says on stderr, in one line, how this machine
# runs them: natively where its kernel runs 32-bit programs, otherwise under user-mode emulation
# (cmake/wine-emulation.sh: Debian's 32-bit Wine loader under qemu-i386). cmake/wine-env.sh
# makes the same choice for every program it starts. BITRA_WINE32=emulated forces the emulation.
set -euo pipefail
source "$(cd "$(dirname "$0")" && pwd)/../cmake/wine-env.sh"
probe_dir=$(mktemp -d "${TMPDIR:-/tmp}/bitra-probe32.XXXXXX")
trap 'rm -rf "$probe_dir"' EXIT
if [ "${BITRA_WINE32:-}" = emulated ]; then
    echo "Windows programs: the 32-bit build under emulation (forced by BITRA_WINE32=emulated)" >&2
elif i386_runs_natively "$probe_dir"; then
    echo "Windows programs: the 32-bit build, run natively (this machine runs 32-bit programs)" >&2
else
    echo "Windows programs: the 32-bit build under emulation (qemu-i386; this machine cannot run 32-bit programs)" >&2
fi
echo windows
