#!/usr/bin/env bash
# Prints the preset whose Windows programs this machine can run: "windows" (the 32-bit product
# itself) or "windows64" (the 64-bit test vehicle, where 32-bit programs cannot run at all), and
# says on stderr, in one line, which way it goes and why.
#
# The probe is direct: it runs a minimal 32-bit Linux program (exit(0) through int 0x80). A
# kernel with 32-bit emulation off refuses to execute it. BITRA_FORCE_WIN64=1 forces the
# fallback, to check the 64-bit path on a machine that runs 32-bit programs.
set -euo pipefail
if [ "${BITRA_FORCE_WIN64:-}" = 1 ]; then
    echo "Windows tests: 64-bit test build (forced by BITRA_FORCE_WIN64=1)" >&2
    echo windows64
    exit 0
fi
probe=$(mktemp "${TMPDIR:-/tmp}/bitra-probe32.XXXXXX")
trap 'rm -f "$probe"' EXIT
# ELF header (52 bytes), one loadable segment (32 bytes) at 0x08048000, then the code at 0x54:
# mov eax, 1; xor ebx, ebx; int 0x80.
printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'   >"$probe"
printf '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00' >>"$probe"
printf '\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00' >>"$probe"
printf '\x00\x00\x00\x00'                                                  >>"$probe"
printf '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08' >>"$probe"
printf '\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00' >>"$probe"
printf '\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80'                             >>"$probe"
chmod +x "$probe"
if "$probe" 2>/dev/null; then
    echo "Windows tests: 32-bit build (this machine runs 32-bit programs)" >&2
    echo windows
else
    echo "Windows tests: 64-bit test build (this machine cannot run 32-bit programs)" >&2
    echo windows64
fi
