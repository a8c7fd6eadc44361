set -e
# The reader has had its time: it ran within the host's wait.
wait_for() { for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done; return 1; }
wait_for "$(cat reader.pid)"
printf 'Hello BitraEdit' | cmp - xclip.txt
