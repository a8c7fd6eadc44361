# Sourced by setup and check scripts that use the X11 clipboard through a program outside Wine
# (xclip): exports DISPLAY, the display of the Wine session that runs the host, starting the
# session when none runs (as wine-run.sh would).
source "$BITRA_HOST_TESTS/../../cmake/wine-env.sh"
wine_select "$(pe_arch "$BITRA_HOST_EXE")"
if ! { [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; }; then
    "$BITRA_HOST_TESTS/../../cmake/wine-session.sh" start "$(pe_arch "$BITRA_HOST_EXE")"
fi
export DISPLAY=$(cat "$state/display")
