source "$BITRA_HOST_TESTS/x11-display.sh"
printf 'Hello BitraEdit' >data.bin
# Another program reads the clipboard while the host waits after the copy.
( sleep 2; timeout 10 xclip -o -selection clipboard >xclip.txt 2>xclip.err ) &
echo $! >reader.pid
