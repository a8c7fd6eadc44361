#!/usr/bin/env bash
# Runs a Windows program under the Wine of its own architecture, in the build's private prefix
# and display. Starts the shared session when none is running (so a single test can be run by hand).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
wine_use_session "$(pe_arch "$1")"
# BITRA_ADDRESS_SPACE_KIB (a test's limits set it): the program's address space, in KiB. Under
# emulation it is left alone: qemu reserves the guest's whole 4 GiB of address space as it
# starts, so the limit would stop it before the program runs, and the 32-bit program's own
# 2 GiB bound it instead.
if [ -n "${BITRA_ADDRESS_SPACE_KIB:-}" ]; then
    if [ -z "$i386_emulated" ]; then ulimit -v "$BITRA_ADDRESS_SPACE_KIB"; fi
    unset BITRA_ADDRESS_SPACE_KIB
fi
exec "$WINE" "$@"
