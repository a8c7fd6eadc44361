set -e
# The texts read back give the very picture of the freshly created editor; the other settings
# a different one.
cmp created.bmp restored.bmp
! cmp -s created.bmp changed.bmp || { echo "BitraConfigure changed nothing on screen" >&2; exit 1; }
