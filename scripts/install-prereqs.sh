#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine (run as root).
# Idempotent: packages already present are skipped by apt.
# The 32-bit product runs under 32-bit Wine where this machine runs 32-bit programs; elsewhere
# under emulation, which needs 64-bit Wine (its wineserver and prefix) and mmdebstrap to unpack
# qemu-user-static and Debian's 32-bit Wine privately when the first Wine session starts
# (cmake/wine-emulation.sh; that step downloads from the Debian mirror apt uses).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../cmake/wine-env.sh"
probe_dir=$(mktemp -d "${TMPDIR:-/tmp}/bitra-probe32.XXXXXX")
trap 'rm -rf "$probe_dir"' EXIT
native32=
[ "${BITRA_WINE32:-}" != emulated ] && i386_runs_natively "$probe_dir" && native32=1
need=()
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686-posix)
command -v wine >/dev/null || need+=(wine)
if [ -n "$native32" ]; then
    for package in wine32 "${WINE32_I386_LIBRARIES[@]}"; do
        dpkg -s "$package:i386" >/dev/null 2>&1 || need+=("$package:i386")
    done
else
    [ -x /usr/lib/wine/wine64 ] || need+=(wine64)
    command -v mmdebstrap >/dev/null || need+=(mmdebstrap)
fi
command -v gcc >/dev/null || need+=(gcc)
command -v Xvfb >/dev/null || need+=(xvfb xauth)
command -v xdotool >/dev/null || need+=(xdotool)
command -v xclip >/dev/null || need+=(xclip)
[ -e /usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf ] || need+=(fonts-liberation)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v clang >/dev/null || need+=(clang)
command -v clang-format >/dev/null || need+=(clang-format)
dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || need+=(libclang-rt-14-dev)
dpkg -s libbenchmark-dev >/dev/null 2>&1 || need+=(libbenchmark-dev)
[ -d /usr/src/googletest ] || need+=(googletest)
dpkg -s libgtest-dev >/dev/null 2>&1 || need+=(libgtest-dev)
dpkg -s imagemagick >/dev/null 2>&1 || need+=(imagemagick)
command -v xxd >/dev/null || need+=(xxd)
command -v python3 >/dev/null || need+=(python3)
# The release package's documents are rendered to HTML (scripts/package.sh).
command -v pandoc >/dev/null || need+=(pandoc)
[ ${#need[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${need[*]} (run this script as root)" >&2; exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ -n "$native32" ]; then
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
fi
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
