source "$BITRA_HOST_TESTS/x11-display.sh"
printf '\x01\x02' >data.bin
# Another program owns the clipboard before the host starts, offering plain text; it serves the
# host's requests for a while and then ends.
timeout 30 xclip -quiet -i -selection clipboard <<<'CA FE 0b' >/dev/null 2>&1 &
echo $! >offer.pid
sleep 0.5
