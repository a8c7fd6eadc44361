#!/usr/bin/env bash
# Checks the shape NeoBook relies on in a built plug-in, without running it:
#   check-shape.sh OBJDUMP PLUGIN FORMAT
# FORMAT is objdump's name for the image ("pei-i386" for the product). The plug-in must export
# exactly the nine nb* functions, undecorated; import only Windows system DLLs; and carry the
# version 1.1.0 in its version resource, both as numbers and as text.
set -euo pipefail
objdump=$1 plugin=$2 format=$3
fail() { echo "$plugin: $*" >&2; exit 1; }
dump=$("$objdump" -p "$plugin")

grep -q "file format $format\$" <<<"$dump" || fail "not a $format image"

expected="nbAbout nbEditAction nbExecAction nbInitPlugIn nbMessage nbRegisterInterfaceAccess"
expected+=" nbRegisterPlugIn nbRegisterScriptProcessor nbRegisterStreamAccess"
exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" |
    sed -n 's/^\s*\[ *[0-9]*\] \(.*\)$/\1/p' | sort | tr '\n' ' ' | sed 's/ $//')
[ "$exports" = "$expected" ] || fail "exports are '$exports', expected '$expected'"

system_dlls="advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 user32"
while read -r dll; do
    name=$(tr 'A-Z' 'a-z' <<<"$dll")
    [[ " $system_dlls " == *" ${name%.dll} "* ]] || fail "imports $dll, not a system DLL"
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$dump")

# VS_FIXEDFILEINFO: signature FEEF04BD, structure version, then file version 1.1 / 0.0 and
# product version 1.1.
od -An -tx1 -v "$plugin" | tr -d ' \n' | grep -q 'bd04effe00000100010001000000000001000100' ||
    fail "no fixed version 1.1.0.0"
"${objdump%objdump}strings" -el "$plugin" | grep -qx '1.1.0' || fail "no version text 1.1.0"
echo "$plugin: $format, nine undecorated exports, system imports only, version 1.1.0"
