# Sourced by setup and check scripts that use the X11 clipboard through a program outside Wine
# (xclip): exports DISPLAY, the display of the Wine session that runs the host, starting the
# session when none runs (as wine-run.sh would).
source "$BITRA_HOST_TESTS/../../cmake/wine-env.sh"
wine_use_session "$(pe_arch "$BITRA_HOST_EXE")"
