source "$BITRA_HOST_TESTS/x11-display.sh"
printf 'Hello BitraEdit' >data.bin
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
