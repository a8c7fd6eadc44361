source "$BITRA_HOST_TESTS/xclip-offer.sh"
printf 'Hello BitraEdit' >data.bin
# The clipboard starts with other text: an earlier test may have left this test's text there, and
# the reader would take it for the host's copy.
offer_clipboard 60 <<<'before the copy'
kill "$(cat offer.pid)" 2>/dev/null || true
# Another program reads the clipboard while the host waits after the copy: it asks every 0.2 s
# until it gets the text, for at most 15 s (the host's start may take a while).
(
    for _ in $(seq 75); do
        timeout 5 xclip -o -selection clipboard >xclip.txt 2>xclip.err || true
        [ "$(cat xclip.txt)" = 'Hello BitraEdit' ] && break
        sleep 0.2
    done
) &
echo $! >reader.pid
