#!/usr/bin/env bash
# A seeded random soak of the real plug-in through the host stand-in under Wine, with real input
# (tests/soak/wine/soak.py): keys, typing, the mouse, the wheel, the clipboard with another
# program's text, the actions and their dialogs, checked against a model after every step.
#
#   scripts/soak.sh SECONDS [SEED]        soak for SECONDS with SEED (default: a fresh one)
#   scripts/soak.sh --replay SEED [STEPS] play the first STEPS steps of SEED again (a failure
#                                         prints this command)
#
# Uses the 32-bit build in build/windows (BITRA_BUILD_DIR overrides it), building the host and
# the plug-in first; the Wine session is the build's own (BITRA_WINE_DIR), started when none runs.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BITRA_BUILD_DIR:-$repo/build/windows}
usage() {
    echo "usage: $0 SECONDS [SEED] | --replay SEED [STEPS]" >&2
    exit 2
}
[ $# -ge 1 ] || usage
if [ "$1" = --replay ]; then
    [ $# -ge 2 ] || usage
    args=(--replay "$2")
    [ $# -ge 3 ] && args+=(--steps "$3")
else
    args=(--seconds "$1")
    [ $# -ge 2 ] && args+=(--seed "$2")
fi
if [ -z "${BITRA_BUILD_DIR:-}" ]; then
    cmake --preset windows >/dev/null
fi
cmake --build "$build" --target bitrahost BitraEdit >/dev/null
exec python3 "$repo/tests/soak/wine/soak.py" --build "$build" "${args[@]}"
