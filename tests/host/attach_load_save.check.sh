set -e
cmp data.bin copy.bin
cmp data.bin copy2.bin
[ -f empty-copy.bin ] && [ ! -s empty-copy.bin ]
ls *.bak 2>/dev/null && { echo "an unchanged document made a backup" >&2; exit 1; }
exit 0
