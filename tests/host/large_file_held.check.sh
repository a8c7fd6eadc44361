set -e
holder=$(cat hold.pid)
kill "$holder" 2>/dev/null || true
while kill -0 "$holder" 2>/dev/null; do sleep 0.1; done
