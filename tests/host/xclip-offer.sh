# Sourced by setup scripts whose host meets what another program (xclip) offers on the X
# clipboard. The Wine session's clipboard outlives each host, and Wine may take an X program's
# offer a while after it is made (without the XFixes extension it looks every 2 s), so a host
# started at once could find an earlier test's offer still there. offer_clipboard returns only
# once Wine's clipboard holds the new offer: its sequence number moved on from the one read
# before the offer.
#   offer_clipboard SECONDS [TARGET] <DATA
# xclip offers DATA (as TARGET; plain text without one) for at most SECONDS; its pid is in
# offer.pid.
source "$BITRA_HOST_TESTS/x11-display.sh"

# Runs the statements, one an argument, in a host of their own outside the test's folder, and
# prints what it printed.
run_host_statements() {
    local dir status=0
    dir=$(mktemp -d "${TMPDIR:-/tmp}/bitra-offer.XXXXXX")
    printf '%s\n' "$@" >"$dir/statements.nbs"
    (cd "$dir" && "$BITRA_HOST_TESTS/../../cmake/wine-run.sh" "$BITRA_HOST_EXE" statements.nbs) \
        </dev/null | tr -d '\r' || status=$?
    rm -rf "$dir"
    return "$status"
}

offer_clipboard() {
    local seconds=$1 target=${2:-} before
    local args=(-quiet -i -selection clipboard)
    [ -n "$target" ] && args+=(-t "$target")
    before=$(run_host_statements ClipboardSequence | sed -n 's/^ClipboardSequence=//p')
    if [ -z "$before" ]; then
        echo "offer_clipboard: the clipboard's sequence number could not be read" >&2
        return 1
    fi
    timeout "$seconds" xclip "${args[@]}" <&0 >/dev/null 2>&1 &
    echo $! >offer.pid
    if ! run_host_statements "WaitClipboardChange $before 20000" >/dev/null; then
        echo "offer_clipboard: Wine's clipboard did not take xclip's offer within 20 s" >&2
        return 1
    fi
}
