source "$BITRA_HOST_TESTS/x11-display.sh"
printf '\x01\x02' >data.bin
# Another program owns the clipboard before the host starts, offering a list of one missing file;
# it serves the host's requests for a while and then ends.
printf 'file://%s/missing.bin\r\n' "$PWD" |
    timeout 30 xclip -quiet -i -selection clipboard -t text/uri-list >/dev/null 2>&1 &
echo $! >offer.pid
sleep 0.5
